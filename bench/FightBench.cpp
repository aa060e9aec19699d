// Fights under load: a headless frame of the shipped meadow with 200 slimes chasing the farmer and 50
// water circles on the ground, beside the bare Bullet step of the same bodies in the same run, with
// their ratio and the heap allocations per frame after warm-up.
#include "BareStepComparison.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Random.h"
#include "Platform/Haptics/Haptics.h"
#include "Platform/Input/Input.h"
#include "Platform/Input/ScriptedPointer.h"
#include "Platform/Store/StoreSystem.h"
#include "Scripts/Core/GameManager.h"
#include "Scripts/Core/GameSystems.h"
#include "Scripts/Game/Mob/FixedEnemy.h"
#include "Scripts/Game/Player/PlayerStats.h"
#include "Scripts/Game/Tools/WaterBottle/WaterCircle.h"
#include "Scripts/Game/Tools/WaterBottle/WaterCirclePoolObject.h"
#include "Scripts/Helpers/Pooling/PoolManager.h"
#include "Scripts/Scene/GameScene.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

using namespace Platform;

constexpr int Slimes = 200;
constexpr int Circles = 50;

// The shipped meadow with 200 slimes on a grid behind the fields, and a bottle whose circles last long
// enough for 50 to lie at once (the circle pool is sized from that) and do them no harm.
Harvest::GameContent FightContent() {
    Harvest::GameContent content;
    content.levels = Harvest::LoadLevelFile(HARVEST_CONTENT_DIR "/levels/meadow.json");
    content.tuning = Harvest::LoadTuningFile(HARVEST_CONTENT_DIR "/tuning.json");
    content.tuning.waterBottle.baseSkillCooldown = 0.1f;
    content.tuning.waterBottle.baseEffectDuration = 5.f;
    // The circles slow the slimes but leave them alive, so all 200 keep chasing.
    content.tuning.waterBottle.baseAttackDamage = 0.f;
    Harvest::LevelLayout& level = content.levels.levels.front();
    level.enemies.clear();
    for (int i = 0; i < Slimes; ++i) {
        Harvest::EnemyPlacement slime;
        slime.kind = i % 3 == 0 ? Harvest::SlimeKind::Medium : Harvest::SlimeKind::Small;
        slime.position = {-17.f + 1.8f * static_cast<float>(i % 20), 0,
                          12.f + 1.8f * static_cast<float>(i / 20)};
        level.enemies.push_back(slime);
    }
    return content;
}

class Battle {
public:
    Battle() {
        Harvest::GameManager::ResetForNewRun();
        _engine.AddSystem<InputSystem>(std::make_unique<ScriptedPointer>());
        _engine.AddSystem<AudioSystem>(std::make_unique<HeadlessAudioDevice>());
        _engine.AddSystem<HapticsSystem>(std::make_unique<HeadlessHapticDevice>());
        _engine.AddSystem<StoreSystem>();
        Harvest::InstallGameSystems(_engine);
        Harvest::GameScene::Register(_engine, FightContent());
        _engine.LoadScene(Harvest::GameManager::SceneName);
        Harvest::GameManager::OnStartGame();
        Frame();
        // The farmer stands its ground for the whole measurement: the slimes' hits never bring it down.
        if (auto* stats = Harvest::PlayerStats::Instance()) stats->maxHealth = stats->currentHealth = 1e9f;
        _engine.FindObjectsOfType(_slimes);
        for (Harvest::FixedEnemy* slime : _slimes)
            slime->StartMoving();
        // Warm-up: the crowd forms round the farmer, pools and contact lists reach their size. Bullet's own
        // lists of a step's contacts grow as the crowd packs tighter, for a few seconds yet.
        for (int i = 0; i < 480; ++i) {
            Prepare();
            Frame();
        }
    }
    ~Battle() { Harvest::GameManager::ResetForNewRun(); }

    /// Tops the live water circles up to 50 among the slimes; not part of the measured frame.
    void Prepare() {
        auto* pools = Harvest::PoolManager::I.Get();
        if (!pools) return;
        int live = 0;
        for (const Harvest::Pool& pool : pools->pools)
            if (pool.objectType == typeid(Harvest::WaterCirclePoolObject))
                for (const auto& entry : pool.pooledObjects)
                    if (auto* object = entry.Get(); object && object->gameObject().ActiveSelf()) ++live;
        for (int i = live; i < Circles; ++i) {
            auto* circle = pools->GetObject<Harvest::WaterCirclePoolObject>();
            Harvest::WaterCircle* water = circle ? circle->GetWaterCircleController() : nullptr;
            if (!water || _slimes.empty()) return;
            Vector3 at = _slimes[Random::Index(_slimes.size())]->transform().Position();
            water->EnableWaterCircle({at.x, 0, at.z});
        }
    }
    void Frame() { _engine.Frame(1.f / 60.f); }
    int Chasing() const {
        int chasing = 0;
        for (const Harvest::FixedEnemy* slime : _slimes)
            chasing += slime->IsChasing();
        return chasing;
    }

private:
    Engine _engine;
    std::vector<Harvest::FixedEnemy*> _slimes;
};

void HeadlessFrameOfTheBattle(benchmark::State& state) {
    auto battle = std::make_unique<Battle>();
    BareBulletFarm bare({.crops = 84, .chasers = Slimes, .circles = Circles}, 2.2f);
    CompareWithBareStep(state, *battle, bare);
    state.counters["slimes_chasing"] = battle->Chasing();
}
BENCHMARK(HeadlessFrameOfTheBattle)->Unit(benchmark::kMillisecond)->Iterations(300);

} // namespace
