// ResourceHandler: the resource ledger, the one keeper of the player's five counts (gold and the four
// produce kinds), which live in the progress. It loads them when the scene starts, changes them only
// when the game's gained and lost events arrive (the progress tells the heads-up display) and tells the
// progress's save what the drops in flight carry. It also runs the
// sale at the sell point, where the whole stock of produce leaves the player as drops that pay gold on
// reaching the sell point, and throws the drops that accompany a land payment.
// Depends on the progress, GameEvents, SaveLoadManager, PoolManager, the drops, the player,
// the sound manager and the shop keeper.
#pragma once

#include "Platform/Core/Transform.h"
#include "Scripts/Core/Content/TuningContent.h"
#include "Scripts/Game/Interfaces/ILedger.h"
#include "Scripts/Helpers/Singleton.h"
#include "Scripts/Model/Item.h"
#include "Scripts/Model/Progress.h"

namespace Harvest {

class PlantDrop;

class ResourceHandler : public Singleton<ResourceHandler>, public ILedger, private IProgressSaveView {
public:
    /// The point sell drops fly to; the level sets it when it builds the sell stall.
    Platform::Ref<Platform::Transform> sellPoint;
    /// The sale's tuning: how much produce one sell drop stands for (`sellDivider`) and the most drops
    /// of one kind a sale throws (`sellDropLimit`, what the drop pools hold; a bigger sale makes each
    /// drop pay several sell prices, so the gold paid stays the same). Values below 1 count as 1.
    EconomyTuning tuning;

    /// Registers as the single instance, and with the progress as what counts the drops in flight.
    void Awake() override;
    void OnDestroy() override;
    /// Subscribes to the ten gained and lost events.
    void OnEnable() override;
    /// Loads the five counts from the store into the progress, which tells the heads-up display.
    void Start() override;
    /// Unsubscribes from the ten events.
    void OnDisable() override;
    /// Sells the player's whole stock of each produce kind: raises the kind's lost event with its count
    /// and throws its sell drops from the player. True if anything was put up for sale; false (and
    /// nothing else happens) when there is nothing to sell.
    bool StartSelling() override;
    /// Sell drops' worth that a stock of `count` sells for: one per `sellDivider`, at least one for any
    /// stock, none for a stock of 0 or less. Each is paid its kind's sell price.
    int SellDropCount(int count) const;

    /// Throws `spawnCount` unlock drops of a produce item from the player: a land payment's show,
    /// carrying nothing and changing no count. A count of 0 or less, or gold, throws none.
    void SpawnUnlockDrops(Item kind, int spawnCount);
    void SpawnEggplantUnlockDrop(int spawnCount) { SpawnUnlockDrops(Item::Eggplant, spawnCount); }
    void SpawnTomatoUnlockDrop(int spawnCount) { SpawnUnlockDrops(Item::Tomato, spawnCount); }
    void SpawnWheatUnlockDrop(int spawnCount) { SpawnUnlockDrops(Item::Wheat, spawnCount); }
    void SpawnCornUnlockDrop(int spawnCount) { SpawnUnlockDrops(Item::Corn, spawnCount); }

    /// The current count of an item; unbounded, it can be negative.
    int Amount(Item item) const { return Progress::Current().Count(item); }
    int Gold() const { return Amount(Item::Gold); }
    int Eggplant() const { return Amount(Item::Eggplant); }
    int Tomato() const { return Amount(Item::Tomato); }
    int Wheat() const { return Amount(Item::Wheat); }
    int Corn() const { return Amount(Item::Corn); }
    int Count(Item item) const override { return Amount(item); }
    Platform::Transform* SellPoint() const override { return sellPoint.Get(); }
    /// A count as the store keeps it: the count plus what the drops in flight carry to it.
    int RecordedAmount(Item item) const { return Progress::Current().StoredCounts()[Index(item)]; }

    /// Everything gained and everything lost of an item since the scene started, whatever the cause; the
    /// count always equals its loaded value plus the one minus the other (while it stays in range).
    long long TotalGained(Item item) const { return Progress::Current().TotalGained(item); }
    long long TotalLost(Item item) const { return Progress::Current().TotalLost(item); }

private:
    // The event handlers, one instance per item so that each event has its own subscription.
    template <Item I> void Gained(int amount) {
        Progress::Current().Change(I, static_cast<long long>(amount));
    }
    template <Item I> void Lost(int amount) {
        Progress::Current().Change(I, -static_cast<long long>(amount));
    }
    struct ItemHandlers;
    static const PerItem<ItemHandlers>& Handlers();
    /// Adds what the drops in flight carry to each count (at every save, so neither a quit nor a kill
    /// loses a drop on its way or pays it twice: once the game starts again, those drops are gone).
    void AddInFlight(PerItem<long long>& carried) const override;
    /// What the drops in flight carry to each count.
    PerItem<long long> CarriedByDrops() const;
    /// Prints the sale to the save trace: the recorded counts and the counts before it, and its gold.
    void TraceSale(const PerItem<int>& recordedBefore, const PerItem<int>& countsBefore) const;

    /// Sells the whole stock of one produce item as `dropCount` drops' worth of sell prices; false when
    /// there is nothing to sell or no drop of the kind can be thrown.
    bool SellStock(Item kind, int dropCount);
    /// Takes a drop of the kind from its pool and places it at `from`; nullptr when there is none.
    static PlantDrop* TakeDrop(Item kind, const Platform::Transform& from);
    /// The player's transform, the centre every sell and unlock drop bursts from.
    static Platform::Transform* PlayerTransform();
};

} // namespace Harvest
