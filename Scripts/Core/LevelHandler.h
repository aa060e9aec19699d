// LevelHandler: at scene start creates the level chosen by the stored level counter, then starts the
// initialisation chain (input, then the user interface) that ends with the main menu on screen. It also
// finishes the level: once every land of a level that has lands is open (the last one just paid off,
// or all of them already open when play starts, after a quit at the success panel), it completes the
// level a moment later, when no menu or respawn holds the game, and the success panel comes up.
#pragma once

#include "Platform/Core/Template.h"
#include "Platform/Core/Transform.h"
#include "Scripts/Core/Content/LandTuning.h"
#include "Scripts/Helpers/Singleton.h"

#include <optional>
#include <vector>

namespace Harvest {

class ILand;

class LevelHandler : public Singleton<LevelHandler> {
public:
    /// When set, this level is always created.
    std::optional<Platform::Template> testLevel;
    /// Parent under which the level object is created.
    Platform::Ref<Platform::Transform> pool;
    /// The levels in play order.
    std::vector<Platform::Template> allLevels;
    /// Seconds from the last land opening (or play starting on a finished level) to the completion, so
    /// the land pops in and the panels settle before the success panel comes.
    float completionDelay = LandTuning{}.levelCompleteDelay;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void CreateLevel();
    /// The index of the level to play for a stored level counter among `count` levels (count > 0).
    static std::size_t IndexFor(int counter, std::size_t count);
    /// The level object made by CreateLevel, or missing.
    Platform::GameObject* CurrentLevel() const { return _level.Get(); }

    /// Told by a land connection when its land opens: completes the level once its last land is open.
    void OnLandOpened();
    /// Whether the current level has lands and every one of them is open.
    bool IsLevelFinished() const;

private:
    void OnGameStarted();
    void CompleteSoon(float delay);
    void Complete();

    Platform::Ref<Platform::GameObject> _level;
    mutable std::vector<ILand*> _lands;
    /// Set once the completion is on its way, so it runs once per scene.
    bool _completing = false;
};

} // namespace Harvest
