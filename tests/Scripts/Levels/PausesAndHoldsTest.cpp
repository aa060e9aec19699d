// Every source of a pause or a hold, in random order and at random moments, in the shipped scene: the
// level-up screen, the gold upgrade panel, a stay on a land connection, the sell ring, the loot pile,
// death and respawn, the window losing focus, slimes pressing the farmer against the fence, a death
// under an open panel whose close comes in the middle of the respawn or after it, and the success panel
// with a level-up arriving over it. After each one, once no panel is up and the game is not paused, the
// farmer must answer the joystick, his sickle must swing again within its cooldown and the watchdog, and
// a grown crop in reach must be cut. In every frame his feet stay on the ground, and while a screen, a
// panel or a respawn still holds the game, play stays paused with input off.
#include "Platform/Animation/Animator.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/RectTransform.h"
#include "Scripts/Core/Content/LevelContent.h"
#include "Scripts/Core/Content/TuningContent.h"
#include "Scripts/Core/GameEvents.h"
#include "Scripts/Core/GameManager.h"
#include "Scripts/Core/InputHandler.h"
#include "Scripts/Core/PauseTracker.h"
#include "Scripts/Core/SaveLoadManager.h"
#include "Scripts/Core/UIManager.h"
#include "Scripts/Game/LandscapeConnectionHandler.h"
#include "Scripts/Game/LevelSystem/Base/ToolLevelHandler.h"
#include "Scripts/Game/LootHandler.h"
#include "Scripts/Game/Mob/FixedEnemy.h"
#include "Scripts/Game/Plants/PlantBlock.h"
#include "Scripts/Game/Player/PlayerController.h"
#include "Scripts/Game/Player/PlayerStats.h"
#include "Scripts/Game/Tools/Sickle/SickleHandler.h"
#include "Scripts/Scene/GameScene.h"
#include "Support/GameFixture.h"

#include <cmath>
#include <random>
#include <sstream>
#include <string>
#include <vector>

using namespace Harvest;
using namespace Platform;

namespace {

constexpr float FrameTime = 1.f / 60.f;
constexpr int EventsPerRun = 14;
/// Longest a respawn, a panel's fade and its press guard keep play away after an event has ended.
constexpr float LongestWayBack = PlayerController::RespawnShrinkTime + PlayerController::RespawnTravelTime +
                                 PlayerController::RespawnGrowTime + 2.f;

enum class Source {
    LevelUp,
    GoldPanel,
    LandStay,
    Sell,
    Loot,
    Death,
    FocusLoss,
    SlimesPressIn,
    DeathUnderAPanel,
    Win,
    Count
};
const char* const SourceNames[] = {
    "level-up screen", "gold panel", "land stay",          "sell ring",           "loot",
    "death",           "focus loss", "slimes pressing in", "death under a panel", "success panel"};

class PausesAndHolds : public GameFixture, public ::testing::WithParamInterface<int> {
protected:
    PausesAndHolds() : _random(static_cast<std::uint32_t>(GetParam())) {
        Random::Seed(static_cast<std::uint32_t>(GetParam()));
        content.levels =
            LoadPlayOrder(HARVEST_TEST_CONTENT_DIR "/playorder.json", HARVEST_TEST_CONTENT_DIR "/levels");
        content.tuning = LoadTuningFile(HARVEST_TEST_CONTENT_DIR "/tuning.json");
        GameScene::Register(*engine, content);
        StartScene();
    }

    void StartScene() {
        GameManager::ResetForNewRun();
        engine->LoadScene(GameManager::SceneName);
        WaitFor([] { return PanelTakesTouches("MainMenu"); }, 3.f, "the main menu");
        Pointer().Tap({270, 480});
        WaitFor([] { return PanelTakesTouches("InGame"); }, 3.f, "play after the start control");
    }

    // --- frames and the checks made in every one of them ---

