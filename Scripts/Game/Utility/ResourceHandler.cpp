#include "Scripts/Game/Utility/ResourceHandler.h"

#include "Platform/Core/Event.h"
#include "Scripts/Core/AutoSaveHandler.h"
#include "Scripts/Core/GameEvents.h"
#include "Scripts/Core/SaveLoadManager.h"
#include "Scripts/Core/SoundManager.h"
#include "Scripts/Core/UIManager.h"
#include "Scripts/Game/Interfaces/IShopKeeper.h"
#include "Scripts/Game/Plants/Corn/CornDropPoolObject.h"
#include "Scripts/Game/Plants/Eggplant/EggplantDropPoolObject.h"
#include "Scripts/Game/Plants/PlantDrop.h"
#include "Scripts/Game/Plants/Tomato/TomatoDropPoolObject.h"
#include "Scripts/Game/Plants/Wheat/WheatDropPoolObject.h"
#include "Scripts/Game/Player/PlayerController.h"
#include "Scripts/Helpers/Pooling/DelayedAction.h"
#include "Scripts/Helpers/Pooling/PoolManager.h"

#include <algorithm>
#include <climits>

namespace Harvest {

using namespace Platform;

// Everything that differs between the kinds; the ledger's code is written once over this table.
struct ResourceHandler::KindEntry {
    Event<int>* gained;
    Event<int>* lost;
    void (ResourceHandler::*onGained)(int);
    void (ResourceHandler::*onLost)(int);
    int (*read)();
    void (*write)(int);
    void (UIManager::*display)(int);
    /// The produce kind's pool hand-out; none for gold.
    PlantDropPoolObject* (*takeFromPool)(PoolManager&);
};

namespace {

template <typename PoolObjectType> PlantDropPoolObject* TakeFrom(PoolManager& pools) {
    return pools.GetObject<PoolObjectType>();
}

constexpr float ShopKeeperIdleDelay = 1.f;

} // namespace

const ResourceHandler::KindEntry& ResourceHandler::Entry(Resource resource) {
    using R = ResourceHandler;
    static const std::array<KindEntry, 5> kinds{{
        {&GameEvents::OnGoldGained, &GameEvents::OnGoldLost, &R::Gained<Resource::Gold>,
         &R::Lost<Resource::Gold>, &SaveLoadManager::GetGoldAmount, &SaveLoadManager::SetGoldAmount,
         &UIManager::ChangeGoldAmount, nullptr},
        {&GameEvents::OnEggplantGained, &GameEvents::OnEggplantLost, &R::Gained<Resource::Eggplant>,
         &R::Lost<Resource::Eggplant>, &SaveLoadManager::GetEggplantAmount,
         &SaveLoadManager::SetEggplantAmount, &UIManager::ChangeEggplantAmount,
         &TakeFrom<EggplantDropPoolObject>},
        {&GameEvents::OnTomatoGained, &GameEvents::OnTomatoLost, &R::Gained<Resource::Tomato>,
         &R::Lost<Resource::Tomato>, &SaveLoadManager::GetTomatoAmount, &SaveLoadManager::SetTomatoAmount,
         &UIManager::ChangeTomatoAmount, &TakeFrom<TomatoDropPoolObject>},
        {&GameEvents::OnWheatGained, &GameEvents::OnWheatLost, &R::Gained<Resource::Wheat>,
         &R::Lost<Resource::Wheat>, &SaveLoadManager::GetWheatAmount, &SaveLoadManager::SetWheatAmount,
         &UIManager::ChangeWheatAmount, &TakeFrom<WheatDropPoolObject>},
        {&GameEvents::OnCornGained, &GameEvents::OnCornLost, &R::Gained<Resource::Corn>,
         &R::Lost<Resource::Corn>, &SaveLoadManager::GetCornAmount, &SaveLoadManager::SetCornAmount,
         &UIManager::ChangeCornAmount, &TakeFrom<CornDropPoolObject>},
    }};
    return kinds[Index(resource)];
}

// --- lifecycle ---

void ResourceHandler::Awake() {
    Singleton::Awake();
    Registered<ILedger>::Register(*this, *this);
}

void ResourceHandler::OnEnable() {
    // Subscribed whenever the ledger is switched on, so one switched off and on again counts again.
    for (std::size_t i = 0; i < _counts.size(); ++i) {
        const KindEntry& kind = Entry(static_cast<Resource>(i));
        kind.gained->Subscribe(this, kind.onGained);
        kind.lost->Subscribe(this, kind.onLost);
    }
}

void ResourceHandler::Start() {
    for (std::size_t i = 0; i < _counts.size(); ++i) {
        _counts[i] = Entry(static_cast<Resource>(i)).read();
        Show(static_cast<Resource>(i));
    }
}

void ResourceHandler::OnDisable() {
    for (std::size_t i = 0; i < _counts.size(); ++i) {
        const KindEntry& kind = Entry(static_cast<Resource>(i));
        kind.gained->Unsubscribe(this, kind.onGained);
        kind.lost->Unsubscribe(this, kind.onLost);
    }
}

void ResourceHandler::OnSave() {
    Save();
}

void ResourceHandler::Save() const {
    const std::array<long long, 5> carried = CarriedByDrops();
    for (std::size_t i = 0; i < _counts.size(); ++i)
        Entry(static_cast<Resource>(i)).write(Recorded(_counts[i], carried[i]));
}

int ResourceHandler::RecordedAmount(Resource resource) const {
    return Recorded(Amount(resource), CarriedByDrops()[Index(resource)]);
}

int ResourceHandler::Recorded(int count, long long carried) {
    return static_cast<int>(std::clamp<long long>(count + carried, INT_MIN, INT_MAX));
}

std::array<long long, 5> ResourceHandler::CarriedByDrops() const {
    std::array<long long, 5> carried{};
    PoolManager* pools = PoolManager::I.Get();
    if (!pools) return carried;
    for (const Pool& pool : pools->pools)
        for (const Ref<PoolObject>& object : pool.pooledObjects) {
            auto* pooled = dynamic_cast<PlantDropPoolObject*>(object.Get());
            const PlantDrop* drop = pooled ? pooled->GetDropController() : nullptr;
            if (!drop) continue;
            PlantDrop::Carried value = drop->CarriedValue();
            carried[Index(Of(drop->Kind()))] += value.produce;
            carried[Index(Resource::Gold)] += value.gold;
        }
    return carried;
}

// --- counts ---

void ResourceHandler::Change(Resource resource, long long delta) {
    // Counts are unbounded by the rules, but a 32-bit count cannot be: saturate instead of overflowing.
    (delta >= 0 ? _gained : _lost)[Index(resource)] += delta >= 0 ? delta : -delta;
    long long changed = static_cast<long long>(_counts[Index(resource)]) + delta;
    _counts[Index(resource)] = static_cast<int>(std::clamp<long long>(changed, INT_MIN, INT_MAX));
    Show(resource);
}

void ResourceHandler::Show(Resource resource) const {
    if (UIManager* ui = UIManager::I.Get()) (ui->*Entry(resource).display)(_counts[Index(resource)]);
}

// --- selling ---

int ResourceHandler::SellDropCount(int count) const {
    int dropCount = count / std::max(sellDivider, 1);
    if (dropCount == 0 && count >= 1) dropCount = 1;
    return dropCount;
}

bool ResourceHandler::StartSelling() {
    std::array<int, 5> recordedBefore{};
    const bool tracing = AutoSaveHandler::Tracing();
    for (std::size_t i = 0; tracing && i < recordedBefore.size(); ++i)
        recordedBefore[i] = RecordedAmount(static_cast<Resource>(i));
    const std::array<int, 5> countsBefore = _counts;
    bool sold = false;
    for (ProduceKind kind : AllProduceKinds)
        sold |= SellStock(kind, SellDropCount(Amount(Of(kind))));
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
            if (IShopKeeper* shop = LazyInstance<IShopKeeper>::Instance()) shop->PlayIdleAnim();
        },
        ShopKeeperIdleDelay)
        .Execute(*this);
    return true;
}

