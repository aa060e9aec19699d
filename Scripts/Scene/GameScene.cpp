/*
 * Registers the game scene and assembles it from the loaded content each time it is built. Camera,
 * light and managers come first, then the screens, the level templates and finally the player.
 * Later steps lean on earlier ones: the screens need the UI and input components, the banner and
 * effects need the in-game panel, and the camera gets its target only once the player exists. The
 * stored level counter decides both the round the levels are keyed by and the spawn point.
 */
#include "Scripts/Scene/GameScene.h"

#include "Platform/Render/Camera.h"
#include "Platform/Render/Light.h"
#include "Scripts/Core/AutoSaveHandler.h"
#include "Scripts/Core/CameraController.h"
#include "Scripts/Core/CooldownHandler.h"
#include "Scripts/Core/FeedbackSetup.h"
#include "Scripts/Core/GameManager.h"
#include "Scripts/Core/GameScreens.h"
#include "Scripts/Core/InputHandler.h"
#include "Scripts/Core/LandBanner.h"
#include "Scripts/Core/LevelHandler.h"
#include "Scripts/Core/PauseTracker.h"
#include "Scripts/Core/SaveLoadManager.h"
#include "Scripts/Core/ScreenEffectsLayout.h"
#include "Scripts/Core/UIManager.h"
#include "Scripts/Core/VibrationHandler.h"
#include "Scripts/DebugTool.h"
#include "Scripts/Game/Hint/ObjectiveHintTemplate.h"
#include "Scripts/Game/Plants/DropPools.h"
#include "Scripts/Game/Player/PlayerController.h"
#include "Scripts/Game/Tools/WaterBottle/WaterBottlePools.h"
#include "Scripts/Game/Utility/ResourceHandler.h"
#include "Scripts/Helpers/Pooling/PoolManager.h"
#include "Scripts/Scene/GameScreenProviders.h"
#include "Scripts/Scene/LevelTemplates.h"
#include "Scripts/Scene/PlayerTemplate.h"

#include <cstdlib>

namespace Harvest {

using namespace Platform;

void GameScene::Register(Engine& engine, GameContent content) {
    PauseTracker::Install();
    // The builder owns the content, and Build only reads it, so every reload starts from the same
    // tuning and layouts.
    engine.RegisterScene(GameManager::SceneName,
                         [content = std::move(content)](Engine& e) { Build(e, content); });
}

void GameScene::Build(Engine& engine, const GameContent& content) {
    // Runs before the stored level counter is read further down, so a requested clearing comes
    // ahead of the choice of level and spawn point.
    GameManager::ClearProgressIfAsked();
    // A hold the last scene never let go of (a respawn cut short by the reload) must not freeze this one.
    PauseTracker::ResetForNewRun();
    const CameraTuning& view = content.tuning.camera;
    GameObject& camera = engine.CreateObject("Main Camera");
    camera.SetTag("MainCamera");
    // Play starts from the main menu, behind which the camera holds the title's framing.
    camera.transform().SetEulerAngles(view.titleFollowRotation);
    camera.AddComponent<Camera>().fieldOfView = view.fieldOfView;
    // The reference is kept because the target can only be set at the end, when there is a player
    // to follow.
    auto& follow = camera.AddComponent<CameraController>();
    follow.tuning = view;
    follow.ShouldApplyTitleFollow = true;

    GameObject& light = engine.CreateObject("Sun");
    light.transform().SetEulerAngles({52, -35, 0});
    light.AddComponent<Light>();

    GameObject& managers = engine.CreateObject("Managers");
    managers.AddComponent<GameManager>();
    auto& ui = managers.AddComponent<UIManager>();
    auto& input = managers.AddComponent<InputHandler>();
    auto& pools = managers.AddComponent<PoolManager>();
    AddDropPools(pools, content.tuning, content.levels);
    AddWaterBottlePools(pools, content.tuning.waterBottle);
    managers.AddComponent<CooldownHandler>();
    auto& ledger = managers.AddComponent<ResourceHandler>();
    ledger.tuning = content.tuning.economy;
    AddSoundAndFeedback(managers, content.tuning.feedback);
    auto& autoSave = managers.AddComponent<AutoSaveHandler>();
    autoSave.interval = content.tuning.save.interval;
    // Unset, empty or starting with 0 leaves the trace off; any other value, such as 1, turns it
    // on.
    if (const char* trace = std::getenv("HARVEST_SAVE_TRACE"); trace && *trace && *trace != '0')
        autoSave.printSaveTrace = true;
    engine.CreateObject("Haptics").AddComponent<VibrationHandler>();
    BuildGameScreens(engine, ui, input, content.tuning.ui, GameScreenProviders());
    // Has to follow BuildGameScreens, which is given the UI manager to set up. Without an in-game
    // panel the banner and the screen effects are both left out.
    if (CanvasGroup* inGame = ui.panels.inGame.Get()) {
        LandBanner::Build(inGame->transform(), content.tuning.lands.banner);
        // The effects are built on the panel's parent, so a panel without one still gets its
        // banner but no effects.
        if (Transform* screenCanvas = inGame->transform().Parent())
            BuildScreenEffects(*screenCanvas, inGame->transform(), ui.hud, content.tuning.feedback);
    }
    // The on-screen log is for reading logs on a device; it shows only when asked for.
    if (const char* overlay = std::getenv("HARVEST_DEBUG_OVERLAY"); overlay && *overlay && *overlay != '0')
        engine.CreateObject("Debug Tool").AddComponent<DebugTool>();

    GameObject& levelPool = engine.CreateObject("Level Pool");
    auto& levels = managers.AddComponent<LevelHandler>();
    // The level handler is given the pool's transform, so the pool object is created before it.
    levels.pool = &levelPool.transform();
    levels.completionDelay = content.tuning.lands.levelCompleteDelay;
    // Each level's lands and piles are keyed by its name and the round through the levels.
    const auto& layouts = content.levels.levels;
    const int counter = SaveLoadManager::GetLevel();
    // With no layouts there is nothing to count rounds through, so the round stays 0 and RoundOf
    // is never given a size of zero.
    const int round = layouts.empty() ? 0 : RoundOf(counter, layouts.size());
    // Templates are added in the order of the layouts, so an index means the same level in both
    // lists. The spawn point below is looked up by such an index.
    for (const LevelLayout& layout : layouts)
        levels.allLevels.push_back(MakeLevelTemplate(KeyedForStore(layout, round), content.tuning));

    // The player starts on the spawn point of the level the stored counter picks.
    Vector3 spawn =
        layouts.empty() ? Vector3{0} : layouts[LevelHandler::IndexFor(counter, layouts.size())].spawnPoint;
    GameObject& player = engine.Instantiate(MakePlayerTemplate(content.tuning));
    // The spawn point is used three times: for the player's position, for the controller's own
    // spawnPosition and for the camera. A change to where play starts has to reach all of them.
    player.transform().SetPosition(spawn);
    // The result is used without a check, so the player template must always carry a
    // PlayerController.
    player.GetComponent<PlayerController>()->spawnPosition = spawn;
    follow.target = &player.transform();
    // Puts the camera at the title's offset from the player straight away, so it does not begin at
    // the position the object was created with.
    camera.transform().SetPosition(spawn + view.titleFollowOffset);
    BuildObjectiveHint(engine, content.tuning);
}

} // namespace Harvest
