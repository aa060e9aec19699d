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
    /// Each item's gained and lost events (the count the item changes by), indexed by item.
    static inline PerItem<Platform::Event<int>> GainedEvents;
    static inline PerItem<Platform::Event<int>> LostEvents;
    static Platform::Event<int>& Gained(Item item) { return GainedEvents[Index(item)]; }
    static Platform::Event<int>& Lost(Item item) { return LostEvents[Index(item)]; }

    // The items' events by name: views onto the tables above.
    static inline Platform::Event<int>& OnGoldGained = GainedEvents[Index(Item::Gold)];
    static inline Platform::Event<int>& OnGoldLost = LostEvents[Index(Item::Gold)];
    static inline Platform::Event<int>& OnEggplantGained = GainedEvents[Index(Item::Eggplant)];
    static inline Platform::Event<int>& OnEggplantLost = LostEvents[Index(Item::Eggplant)];
    static inline Platform::Event<int>& OnTomatoGained = GainedEvents[Index(Item::Tomato)];
    static inline Platform::Event<int>& OnTomatoLost = LostEvents[Index(Item::Tomato)];
    static inline Platform::Event<int>& OnWheatGained = GainedEvents[Index(Item::Wheat)];
    static inline Platform::Event<int>& OnWheatLost = LostEvents[Index(Item::Wheat)];
    static inline Platform::Event<int>& OnCornGained = GainedEvents[Index(Item::Corn)];
    static inline Platform::Event<int>& OnCornLost = LostEvents[Index(Item::Corn)];
};

} // namespace Harvest