void ResourceHandler::TraceSale(const std::array<int, 5>& recordedBefore,
                                const std::array<int, 5>& countsBefore) const {
    long long gold = CarriedByDrops()[Index(Resource::Gold)] + Amount(Resource::Gold) -
                     recordedBefore[Index(Resource::Gold)];
    std::array<int, 5> sold{};
    for (std::size_t i = 1; i < sold.size(); ++i)
        sold[i] = countsBefore[i] - _counts[i];
    AutoSaveHandler::TraceMoment("sold", "%d %d %d %d %d %d %d %d %d %lld", recordedBefore[0],
                                 recordedBefore[1], recordedBefore[2], recordedBefore[3], recordedBefore[4],
                                 sold[1], sold[2], sold[3], sold[4], gold);
}

bool ResourceHandler::SellStock(ProduceKind kind, int dropCount) {
    if (dropCount <= 0) return false;
    Transform* player = PlayerTransform();
    // The first drop is taken before anything changes: without a drop to carry it, the stock stays.
    PlantDrop* drop = player ? TakeDrop(kind, *player) : nullptr;
    if (!drop) return false;

    Entry(Of(kind)).lost->Raise(Amount(Of(kind)));
    // The pool holds at most `sellDropLimit` drops of a sale; more would take over drops still in
    // flight and pay them before they arrive. So a large sale spreads its sell prices over fewer drops.
    const int thrown = std::min(dropCount, std::max(sellDropLimit, 1));
    for (int i = 0; i < thrown && drop; ++i) {
        drop->InitializePlantDropAsSellable(*player);
        drop->SellMultiplier = dropCount / thrown + (i < dropCount % thrown ? 1 : 0);
        if (i + 1 < thrown) drop = TakeDrop(kind, *player);
    }
    return true;
}

void ResourceHandler::SpawnUnlockDrops(ProduceKind kind, int spawnCount) {
    Transform* player = PlayerTransform();
    if (!player) return;
    for (int i = 0; i < spawnCount; ++i) {
        PlantDrop* drop = TakeDrop(kind, *player);
        if (!drop) return;
        drop->InitializePlantDropAsUnlock(*player);
    }
}

PlantDrop* ResourceHandler::TakeDrop(ProduceKind kind, const Transform& from) {
    PoolManager* pools = PoolManager::I.Get();
    auto take = Entry(Of(kind)).takeFromPool;
    PlantDropPoolObject* pooled = pools && take ? take(*pools) : nullptr;
    PlantDrop* drop = pooled ? pooled->GetDropController() : nullptr;
    if (drop) drop->transform().SetPosition(from.Position());
    return drop;
}

Transform* ResourceHandler::PlayerTransform() {
    PlayerController* player = PlayerController::I.Get();
    return player ? &player->transform() : nullptr;
}

} // namespace Harvest