    void Frame() {
        Step(1, FrameTime);
        PlayerController* player = PlayerController::I.Get();
        if (!player) return;
        const float height = player->transform().Position().y;
        if (std::fabs(height) > 1e-3f)
            Fail("the farmer's feet left the ground: height " + std::to_string(height));
        if (const char* holder = Holder();
            holder && (!PauseTracker::IsPaused() || InputHandler::I->IsInputOn()))
            Fail(std::string("play came back while the ") + holder + " still held the game");
        const bool attacking =
            player->playerAnimator && player->playerAnimator->GetBool(PlayerController::AttackKey);
        if (attacking && !_wasAttacking) _lastSwing = engine->GameTime();
        _wasAttacking = attacking;
    }
    void Frames(float seconds) {
        for (float t = 0; t < seconds; t += FrameTime)
            Frame();
    }
    template <typename Done> bool WaitFor(Done done, float seconds, const std::string& what) {
        for (float t = 0; t < seconds; t += FrameTime) {
            if (done()) return true;
            Frame();
        }
        if (done()) return true;
        Fail("waited " + std::to_string(seconds) + " s in vain for " + what);
        return false;
    }
    void Fail(const std::string& problem) {
        if (_failed) return;
        _failed = true;
        ADD_FAILURE() << problem << " at " << engine->GameTime() << " s, panel '"
                      << (UIManager::I ? UIManager::I->ActivePanelName() : "") << "', paused "
                      << PauseTracker::IsPaused() << "; events so far:" << _story.str();
    }

    static bool PanelTakesTouches(const std::string& name) {
        UIManager* ui = UIManager::I.Get();
        const CanvasGroup* panel = ui ? ui->ActivePanel() : nullptr;
        return panel && ui->ActivePanelName() == name && panel->interactable && panel->Alpha() > 0.99f;
    }
    /// What holds the game paused just now, if anything does.
    static const char* Holder() {
        if (PlayerController::I && PlayerController::I->IsRespawning()) return "respawn";
        if (ToolLevelHandler::I && ToolLevelHandler::I->IsOpen()) return "level-up screen";
        UIManager* ui = UIManager::I.Get();
        if (ui && ui->ActivePanel() && ui->ActivePanel() == ui->panels.goldUpgrade.Get()) return "gold panel";
        return nullptr;
    }
    static bool InPlay() { return PanelTakesTouches("InGame") && !PauseTracker::IsPaused(); }

