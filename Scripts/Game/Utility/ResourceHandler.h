// ResourceHandler: the resource ledger, the one holder of the player's five counts (gold and the four
// produce kinds). It loads them when the scene starts, changes them only when the game's gained and lost
// events arrive, shows every change on the heads-up display and writes them back to the progress store
// when the application pauses or quits. It also runs the sale at the sell point, where the whole stock
// of produce leaves the player as drops that pay gold on reaching the sell point, and throws the drops
// that accompany a land payment.
// Depends on GameEvents, SaveLoadManager, UIManager, PoolManager, the drops, the player, the sound
// manager and the shop keeper.
#pragma once

#include "Platform/Core/Transform.h"
#include "Scripts/Core/Content/TuningContent.h"
#include "Scripts/Game/Interfaces/ILedger.h"
#include "Scripts/Helpers/Singleton.h"

#include <array>
#include <cstddef>

namespace Harvest {

class PlantDrop;

class ResourceHandler : public Singleton<ResourceHandler>, public ILedger {
public:
    /// The five counted kinds, in the order they are loaded, saved and unsubscribed.
    enum class Resource { Gold = 0, Eggplant = 1, Tomato = 2, Wheat = 3, Corn = 4 };

    /// The point sell drops fly to; the level sets it when it builds the sell stall.
    Platform::Ref<Platform::Transform> sellPoint;
    /// How much produce one sell drop stands for; a value below 1 counts as 1.
    int sellDivider = 10;
    /// Most drops of one kind a sale throws (the drop pools hold this many). A bigger sale makes each
    /// drop pay several sell prices, so the gold paid stays the same. A value below 1 counts as 1.
    int sellDropLimit = 40;

    /// Registers as the single instance.
    void Awake() override;
    /// Subscribes to the ten gained and lost events.
    void OnEnable() override;
    /// Loads the five counts from the store and shows them.
    void Start() override;
    /// Unsubscribes from the ten events.
    void OnDisable() override;
    /// Writes the five counts, each with what the drops in flight carry to it (on a pause, at quit and
    /// at every save), so neither a quit nor a kill loses a drop on its way or pays it twice: once the
    /// game starts again, those drops are gone.
    void OnSave() override;

    /// Sells the player's whole stock of each produce kind: raises the kind's lost event with its count
    /// and throws its sell drops from the player. True if anything was put up for sale; false (and
    /// nothing else happens) when there is nothing to sell.
    bool StartSelling() override;
    /// Sell drops' worth that a stock of `count` sells for: one per `sellDivider`, at least one for any
    /// stock, none for a stock of 0 or less. Each is paid its kind's sell price.
    int SellDropCount(int count) const;

    /// Throws `spawnCount` unlock drops of a kind from the player: a land payment's show, carrying
    /// nothing and changing no count. A count of 0 or less throws none.
    void SpawnUnlockDrops(ProduceKind kind, int spawnCount);
    void SpawnEggplantUnlockDrop(int spawnCount) { SpawnUnlockDrops(ProduceKind::Eggplant, spawnCount); }
    void SpawnTomatoUnlockDrop(int spawnCount) { SpawnUnlockDrops(ProduceKind::Tomato, spawnCount); }
    void SpawnWheatUnlockDrop(int spawnCount) { SpawnUnlockDrops(ProduceKind::Wheat, spawnCount); }
    void SpawnCornUnlockDrop(int spawnCount) { SpawnUnlockDrops(ProduceKind::Corn, spawnCount); }

    /// The current count of a kind; unbounded, it can be negative.
    int Amount(Resource resource) const { return _counts[Index(resource)]; }
    int Gold() const { return Amount(Resource::Gold); }
    int Eggplant() const { return Amount(Resource::Eggplant); }
    int Tomato() const { return Amount(Resource::Tomato); }
    int Wheat() const { return Amount(Resource::Wheat); }
    int Corn() const { return Amount(Resource::Corn); }
    int Count(Item item) const override { return Amount(static_cast<Resource>(Harvest::Index(item))); }
    Platform::Transform* SellPoint() const override { return sellPoint.Get(); }
    /// A count as the store keeps it: the count plus what the drops in flight carry to it.
    int RecordedAmount(Resource resource) const;

    /// Everything gained and everything lost of a kind since the scene started, whatever the cause; the
    /// count always equals its loaded value plus the one minus the other (while it stays in range).
    long long TotalGained(Resource resource) const { return _gained[Index(resource)]; }
    long long TotalLost(Resource resource) const { return _lost[Index(resource)]; }

    /// The counted kind of a produce kind.
    static constexpr Resource Of(ProduceKind kind) {
        return static_cast<Resource>(static_cast<int>(kind) + 1);
    }

private:
    struct KindEntry;
    static const KindEntry& Entry(Resource resource);
    static constexpr std::size_t Index(Resource resource) { return static_cast<std::size_t>(resource); }

    // The event handlers, one instance per kind so that each event has its own subscription.
    template <Resource R> void Gained(int amount) { Change(R, static_cast<long long>(amount)); }
    template <Resource R> void Lost(int amount) { Change(R, -static_cast<long long>(amount)); }
    /// Adds `delta` to the count, saturating at the int limits, and shows the new count.
    void Change(Resource resource, long long delta);
    void Show(Resource resource) const;
    void Save() const;
    /// A count with what drops carry to it, within the int range.
    static int Recorded(int count, long long carried);
    /// What the drops in flight carry to each count, in the kinds' order.
    std::array<long long, 5> CarriedByDrops() const;
    /// Prints the sale to the save trace: the recorded counts and the counts before it, and its gold.
    void TraceSale(const std::array<int, 5>& recordedBefore, const std::array<int, 5>& countsBefore) const;

    /// Sells the whole stock of one kind as `dropCount` drops' worth of sell prices; false when there is
    /// nothing to sell or no drop of the kind can be thrown.
    bool SellStock(ProduceKind kind, int dropCount);
    /// Takes a drop of the kind from its pool and places it at `from`; nullptr when there is none.
    static PlantDrop* TakeDrop(ProduceKind kind, const Platform::Transform& from);
    /// The player's transform, the centre every sell and unlock drop bursts from.
    static Platform::Transform* PlayerTransform();

    std::array<int, 5> _counts{};
    std::array<long long, 5> _gained{};
    std::array<long long, 5> _lost{};
};

} // namespace Harvest
