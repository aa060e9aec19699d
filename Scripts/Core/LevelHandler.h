// LevelHandler: at scene start creates the level chosen by the stored level counter, then starts the
// initialisation chain (input, then the user interface) that ends with the main menu on screen.
#pragma once

#include "Platform/Core/Template.h"
#include "Platform/Core/Transform.h"
#include "Scripts/Core/Singleton.h"

#include <optional>
#include <vector>

namespace Harvest {

class LevelHandler : public Singleton<LevelHandler> {
public:
    /// When set, this level is always created.
    std::optional<Platform::Template> testLevel;
    /// Parent under which the level object is created.
    Platform::Ref<Platform::Transform> pool;
    /// The levels in play order.
    std::vector<Platform::Template> allLevels;

    void Start() override;
    void CreateLevel();
    /// The index of the level to play for a stored level counter among `count` levels (count > 0).
    static std::size_t IndexFor(int counter, std::size_t count);
    /// The level object made by CreateLevel, or missing.
    Platform::GameObject* CurrentLevel() const { return _level.Get(); }

private:
    Platform::Ref<Platform::GameObject> _level;
};

} // namespace Harvest
