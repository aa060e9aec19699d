#include "Scripts/Core/GameSystems.h"

#include "Platform/Animation/AnimationSystem.h"
#include "Platform/Physics/PhysicsWorld.h"
#include "Platform/Tween/TweenSystem.h"
#include "Platform/UI/UISystem.h"
#include "Scripts/Core/GameLayers.h"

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
    physics.IgnoreLayerTriggers(zone, GameLayers::Of(GameLayers::Enemy));
    physics.IgnoreLayerTriggers(zone, drop);
    engine.AddSystem<Platform::TweenSystem>();
    engine.AddSystem<Platform::AnimationSystem>();
}

} // namespace Harvest
