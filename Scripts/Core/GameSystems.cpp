#include "Scripts/Core/GameSystems.h"

#include "Platform/Animation/AnimationSystem.h"
#include "Platform/Physics/PhysicsWorld.h"
#include "Platform/Tween/TweenSystem.h"
#include "Platform/UI/UISystem.h"
#include "Scripts/Helpers/GameLayers.h"
#include "Scripts/Model/Progress.h"

namespace Harvest {

void InstallGameSystems(Platform::Engine& engine) {
    engine.AddSystem<Platform::UISystem>();
    auto& physics = engine.AddSystem<Platform::PhysicsWorld>();
    // Drops fly in crowds (a sale, a payment) and none of them listens to another: sensing each pair of
    // them would cost the square of the crowd.
    const int drop = GameLayers::Of(GameLayers::Drop);
    physics.IgnoreLayerTriggers(drop, drop);
    // A slime's detection zone looks for the farmer alone, yet a crowd of slimes stands inside one
    // another's zones, and drops fly through them: sensing those pairs would cost the square of the crowd.
    const int zone = GameLayers::Of(GameLayers::Detection);
    const int enemy = GameLayers::Of(GameLayers::Enemy);
    physics.IgnoreLayerTriggers(zone, enemy);
    physics.IgnoreLayerTriggers(zone, drop);
    // The hit volume belongs to the farmer's body, so whatever it touched would reach him as his own
    // contact: a ring grazed by a swing would start a stay, and a volume switched off sends no exit.
    const int sickle = GameLayers::Of(GameLayers::Sickle);
    const int plant = GameLayers::Of(GameLayers::Plant);
    for (int layer = 0; layer < 32; ++layer)
        if (layer != plant && layer != enemy) physics.IgnoreLayerTriggers(sickle, layer);
    engine.AddSystem<Platform::TweenSystem>();
    engine.AddSystem<Platform::AnimationSystem>();
    // The player's progress: made here, before any frame, rather than on first use mid-frame.
    engine.AddSystem<Progress>();
}

} // namespace Harvest