    float Uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(_random); }
    template <typename T> T* Pick(std::vector<T*>& from) {
        if (from.empty()) return nullptr;
        return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(_random)];
    }

    void Tap(const Button* button) {
        Vector3 corners[4];
        RectTransform::Of(button->gameObject()).GetWorldCorners(corners);
        Pointer().Tap(Vector2{(corners[0] + corners[2]) * 0.5f});
        Frame();
    }
    static bool Usable(const Button* button) {
        return button && button->gameObject().ActiveInHierarchy() && button->IsInteractable();
    }

    PlayerController& Player() { return *PlayerController::I; }
    /// Puts the farmer somewhere, as a tween or a respawn does, facing `facing`.
    void Teleport(Vector3 at, Vector3 facing = {0, 0, 1}) {
        Rigidbody* body = Player().playerRigidbody.Get();
        body->SetPosition({at.x, 0, at.z});
        body->SetRotation(Math::LookRotation(facing));
        body->SetVelocity(Vector3{0});
    }
    void WalkOff() { Teleport(Layout().spawnPoint); }
    const LevelLayout& Layout() { return _layout = PlayedLevel(content.levels, SaveLoadManager::GetLevel()); }

    // --- the sources ---

    void Play(Source source) {
        _story << "\n  " << engine->GameTime() << " s: " << SourceNames[static_cast<int>(source)];
        switch (source) {
        case Source::LevelUp:
            return LevelUp();
        case Source::GoldPanel:
            return GoldPanel();
        case Source::LandStay:
            return LandStay();
        case Source::Sell:
            return Sell();
        case Source::Loot:
            return Loot();
        case Source::Death:
            return Death();
        case Source::FocusLoss:
            return FocusLoss();
        case Source::SlimesPressIn:
            return SlimesPressIn();
        case Source::DeathUnderAPanel:
            return DeathUnderAPanel();
        case Source::Win:
            return Win();
        case Source::Count:
            return;
        }
    }

    void GainLevels() {
        const LevelingSystem* leveling = Player().Leveling();
        const float need = leveling->ExpToNextLevel() - leveling->CurrentExp();
        // One level, or now and then two at once: the second waits for the first to be answered.
        GameEvents::OnEntityKilled.Raise(need +
                                         (Uniform(0, 1) < 0.3f ? leveling->ExpToNextLevel() * 1.5f : 0.f));
    }

    void LevelUp() {
        GainLevels();
        ToolLevelHandler* tools = ToolLevelHandler::I.Get();
        while (!_failed && tools->IsOpen()) {
            Frames(Uniform(0.f, 1.5f));
            std::vector<Button*> offers;
            for (Button* button : {tools->sickleUpgradeButton.Get(), tools->waterBottleUpgradeButton.Get(),
                                   tools->shoesUpgradeButton.Get(), tools->closeButton.Get()})
                if (Usable(button)) offers.push_back(button);
            if (Button* offer = Pick(offers); offer && PanelTakesTouches("Upgrade")) Tap(offer);
            if (engine->GameTime() > _deadline) Fail("the level-up screen never let go");
        }
    }

    void GoldPanel() {
        Teleport(Layout().upgradePoint.position);
        if (!WaitFor([] { return PanelTakesTouches("GoldUpgrade"); },
                     content.tuning.player.needTimeForMakeAction + 2.f, "the gold panel"))
            return;
        Frames(Uniform(0.f, 2.f));
        Tap(UIManager::I->buttons.closeGoldUpgrade.Get());
        Frames(Uniform(0.f, 1.f));
        WalkOff();
    }

    void LandStay() {
        std::vector<LandscapeConnectionHandler*> lands;
        engine->FindObjectsOfType(lands);
        std::erase_if(lands, [](const LandscapeConnectionHandler* land) {
            return land->IsOpen() || !land->gameObject().ActiveInHierarchy();
        });
        LandscapeConnectionHandler* land = Pick(lands);
        if (!land) return;
        if (Uniform(0, 1) < 0.5f) GameEvents::OnGoldGained.Raise(static_cast<int>(Uniform(0, 400)));
        Teleport(land->transform().Position());
        Frames(Uniform(0.f, 1.5f * content.tuning.lands.needTimeForUnlock));
        WalkOff();
    }

    void Sell() {
        GameEvents::OnWheatGained.Raise(static_cast<int>(Uniform(1, 200)));
        Teleport(Layout().sellPoint.position);
        Frames(Uniform(0.f, 2.f * content.tuning.player.needTimeForMakeAction));
        WalkOff();
    }

    void Loot() {
        std::vector<LootHandler*> piles;
        engine->FindObjectsOfType(piles);
        std::erase_if(piles, [](const LootHandler* pile) { return pile->IsLooted(); });
        LootHandler* pile = Pick(piles);
        if (!pile) return;
        Teleport(pile->transform().Position());
        Frames(Uniform(0.f, 4.f));
        WalkOff();
    }

    /// Where a death or a focus loss finds him: in the open, or in the middle of a stay on a ring.
    void StandSomewhere() {
        std::vector<Vector3> places{Layout().spawnPoint, Layout().sellPoint.position,
                                    Layout().upgradePoint.position};
        std::vector<LandscapeConnectionHandler*> lands;
        engine->FindObjectsOfType(lands);
        for (const LandscapeConnectionHandler* land : lands)
            if (land->gameObject().ActiveInHierarchy()) places.push_back(land->transform().Position());
        std::vector<LootHandler*> piles;
        engine->FindObjectsOfType(piles);
        for (const LootHandler* pile : piles)
            places.push_back(pile->transform().Position());
        Teleport(places[std::uniform_int_distribution<std::size_t>(0, places.size() - 1)(_random)]);
        Frames(Uniform(0.f, 1.5f));
        if (!InPlay()) AnswerScreens();
    }

    void Death() {
        StandSomewhere();
        // Slimes stand still while a panel holds the game: a hit only ever comes in play.
        if (!BackInPlay()) return;
        PlayerStats* stats = PlayerStats::Instance();
        Player().TakeDamage(stats->currentHealth + 1.f, {0, 0, 1}, Uniform(0.f, 20.f));
        Frames(Uniform(0.f, 4.f));
    }

    void FocusLoss() {
        StandSomewhere();
        if (Uniform(0, 1) < 0.5f) Pointer().Press({270, 300});
        engine->ApplicationPause(true);
        Frames(Uniform(0.f, 2.f));
        engine->ApplicationPause(false);
        Frames(Uniform(0.f, 0.5f));
        if (Pointer().IsHeld()) Pointer().Release();
        WalkOff();
    }

    void SlimesPressIn() {
        std::vector<FixedEnemy*> slimes;
        engine->FindObjectsOfType(slimes);
        std::erase_if(slimes, [](const FixedEnemy* slime) {
            return slime->IsDead() || !slime->gameObject().ActiveInHierarchy();
        });
        FixedEnemy* slime = Pick(slimes);
        if (!slime) return;
        // The farmer stands still with his back to the fence nearest the slime's post; the slimes that the
        // last resume set chasing and this one come pressing in.
        const Vector3 post = slime->SpawnPosition();
        const Vector2 half = Layout().groundSize * 0.5f;
        const float toSide = half.x - std::fabs(post.x), toEnd = half.y - std::fabs(post.z);
        Vector3 at = toSide < toEnd ? Vector3{std::copysign(half.x - 0.9f, post.x), 0, post.z}
                                    : Vector3{post.x, 0, std::copysign(half.y - 0.9f, post.z)};
        Teleport(at, Math::Normalize(Vector3{post.x - at.x, 0, post.z - at.z} + Vector3{1e-3f, 0, 0}));
        if (Uniform(0, 1) < 0.5f) GainLevels(); // a resume sets every slime near enough chasing
        LevelUp();
        Frames(Uniform(2.f, 8.f));
    }

    /// A hit that no slime could land while a panel holds the game (a water circle's last tick, a hit in
    /// the frame the panel opened): the farmer dies under the gold panel or the level-up screen, and the
    /// panel is answered in the middle of the respawn or after it.
    void DeathUnderAPanel() {
        const bool gold = Uniform(0, 1) < 0.5f;
        if (gold) {
            Teleport(Layout().upgradePoint.position);
            if (!WaitFor([] { return PanelTakesTouches("GoldUpgrade"); },
                         content.tuning.player.needTimeForMakeAction + 2.f, "the gold panel"))
                return;
        } else {
            GainLevels();
            if (!WaitFor([] { return PanelTakesTouches("Upgrade"); }, 4 * content.tuning.ui.fadeTime + 1.f,
                         "the level-up screen"))
                return;
        }
        Frames(Uniform(0.f, 1.f));
        PlayerStats* stats = PlayerStats::Instance();
        Player().TakeDamage(stats->currentHealth + 1.f, {0, 0, 1}, Uniform(0.f, 20.f));
        Frames(Uniform(0.f, 1.5f * LongestWayBack));
        if (gold) {
            if (PanelTakesTouches("GoldUpgrade")) Tap(UIManager::I->buttons.closeGoldUpgrade.Get());
        } else {
            AnswerScreens();
        }
        Frames(Uniform(0.f, 1.f));
        WalkOff();
    }

    void Win() {
        GameManager::OnLevelCompleted();
        Frames(Uniform(0.f, 1.f));
        // A late kill levels the farmer up, and he stands on the upgrade ring: the success panel stays.
        GainLevels();
        Teleport(Layout().upgradePoint.position);
        if (!WaitFor([] { return PanelTakesTouches("Success"); }, 4 * content.tuning.ui.fadeTime + 1.f,
                     "the success panel"))
            return;
        Frames(content.tuning.player.needTimeForMakeAction + 1.f);
        if (!PanelTakesTouches("Success") || ToolLevelHandler::I->IsOpen() || PauseTracker::IsPaused())
            return Fail("a screen replaced the success panel");
        Tap(UIManager::I->buttons.nextLevel.Get());
        WaitFor([] { return PanelTakesTouches("MainMenu"); }, 3.f, "the next level's main menu");
        Pointer().Tap({270, 480});
        _wasAttacking = false;
    }

    // --- what must hold once play is back ---

    /// Answers what a player would: an offer on the level-up screen (a kill or a cut during the checks
    /// levels him up), the close control of the gold panel.
    void AnswerScreens() {
        ToolLevelHandler* tools = ToolLevelHandler::I.Get();
        if (tools && tools->IsOpen() && PanelTakesTouches("Upgrade")) {
            std::vector<Button*> offers;
            for (Button* button : {tools->sickleUpgradeButton.Get(), tools->waterBottleUpgradeButton.Get(),
                                   tools->shoesUpgradeButton.Get(), tools->closeButton.Get()})
                if (Usable(button)) offers.push_back(button);
            if (Button* offer = Pick(offers)) Tap(offer);
        }
        if (PanelTakesTouches("GoldUpgrade")) Tap(UIManager::I->buttons.closeGoldUpgrade.Get());
    }
    bool BackInPlay() {
        return WaitFor(
            [this] {
                AnswerScreens();
                return InPlay();
            },
            LongestWayBack, "play to come back");
    }

    /// Each check runs in play from start to end; one that a level-up interrupts runs again.
    template <typename Check> void InPlayThroughout(Check check) {
        for (int attempt = 0; attempt < 4 && !_failed; ++attempt) {
            if (!BackInPlay()) return;
            _interrupted = false;
            check();
            if (!_interrupted) return;
        }
    }
    void NoteInterruptions() {
        if (!InPlay()) _interrupted = true;
    }

    void CheckPlayCameBack() {
        if (!BackInPlay()) return;
        InPlayThroughout([this] { CheckTheJoystickMovesHim(); });
        InPlayThroughout([this] { CheckTheSickleCutsACropInReach(); });
    }

    /// Counted over the frames without a knock-back: a slime's hit blocks running for a moment.
    void CheckTheJoystickMovesHim() {
        WalkOff();
        PlayerStats* stats = PlayerStats::Instance();
        stats->currentHealth = stats->maxHealth; // no death in the middle of the check
        const Vector3 start = Player().transform().Position();
        Vector3 heading = Math::Normalize(Vector3{-start.x, 0, -start.z + 1e-3f});
        Pointer().Press({270, 300});
        Frame();
        Pointer().MoveTo(Vector2{270, 300} + Vector2{heading.x, heading.z} * 90.f);
        float walked = 0, freeTime = 0;
        for (float t = 0; t < 1.f; t += FrameTime) {
            const Vector3 from = Player().transform().Position();
            const bool free = !Player().IsKnockBacked();
            Frame();
            NoteInterruptions();
            if (!free || Player().IsKnockBacked()) continue;
            Vector3 step = Player().transform().Position() - from;
            walked += std::hypot(step.x, step.z);
            freeTime += FrameTime;
        }
        Pointer().Release();
        Frame();
        if (freeTime < 0.5f) _interrupted = true;
        if (!_interrupted && walked < stats->movementSpeed * freeTime * 0.5f)
            Fail("the joystick moved the farmer only " + std::to_string(walked) + " units in " +
                 std::to_string(freeTime) + " s free of knock-backs");
    }

    /// His sickle swings again and cuts a grown crop in reach; he is held on the spot so no hit knocks
    /// him off it.
    void CheckTheSickleCutsACropInReach() {
        std::vector<PlantBlock*> crops;
        engine->FindObjectsOfType(crops);
        std::erase_if(crops, [](const PlantBlock* crop) {
            return !crop->IsGrown() || !crop->gameObject().ActiveInHierarchy();
        });
        PlantBlock* crop = Pick(crops);
        if (!crop) return;
        PlayerStats* stats = PlayerStats::Instance();
        stats->currentHealth = stats->maxHealth;
        const float durability = crop->Durability();
        const Vector3 spot = crop->transform().Position() - Vector3{0, 0, 1.3f};
        const float window =
            SickleHandler::Instance()->CooldownDuration() + SickleHandler::MaxTimeAttackInterval + 1.5f;
        const float since = engine->GameTime();
        auto cut = [crop, durability] { return !crop->IsGrown() || crop->Durability() < durability; };
        for (float t = 0; t < window && !(cut() && _lastSwing >= since); t += FrameTime) {
            Teleport(spot);
            Frame();
            NoteInterruptions();
        }
        if (_interrupted) return;
        if (_lastSwing < since) return Fail("the sickle did not swing within its cooldown and the watchdog");
        if (!cut()) Fail("a grown crop in reach was not cut");
    }

    GameContent content;
    LevelLayout _layout;
    std::mt19937 _random;
    std::ostringstream _story;
    float _lastSwing = -1.f;
    float _deadline = 1e9f;
    bool _wasAttacking = false;
    bool _failed = false;
    bool _interrupted = false;
};

TEST_P(PausesAndHolds, PlayAlwaysComesBackWithTheFarmerOnHisFeet) {
    // The success panel ends a level, so it comes once, somewhere in the run; play goes on in the next.
    const int winAt = std::uniform_int_distribution<int>(0, EventsPerRun - 1)(_random);
    for (int event = 0; event < EventsPerRun && !_failed; ++event) {
        const int other = std::uniform_int_distribution<int>(0, static_cast<int>(Source::Win) - 1)(_random);
        _deadline = engine->GameTime() + 30.f;
        Play(event == winAt ? Source::Win : static_cast<Source>(other));
        Frames(Uniform(0.f, 1.f));
        CheckPlayCameBack();
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, PausesAndHolds, ::testing::Range(1, 13));

} // namespace
