// LootHandler: a loot pile. Once the player has stood on it for `timeToLoot` seconds it pays its
// contents into the resource ledger through the gained events, saves the whole progress at once (so the
// pile is never stored as looted without its contents in the counts), shrinks away and is gone for good:
// it pays once, and with a `lootKey` the store remembers it was looted, so it stays gone after a restart.
// The level fills it through SetLoot when it is built; whether it was looted lives in the progress.
// Depends on the progress, GameEvents, SaveLoadManager and the tweens.
#pragma once

#include "Platform/Core/Component.h"
#include "Platform/Physics/Collider.h"
#include "Scripts/Helpers/FrameAction.h"
#include "Scripts/Helpers/Singleton.h"
#include "Scripts/Model/Item.h"

#include <string>

namespace Harvest {

class LootHandler : public Platform::Component, public LazyInstance<LootHandler> {
public:
    /// Seconds the pile takes to shrink away after paying.
    static constexpr float ShrinkDuration = 1.f;

    /// Seconds the player must stand on the pile.
    float timeToLoot = 1.f;
    /// Key under which the store remembers that the pile was looted; empty: it is not remembered.
    std::string lootKey;

    /// Hides the pile at once when the store says it was looted.
    void Start() override;
    void Update() override;
    void OnTriggerEnter(Platform::Collider& other) override;
    void OnTriggerExit(Platform::Collider& other) override;

    /// Replaces the amounts the pile pays, one per item.
    void SetLoot(const PerItem<int>& contents) { _toGain = contents; }
    void SetLoot(int gold, int eggplant, int tomato, int wheat, int corn) {
        SetLoot(PerItem<int>{gold, eggplant, tomato, wheat, corn});
    }

    int ToGain(Item item) const { return _toGain[Index(item)]; }
    int GoldToGain() const { return ToGain(Item::Gold); }
    int EggplantToGain() const { return ToGain(Item::Eggplant); }
    int TomatoToGain() const { return ToGain(Item::Tomato); }
    int WheatToGain() const { return ToGain(Item::Wheat); }
    int CornToGain() const { return ToGain(Item::Corn); }
    /// True once the pile has paid (in this scene or, with a key, before it).
    bool IsLooted() const { return _isLooted; }
    /// Time the player has stood on the pile during this visit.
    float TimeInLootArea() const { return _timePassedInLootArea; }

private:
    void CountDown();
    void PayOut();
    /// Prints the payout to the save trace: the recorded counts before it and the contents.
    void TracePayOut() const;

    PerItem<int> _toGain{};
    float _timePassedInLootArea = 0;
    bool _isLooted = false;
    FrameAction<LootHandler> _onUpdate;
};

} // namespace Harvest
