/*
 * Applies the game's gained and lost events to the counts in the progress and turns a sale into
 * thrown drops. While enabled, the ledger has one handler pair subscribed per item, and those
 * handlers make every count change, so StartSelling lowers the stock by raising lost events
 * instead of writing counts. Gold from a sale travels inside the drops; until they land,
 * CarriedByDrops adds it up for the save and the trace. Start loads the stored counts in one go.
 */
#include "Scripts/Game/Utility/ResourceHandler.h"

#include "Platform/Core/Event.h"
#include "Scripts/Core/AutoSaveHandler.h"
#include "Scripts/Core/GameEvents.h"
#include "Scripts/Core/SaveLoadManager.h"
#include "Scripts/Core/SoundManager.h"
#include "Scripts/Game/Interfaces/IShopKeeper.h"
#include "Scripts/Game/Plants/PlantDrop.h"
#include "Scripts/Game/Plants/ProduceKinds.h"
#include "Scripts/Game/Player/PlayerController.h"
#include "Scripts/Helpers/Pooling/DelayedAction.h"
#include "Scripts/Helpers/Pooling/PoolManager.h"

#include <algorithm>
#include <climits>
#include <string>
#include <utility>

namespace Harvest {

using namespace Platform;

namespace {

// How long the sell animation is left to play before the shop keeper is sent back to idle.
constexpr float ShopKeeperIdleDelay = 1.f;

} // namespace

// Each item's pair of event handlers, so that subscribing and unsubscribing is written once.
struct ResourceHandler::ItemHandlers {
    // Both take the amount as the event gives it. The sign is applied in the handler, where Lost
    // widens to long long before negating, so even the lowest int does not overflow.
    void (ResourceHandler::*gained)(int);
    void (ResourceHandler::*lost)(int);
};

const PerItem<ResourceHandler::ItemHandlers>& ResourceHandler::Handlers() {
    static constexpr PerItem<ItemHandlers> handlers = []<std::size_t... I>(std::index_sequence<I...>) {
        return PerItem<ItemHandlers>{
            {{&ResourceHandler::Gained<AllItems[I]>, &ResourceHandler::Lost<AllItems[I]>}...}};
    }
    (std::make_index_sequence<ItemCount>{});
    return handlers;
}

// --- lifecycle ---

void ResourceHandler::Awake() {
    Singleton::Awake();
    Registered<ILedger>::Register(*this, *this);
    Progress::Current().AddSaveView(*this);
}

void ResourceHandler::OnDestroy() {
    // Pairs with AddSaveView in Awake, so that a later save does not ask a destroyed ledger for
    // its drops.
    Progress::Current().RemoveSaveView(*this);
}

void ResourceHandler::OnEnable() {
    // Subscribed whenever the ledger is switched on, so one switched off and on again counts again.
    for (Item item : AllItems) {
        GameEvents::Gained(item).Subscribe(this, Handlers()[Index(item)].gained);
        GameEvents::Lost(item).Subscribe(this, Handlers()[Index(item)].lost);
    }
}

void ResourceHandler::Start() {
    PerItem<int> stored{};
    for (Item item : AllItems)
        stored[Index(item)] = SaveLoadManager::GetAmount(item);
    Progress::Current().LoadCounts(stored);
}

void ResourceHandler::OnDisable() {
    for (Item item : AllItems) {
        GameEvents::Gained(item).Unsubscribe(this, Handlers()[Index(item)].gained);
        GameEvents::Lost(item).Unsubscribe(this, Handlers()[Index(item)].lost);
    }
}

void ResourceHandler::AddInFlight(PerItem<long long>& carried) const {
    const PerItem<long long> drops = CarriedByDrops();
    for (std::size_t i = 0; i < ItemCount; ++i)
        carried[i] += drops[i];
}

// Walks every pool and picks out the plant drops by type, passing over other pooled objects.
// Nothing here checks whether a drop is out, so the sum relies on CarriedValue being zero for an
// idle one. Without a pool manager all entries stay 0.
PerItem<long long> ResourceHandler::CarriedByDrops() const {
    PerItem<long long> carried{};
    PoolManager* pools = PoolManager::I.Get();
    if (!pools) return carried;
    for (const Pool& pool : pools->pools)
        for (const Ref<PoolObject>& object : pool.pooledObjects) {
            auto* pooled = dynamic_cast<PlantDropPoolObject*>(object.Get());
            const PlantDrop* drop = pooled ? pooled->GetDropController() : nullptr;
            if (!drop) continue;
            PlantDrop::Carried value = drop->CarriedValue();
            // One drop can feed two entries, its own kind's produce and gold.
            carried[Index(drop->Kind())] += value.produce;
            carried[Index(Item::Gold)] += value.gold;
        }
    return carried;
}

// --- selling ---

int ResourceHandler::SellDropCount(int count) const {
    // Integer division drops the remainder. With a divider of 5, a stock of 23 gives 4, a stock of
    // 3 gives 0 and is raised to 1, and -7 gives -1, which SellStock turns down.
    int dropCount = count / std::max(tuning.sellDivider, 1);
    if (dropCount == 0 && count >= 1) dropCount = 1;
    return dropCount;
}

bool ResourceHandler::StartSelling() {
    PerItem<int> recordedBefore{};
    PerItem<int> countsBefore{};
    const bool tracing = AutoSaveHandler::Tracing();
    for (Item item : AllItems) {
        // Taken before any SellStock call, since selling changes these counts. The recorded amount
        // is needed for the trace alone and includes the drops in flight, so it is read only while
        // tracing.
        if (tracing) recordedBefore[Index(item)] = RecordedAmount(item);
        countsBefore[Index(item)] = Amount(item);
    }
    bool sold = false;
    // The |= has no short circuit, so the remaining kinds are still sold after one has succeeded.
    for (Item kind : ProduceItems)
        sold |= SellStock(kind, SellDropCount(Amount(kind)));
    if (!sold) return false;
    // The stock is gone and its gold is on its way: saved at once, with the gold counted as arrived.
    if (tracing) TraceSale(recordedBefore, countsBefore);
    SaveLoadManager::SaveProgress();

    if (SoundManager* sound = SoundManager::I.Get()) sound->PlayDropSound();
    if (IShopKeeper* shop = LazyInstance<IShopKeeper>::Instance()) {
        shop->PlayHappyAnim();
        shop->PlaySellAnim();
    }
    DelayedAction(
        [] {
            // The shop keeper is looked up again when the delay ends, because the one that played
            // the sale may be gone by then.
            if (IShopKeeper* shop = LazyInstance<IShopKeeper>::Instance()) shop->PlayIdleAnim();
        },
        ShopKeeperIdleDelay)
        .Execute(*this);
    return true;
}

void ResourceHandler::TraceSale(const PerItem<int>& recordedBefore, const PerItem<int>& countsBefore) const {
    const std::size_t gold = Index(Item::Gold);
    // The recorded gold already includes what earlier drops carry, so subtracting it leaves this
    // sale's gold. With 100 held and 20 in flight, 120 is recorded; if the drops then carry 70,
    // the result is 70 + 100 - 120 = 50.
    long long goldPaid = CarriedByDrops()[gold] + Amount(Item::Gold) - recordedBefore[gold];
    std::string line;
    for (Item item : AllItems)
        line += std::to_string(recordedBefore[Index(item)]) + " ";
    for (Item item : ProduceItems)
        line += std::to_string(countsBefore[Index(item)] - Amount(item)) + " ";
    AutoSaveHandler::TraceMoment("sold", "%s%lld", line.c_str(), goldPaid);
}

bool ResourceHandler::SellStock(Item kind, int dropCount) {
    if (dropCount <= 0) return false;
    Transform* player = PlayerTransform();
    // The first drop is taken before anything changes: without a drop to carry it, the stock stays.
    PlantDrop* drop = player ? TakeDrop(kind, *player) : nullptr;
    if (!drop) return false;

    // Raises the whole stock as lost, including any remainder the divider left out of `dropCount`.
    GameEvents::Lost(kind).Raise(Amount(kind));
    // The pool holds at most `sellDropLimit` drops of a sale; more would take over drops still in
    // flight and pay them before they arrive. So a large sale spreads its sell prices over fewer drops.
    const int thrown = std::min(dropCount, std::max(tuning.sellDropLimit, 1));
    for (int i = 0; i < thrown && drop; ++i) {
        drop->InitializePlantDropAsSellable(*player);
        // Shares the sell prices out evenly, the first drops taking the remainder. For 23 prices
        // over 10 drops, the first three pay 3 and the other seven pay 2: 9 + 14 = 23.
        drop->SellMultiplier = dropCount / thrown + (i < dropCount % thrown ? 1 : 0);
        // The next drop is taken only when another throw follows, so none leaves the pool without
        // being thrown.
        if (i + 1 < thrown) drop = TakeDrop(kind, *player);
    }
    return true;
}

void ResourceHandler::SpawnUnlockDrops(Item kind, int spawnCount) {
    Transform* player = PlayerTransform();
    if (!player || !IsProduce(kind)) return;
    for (int i = 0; i < spawnCount; ++i) {
        PlantDrop* drop = TakeDrop(kind, *player);
        if (!drop) return;
        drop->InitializePlantDropAsUnlock(*player);
    }
}

PlantDrop* ResourceHandler::TakeDrop(Item kind, const Transform& from) {
    PoolManager* pools = PoolManager::I.Get();
    // A missing manager, a pool with nothing to give and a pooled object without its drop all end
    // as nullptr, so callers have one case to test.
    PlantDropPoolObject* pooled = pools ? TakeProduceDrop(*pools, kind) : nullptr;
    PlantDrop* drop = pooled ? pooled->GetDropController() : nullptr;
    if (drop) drop->transform().SetPosition(from.Position());
    return drop;
}

Transform* ResourceHandler::PlayerTransform() {
    PlayerController* player = PlayerController::I.Get();
    return player ? &player->transform() : nullptr;
}

} // namespace Harvest
