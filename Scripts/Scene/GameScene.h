// GameScene: the builder of scene "Game": the managers, the camera and the light, and the level
// handler with one level template per layout of the chosen level file.
#pragma once

#include "Platform/Core/Engine.h"
#include "Scripts/Core/Content/LevelContent.h"
#include "Scripts/Core/Content/TuningContent.h"

namespace Harvest {

struct GameContent {
    LevelFile levels;
    Tuning tuning;
};

class GameScene {
public:
    /// Registers scene "Game" with the engine; the content is copied and kept for every reload.
    static void Register(Platform::Engine& engine, GameContent content);
    static void Build(Platform::Engine& engine, const GameContent& content);
};

} // namespace Harvest
