// LevelingSystem: the player's level, the experience gathered toward the next level and the experience
// needed for it. Listens to kills, raises the level at most once per gain (the surplus carries over),
// and reports every change. A plain object owned by the player controller.
#pragma once

#include "Platform/Core/Event.h"

namespace Harvest {

class LevelingSystem {
public:
    static constexpr float BaseExpNeed = 100.0f;
    static constexpr float LevelingMultiplier = 50.0f;

    /// Loads the stored level record and starts listening to kills.
    LevelingSystem();
    ~LevelingSystem();
    LevelingSystem(const LevelingSystem&) = delete;
    LevelingSystem& operator=(const LevelingSystem&) = delete;

    int CurrentLevel() const { return _currentLevel; }
    float CurrentExp() const { return _currentExp; }
    float ExpToNextLevel() const { return _expToNextLevel; }

    /// Called once per level gained, before the experience change is reported.
    Platform::Event<> OnLevelUp;

    /// Experience needed for the next level after reaching `level`.
    static float ThresholdFor(int level);

private:
    void AddExp(float exp);
    void CheckLevelUp();

    int _currentLevel = 1;
    float _currentExp = 0;
    float _expToNextLevel = BaseExpNeed;
};

} // namespace Harvest
