// LevelingSystem: the player's level, the experience gathered toward the next level and the experience
// needed for it. Listens to kills, raises the level at most once per gain (the surplus carries over),
// and reports every change, the record itself to the progress. A plain object owned by the player
// controller.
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

    /// The level record as it was before the last `unanswered` level-ups: what is stored while their
    /// picks still wait on the tool upgrade screen. The experience they took counts as gathered again,
    /// so after a restart each comes back with the next experience gained instead of being lost with
    /// its free upgrade and reward. Never below level 1.
    struct Record {
        int level;
        float exp;
        float expToNextLevel;
    };
    Record RecordBefore(int unanswered) const;

    /// Called once per level gained, before the experience change is reported.
    Platform::Event<> OnLevelUp;

    /// Experience needed for the next level after reaching `level`.
    static float ThresholdFor(int level);

private:
    void AddExp(float exp);
    void CheckLevelUp();
    /// Puts the level record into the progress.
    void Tell() const;

    int _currentLevel = 1;
    float _currentExp = 0;
    float _expToNextLevel = BaseExpNeed;
};

} // namespace Harvest
