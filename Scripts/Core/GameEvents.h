// GameEvents: the event hub through which components announce game-state changes without knowing
// each other. The hub is class-level and outlives every scene, so subscribers unsubscribe when they
// are disabled.
#pragma once

#include "Platform/Core/Event.h"
#include "Scripts/Model/Item.h"

#include <string>

namespace Harvest {

struct GameEvents {
    /// Play begins (once per run of the application).
    static inline Platform::Event<> OnGameStarted;
    /// Play is over after a win or a loss.
    static inline Platform::Event<> OnGameEnded;
    static inline Platform::Event<> OnLose;
    static inline Platform::Event<> OnWon;
    /// Play is suspended: a menu is open or the player is respawning.
    static inline Platform::Event<> OnGamePaused;
    static inline Platform::Event<> OnGameResume;
    /// The tools stop attacking (the player stands at a land connection), and attack again.
    static inline Platform::Event<> StopAttack;
    static inline Platform::Event<> ResumeAttack;
    static inline Platform::Event<> OnPlayerHit;
    /// A plant or an enemy was killed; carries its experience points.
    static inline Platform::Event<float> OnEntityKilled;
    /// Current experience, experience needed for the next level, current level as decimal text.
    static inline Platform::Event<float, float, const std::string&> OnExpGained;
    static inline Platform::Event<int> OnGoldGained;
    static inline Platform::Event<int> OnGoldLost;
    static inline Platform::Event<int> OnEggplantGained;
    static inline Platform::Event<int> OnEggplantLost;
    static inline Platform::Event<int> OnTomatoGained;
    static inline Platform::Event<int> OnTomatoLost;
    static inline Platform::Event<int> OnWheatGained;
    static inline Platform::Event<int> OnWheatLost;
    static inline Platform::Event<int> OnCornGained;
    static inline Platform::Event<int> OnCornLost;

    /// An item's gained and lost events: the named events above, looked up by item.
    static Platform::Event<int>& Gained(Item item) {
        static const PerItem<Platform::Event<int>*> events{&OnGoldGained, &OnEggplantGained, &OnTomatoGained,
                                                           &OnWheatGained, &OnCornGained};
        return *events[Index(item)];
    }
    static Platform::Event<int>& Lost(Item item) {
        static const PerItem<Platform::Event<int>*> events{&OnGoldLost, &OnEggplantLost, &OnTomatoLost,
                                                           &OnWheatLost, &OnCornLost};
        return *events[Index(item)];
    }
};

} // namespace Harvest
