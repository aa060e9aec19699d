// A respawn whose spawn point a slime or a crowd of slimes has taken, in the shipped scene: the farmer
// comes back at a free spot beside it, never inside the crowd, and play goes on without a hit loop.
#include "Scripts/Core/Content/LevelContent.h"
#include "Scripts/Core/Content/TuningContent.h"
#include "Scripts/Core/GameEvents.h"
#include "Scripts/Core/GameManager.h"
#include "Scripts/Core/PauseTracker.h"
#include "Scripts/Game/Mob/FixedEnemy.h"
#include "Scripts/Game/Player/PlayerController.h"
#include "Scripts/Game/Player/PlayerStats.h"
#include "Scripts/Scene/GameScene.h"
#include "Support/GameFixture.h"

#include <cmath>
#include <vector>

using namespace Harvest;
using namespace Platform;

namespace {

struct HitCounter {
    void Hit() { ++hits; }
    int hits = 0;
};

class RespawnRoom : public GameFixture {
protected:
    RespawnRoom() {
        content.levels = LoadLevelFile(HARVEST_TEST_CONTENT_DIR "/levels/meadow.json");
        content.tuning = LoadTuningFile(HARVEST_TEST_CONTENT_DIR "/tuning.json");
        GameScene::Register(*engine, content);
        GameManager::ResetForNewRun();
        engine->LoadScene(GameManager::SceneName);
        StepSeconds(1.f);
        Pointer().Tap({270, 480});
        StepSeconds(1.f);
        engine->FindObjectsOfType(slimes);
        std::erase_if(slimes,
                      [](const FixedEnemy* slime) { return !slime->gameObject().ActiveInHierarchy(); });
        GameEvents::OnPlayerHit.Subscribe(&counter, &HitCounter::Hit);
    }
    ~RespawnRoom() override { GameEvents::OnPlayerHit.Unsubscribe(&counter, &HitCounter::Hit); }

    static float Flat(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

    GameContent content;
    std::vector<FixedEnemy*> slimes;
    HitCounter counter;
};

} // namespace

TEST_F(RespawnRoom, ASpawnPointTakenBySlimesGivesTheFarmerAFreeSpotBesideIt) {
    PlayerController& player = *PlayerController::I;
    const LevelLayout meadow = PlayedLevel(content.levels, 0);
    const float fence = meadow.groundSize.x / 2;
    struct Case {
        const char* name;
        Vector3 spawn;
        std::vector<Vector3> crowd;
    };
    const Case cases[] = {
        {"a slime on the spawn point", meadow.spawnPoint, {{0, 0, 0}}},
        {"a crowd on and around it",
         meadow.spawnPoint,
         {{0, 0, 0}, {1.2f, 0, 0}, {-1.2f, 0, 0.4f}, {0.3f, 0, 1.3f}, {0.2f, 0, -1.2f}}},
        // The free side is beyond the fence: he comes back on the near side, where he can walk.
        {"a crowd by the fence",
         {fence - 2.f, 0, meadow.spawnPoint.z},
         {{0, 0, 0}, {0, 0, 1.2f}, {0, 0, -1.2f}, {-1.2f, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_GE(slimes.size(), c.crowd.size());
        player.spawnPosition = c.spawn;
        player.playerRigidbody->SetPosition(meadow.spawnPoint + Vector3{0, 0, 8});
        for (std::size_t i = 0; i < c.crowd.size(); ++i) {
            Rigidbody* body = slimes[i]->enemyRigidbody.Get();
            const Vector3 at = c.spawn + c.crowd[i];
            body->SetPosition({at.x, body->Position().y, at.z});
            body->SetVelocity(Vector3{0});
        }
        Step();
        PlayerStats::Instance()->currentHealth = 1;
        player.TakeDamage(5.f, {0, 0, 1}, 0.f);
        while (player.IsRespawning())
            Step();
        EXPECT_FALSE(PauseTracker::IsPaused());
        const Vector3 back = player.transform().Position();
        EXPECT_LT(Flat(back, c.spawn), 6.f) << "the free spot lies beside the spawn point";
        EXPECT_LT(back.x, fence - 0.5f) << "inside the fence";
        for (std::size_t i = 0; i < c.crowd.size(); ++i)
            EXPECT_GT(Flat(back, slimes[i]->transform().Position()), 2.f) << "slime " << i;
        // He has a moment to get away before the crowd reaches him, and no second death comes of it.
        const int hitsBefore = counter.hits;
        StepSeconds(0.3f);
        EXPECT_EQ(counter.hits, hitsBefore);
        EXPECT_GT(PlayerStats::Instance()->currentHealth, 0.f);
    }
    // With nobody near, the spawn point itself.
    for (FixedEnemy* slime : slimes)
        slime->gameObject().SetActive(false);
    player.spawnPosition = meadow.spawnPoint;
    PlayerStats::Instance()->currentHealth = 1;
    player.TakeDamage(5.f, {0, 0, 1}, 0.f);
    while (player.IsRespawning())
        Step();
    EXPECT_LT(Flat(player.transform().Position(), meadow.spawnPoint), 1e-3f);
}
