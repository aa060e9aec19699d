/*
 * Registers the game's scene by name together with the builder that makes its camera, light,
 * managers and level templates. The builder keeps its own copy of the content and only reads it,
 * so a reload through GameManager builds from the same data as the first load.
 */
#include "Scripts/Core/GameScene.h"

#include "Platform/Render/Camera.h"
#include "Platform/Render/Light.h"
#include "Scripts/Core/CooldownHandler.h"
#include "Scripts/Core/GameManager.h"
#include "Scripts/Core/InputHandler.h"
#include "Scripts/Core/LevelHandler.h"
#include "Scripts/Core/LevelTemplates.h"
#include "Scripts/Core/PauseTracker.h"
#include "Scripts/Core/UIManager.h"
#include "Scripts/Helpers/Pooling/PoolManager.h"

namespace Harvest {

using namespace Platform;

void GameScene::Register(Engine& engine, GameContent content) {
    PauseTracker::Install();
    // The name must be the one GameManager passes to LoadScene, hence the shared constant.
    engine.RegisterScene(GameManager::SceneName,
                         [content = std::move(content)](Engine& e) { Build(e, content); });
}

void GameScene::Build(Engine& engine, const GameContent& content) {
    GameObject& camera = engine.CreateObject("Main Camera");
    camera.SetTag("MainCamera");
    camera.transform().SetPosition({0, 24, -36});
    camera.transform().SetEulerAngles({38, 0, 0});
    camera.AddComponent<Camera>().fieldOfView = 50.f;

    GameObject& light = engine.CreateObject("Sun");
    light.transform().SetEulerAngles({50, -30, 0});
    light.AddComponent<Light>();

    GameObject& managers = engine.CreateObject("Managers");
    managers.AddComponent<GameManager>();
    managers.AddComponent<UIManager>();
    managers.AddComponent<InputHandler>();
    managers.AddComponent<PoolManager>();
    managers.AddComponent<CooldownHandler>();

    GameObject& levelPool = engine.CreateObject("Level Pool");
    auto& levels = managers.AddComponent<LevelHandler>();
    levels.pool = &levelPool.transform();
    // One template per layout, in the content's order, so a position in allLevels is also the
    // position of its layout.
    for (const LevelLayout& layout : content.levels.levels)
        levels.allLevels.push_back(MakeLevelTemplate(layout));
}

} // namespace Harvest
