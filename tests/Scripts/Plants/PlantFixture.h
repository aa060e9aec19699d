// PlantFixture: the player of the real game with the sound manager, the resource ledger (for its sell
// point) and small drop pools of the real drop templates; crops are made from the real crop templates.
// Records every gained and kill event.
#pragma once

#include "Platform/Physics/Physics.h"
#include "Scripts/Core/GameEvents.h"
#include "Scripts/Core/SoundManager.h"
#include "Scripts/Game/Plants/Corn/CornDropPoolObject.h"
#include "Scripts/Game/Plants/CropTemplates.h"
#include "Scripts/Game/Plants/DropPools.h"
#include "Scripts/Game/Plants/DropTemplates.h"
#include "Scripts/Game/Plants/Eggplant/EggplantDropPoolObject.h"
#include "Scripts/Game/Plants/PlantBlock.h"
#include "Scripts/Game/Plants/PlantDropPoolObject.h"
#include "Scripts/Game/Plants/Tomato/TomatoDropPoolObject.h"
#include "Scripts/Game/Plants/Wheat/WheatDropPoolObject.h"
#include "Scripts/Game/Utility/ResourceHandler.h"
#include "Scripts/Player/PlayerFixture.h"

#include <string>
#include <vector>

/// Every event a plant or a drop raises, in order of arrival.
struct EventRecorder {
    // One list per event: the order holds within a list, but nothing tells which of two lists was
    // filled first.
    std::vector<float> kills;
    std::vector<int> gold, eggplant, tomato, wheat, corn;

    void Kill(float exp) { kills.push_back(exp); }
    void Gold(int amount) { gold.push_back(amount); }
    void Eggplant(int amount) { eggplant.push_back(amount); }
    void Tomato(int amount) { tomato.push_back(amount); }
    void Wheat(int amount) { wheat.push_back(amount); }
    void Corn(int amount) { corn.push_back(amount); }

    // Gold leaves the switch by its break and shares the final return with any value outside the
    // enum.
    const std::vector<int>& Of(Harvest::Item kind) const {
        switch (kind) {
        case Harvest::Item::Eggplant:
            return eggplant;
        case Harvest::Item::Tomato:
            return tomato;
        case Harvest::Item::Wheat:
            return wheat;
        case Harvest::Item::Corn:
            return corn;
        case Harvest::Item::Gold:
            break;
        }
        return gold;
    }
    // Counts events, not amounts, so a drop with a share of 0 still counts. Gold is left out.
    std::size_t Produce() const { return eggplant.size() + tomato.size() + wheat.size() + corn.size(); }
};

// The constructor puts sound, pools, ledger and sell point in place and subscribes the recorder
// before its single Step, so a derived test starts with everything running. Tests then plant with
// Crop or take a bare drop with TakeWheatDrop, step the time, and read the results from the
// recorder, ActiveDrops and Plays.
class PlantFixture : public PlayerFixture {
protected:
    // Small enough for a test to go once round the ring in a few takes. A crop that throws more
    // than this takes over its own drops in flight.
    static constexpr int PoolSize = 4;

    PlantFixture() {
        using namespace Harvest;
        Platform::GameObject& managers = engine->CreateObject("Plant Managers");
        BuildSound(managers);
        pools = &managers.AddComponent<PoolManager>();
        // ActiveDrops finds a pool by ProduceIndex, so the pools have to be added in the order of
        // ProduceItems.
        for (Item kind : ProduceItems)
            pools->pools.push_back(MakePool(kind));
        ledger = &managers.AddComponent<ResourceHandler>();
        sellPoint = &engine->CreateObject("Sell Point").transform();
        // About 24 units from the default crop spot, so a drop bound for one place is not at the
        // other by chance.
        sellPoint->SetPosition({-14, 0, -14});
        ledger->sellPoint = sellPoint;
        GameEvents::OnEntityKilled.Subscribe(&events, &EventRecorder::Kill);
        GameEvents::OnGoldGained.Subscribe(&events, &EventRecorder::Gold);
        GameEvents::OnEggplantGained.Subscribe(&events, &EventRecorder::Eggplant);
        GameEvents::OnTomatoGained.Subscribe(&events, &EventRecorder::Tomato);
        GameEvents::OnWheatGained.Subscribe(&events, &EventRecorder::Wheat);
        GameEvents::OnCornGained.Subscribe(&events, &EventRecorder::Corn);
        Step();
    }
    // GameEvents outlives the fixture, so a handler left subscribed would write into a destroyed
    // recorder during a later test. Each Subscribe in the constructor needs its counterpart here.
    ~PlantFixture() override {
        using namespace Harvest;
        GameEvents::OnEntityKilled.Unsubscribe(&events, &EventRecorder::Kill);
        GameEvents::OnGoldGained.Unsubscribe(&events, &EventRecorder::Gold);
        GameEvents::OnEggplantGained.Unsubscribe(&events, &EventRecorder::Eggplant);
        GameEvents::OnTomatoGained.Unsubscribe(&events, &EventRecorder::Tomato);
        GameEvents::OnWheatGained.Unsubscribe(&events, &EventRecorder::Wheat);
        GameEvents::OnCornGained.Unsubscribe(&events, &EventRecorder::Corn);
    }

