/*
 * Carries each kill's experience through AddExp: add, check for a level-up, update the progress,
 * then raise the gain event. RecordBefore runs the same thresholds backwards on a copy, leaving
 * the live record alone.
 */
#include "Scripts/Game/Player/LevelingSystem.h"

#include "Scripts/Core/GameEvents.h"
#include "Scripts/Core/SaveLoadManager.h"
#include "Scripts/Model/Progress.h"

#include <climits>
#include <cmath>
#include <string>

namespace Harvest {

LevelingSystem::LevelingSystem() {
    auto record = SaveLoadManager::GetPlayerLevel();
    // A damaged store must not give a level below 1 or a threshold that can never be met.
    float level = record["PlayerLevel"];
    // The cap keeps the cast within int range; a fraction is dropped, so 7.9 loads as 7.
    _currentLevel = std::isfinite(level) && level >= 1 ? static_cast<int>(std::min(level, 100000.f)) : 1;
    _currentExp = record["PlayerExp"];
    _expToNextLevel = record["ExpToNextLevel"];
    Tell();
    GameEvents::OnEntityKilled.Subscribe(this, &LevelingSystem::AddExp);
}

LevelingSystem::~LevelingSystem() {
    GameEvents::OnEntityKilled.Unsubscribe(this, &LevelingSystem::AddExp);
}

// Level 5 asks for 350, level 6 for 700, level 18 for 1900 and level 19 for 2950.
float LevelingSystem::ThresholdFor(int level) {
    float l = static_cast<float>(level);
    if (level <= 5) return LevelingMultiplier * l + BaseExpNeed;
    if (level <= 18) return l * 100.f + BaseExpNeed;
    return l * 150.f + BaseExpNeed;
}

LevelingSystem::Record LevelingSystem::RecordBefore(int unanswered) const {
    Record record{_currentLevel, _currentExp, _expToNextLevel};
    for (int i = 0; i < unanswered && record.level > 1; ++i) {
        --record.level;
        // Level 1 asks for the base amount, as a new game does.
        record.expToNextLevel = record.level == 1 ? BaseExpNeed : ThresholdFor(record.level);
        // Level 3 with 20 experience and one unanswered becomes level 2 with 220 of 200, so the
        // next gain reaches level 3 again.
        record.exp += record.expToNextLevel;
    }
    return record;
}

void LevelingSystem::AddExp(float exp) {
    // A gain that is not finite is dropped, yet the check and reports below still run.
    if (std::isfinite(exp)) _currentExp += exp;
    CheckLevelUp();
    Tell();
    GameEvents::OnExpGained.Raise(_currentExp, _expToNextLevel, std::to_string(_currentLevel));
}

void LevelingSystem::Tell() const {
    Progress::Current().SetPlayer({_currentLevel, _currentExp, _expToNextLevel});
}

void LevelingSystem::CheckLevelUp() {
    // Surplus beyond a second threshold waits for the next kill; the INT_MAX test prevents
    // overflow.
    if (_currentExp < _expToNextLevel || _currentLevel == INT_MAX) return;
    _currentExp -= _expToNextLevel;
    _currentLevel += 1;
    _expToNextLevel = ThresholdFor(_currentLevel);
    // Raised last so that handlers read the new level and threshold.
    OnLevelUp.Raise();
}

} // namespace Harvest
