#include "Scripts/Core/GameSystems.h"

#include "Platform/Animation/AnimationSystem.h"
#include "Platform/Physics/PhysicsWorld.h"
#include "Platform/Tween/TweenSystem.h"
#include "Platform/UI/UISystem.h"

namespace Harvest {

void InstallGameSystems(Platform::Engine& engine) {
    engine.AddSystem<Platform::UISystem>();
    engine.AddSystem<Platform::PhysicsWorld>();
    engine.AddSystem<Platform::TweenSystem>();
    engine.AddSystem<Platform::AnimationSystem>();
}

} // namespace Harvest