    /// A crop of `kind` standing at `at`, started.
    Harvest::PlantBlock& Crop(Harvest::Item kind, const Harvest::CropTuning& crop,
                              Platform::Vector3 at = {0, 0, 6}) {
        Platform::GameObject& copy = engine->Instantiate(Harvest::MakeCropTemplate(kind, crop));
        // Placed before the Step, so the crop is already on its spot when it starts.
        copy.transform().SetPosition(at);
        Step();
        return *copy.GetComponentInChildren<Harvest::PlantBlock>();
    }

    /// The drops of `kind` that are out of the single pool manager's pool.
    std::vector<Harvest::PlantDrop*> ActiveDrops(Harvest::Item kind) const {
        std::vector<Harvest::PlantDrop*> out;
        // Goes through the single manager and not through the pools member, so a test that
        // installs a second PoolManager sees the drops of that one.
        for (auto& object : Harvest::PoolManager::I->pools[ProduceIndex(kind)].pooledObjects) {
            auto* drop = static_cast<Harvest::PlantDropPoolObject*>(object.Get())->GetDropController();
            if (drop->gameObject().ActiveSelf()) out.push_back(drop);
        }
        return out;
    }

    /// The next wheat drop of the pool, handed out and placed at `at`, as its callers do.
    Harvest::PlantDrop& TakeWheatDrop(Platform::Vector3 at = {0, 1, 0}) {
        // The drop comes without a purpose: the caller still has to initialise it as collectable,
        // sellable or unlock. After PoolSize takes the same drop comes round again, even if it is
        // still flying.
        Harvest::PlantDrop& drop = *pools->GetObject<Harvest::WheatDropPoolObject>()->GetDropController();
        drop.transform().SetPosition(at);
        return drop;
    }

    /// A "SellShop" box around `at`, as the shop stall has.
    Platform::GameObject& SellShop(Platform::Vector3 at) {
        Platform::GameObject& shop = engine->CreateObject("Sell Shop");
        shop.SetTag("SellShop");
        shop.transform().SetPosition(at);
        // The box reaches three units from its centre each way. It stays in the scene until the
        // caller destroys it.
        shop.AddComponent<Platform::BoxCollider>().SetSize({6, 6, 6});
        return shop;
    }

    // Counts over the whole test so far, so a test with several rows subtracts the count it took
    // before. The names to ask for are those given in BuildSound.
    int Plays(const std::string& clip) {
        int count = 0;
        for (const auto& playback : Audio().Journal())
            count += playback.clip == clip;
        return count;
    }

    Harvest::PoolManager* pools = nullptr;
    Harvest::ResourceHandler* ledger = nullptr;
    Platform::Transform* sellPoint = nullptr;
    // Subscribed by address. Resetting it with an empty value between rows keeps that address, so
    // the subscriptions go on working.
    EventRecorder events;

private:
    // The pool object's type is a template argument, so the kind known at run time is turned into
    // a type here. Gold has no drops of its own and gets an empty pool; the constructor does not
    // ask for it.
    Harvest::Pool MakePool(Harvest::Item kind) const {
        using namespace Harvest;
        Platform::Template drop = MakeDropTemplate(kind, tuning.Of(kind).drop);
        switch (kind) {
        case Item::Eggplant:
            return Pool::Of<EggplantDropPoolObject>(drop, PoolSize);
        case Item::Tomato:
            return Pool::Of<TomatoDropPoolObject>(drop, PoolSize);
        case Item::Wheat:
            return Pool::Of<WheatDropPoolObject>(drop, PoolSize);
        case Item::Corn:
            return Pool::Of<CornDropPoolObject>(drop, PoolSize);
        case Item::Gold:
            break;
        }
        return {};
    }

    void BuildSound(Platform::GameObject& managers) {
        auto& sound = managers.AddComponent<Harvest::SoundManager>();
        auto source = [&](const char* name) {
            return &engine->CreateObject(name, &managers.transform()).AddComponent<Platform::AudioSource>();
        };
        sound.dropAudioSource = source("Drop Audio");
        sound.walkAudioSource = source("Walk Audio");
        for (Platform::AudioClip* clip : {&_drop, &_collect}) {
            // Five samples at 1000 a second last 5 ms.
            clip->sampleRate = 1000;
            clip->samples.assign(5, 0.1f); // shorter than a frame: never busy at the next play
        }
        _drop.name = "drop";
        _collect.name = "collect";
        sound.dropSound = &_drop;
        sound.collectSound = &_collect;
    }

    // The sound manager is given pointers to these clips, so they are members and not locals of
    // BuildSound.
    Platform::AudioClip _drop, _collect;
};
