// EconomyFixture: the player's world of PlayerFixture with the economy around it: the four drop pools,
// the sound manager with the feedback effects, the resource ledger and the shop keeper at a stall
// ahead of the player. Nothing of it has started until Begin(), so a test can write stored counts first.
#pragma once

#include "Scripts/Core/FeedbackSetup.h"
#include "Scripts/Core/GameEvents.h"
#include "Scripts/Core/SoundManager.h"
#include "Scripts/Game/Plants/Corn/CornDropPoolObject.h"
#include "Scripts/Game/Plants/DropPools.h"
#include "Scripts/Game/Plants/Eggplant/EggplantDropPoolObject.h"
#include "Scripts/Game/Plants/Tomato/TomatoDropPoolObject.h"
#include "Scripts/Game/Plants/Wheat/WheatDropPoolObject.h"
#include "Scripts/Game/ShopperAnimationController.h"
#include "Scripts/Game/Utility/ResourceHandler.h"
#include "Scripts/Helpers/Pooling/PoolManager.h"
#include "Scripts/Player/PlayerFixture.h"
#include "Scripts/Scene/ShopKeeperTemplate.h"

#include <array>
#include <string>
#include <typeindex>
#include <vector>

class EconomyFixture : public PlayerFixture {
protected:
    using Resource = Harvest::Item;
    using Item = Harvest::Item;

    /// The stall stands this far ahead of the player, who waits at the origin.
    static constexpr Platform::Vector3 StallPosition{0, 0, 25};
    /// Gold one drop of each kind pays, all different so the gold tells which drops arrived.
    static constexpr std::array<int, 4> SellPrices{7, 3, 2, 5};

    EconomyFixture() {
        for (Item kind : Harvest::ProduceItems)
            tuning.produce[Index(kind)].drop.sellPrice = SellPrices[Index(kind)];
        Platform::GameObject& managers = *engine->Find("Managers");
        pools = &managers.AddComponent<Harvest::PoolManager>();
        Harvest::AddDropPools(*pools, tuning, {});
        Harvest::AddSoundAndFeedback(managers, tuning.feedback, 8000);
        ledger = &managers.AddComponent<Harvest::ResourceHandler>();
        ledger->tuning = tuning.economy;
        Platform::GameObject& level = engine->CreateObject("Level");
        shopObject = &Harvest::PlaceShopKeeper(level, StallPosition);
        shop = shopObject->GetComponent<Harvest::ShopperAnimationController>();
    }

    /// Starts what the fixture made: the pools fill and the ledger loads the store.
    void Begin() { Step(); }

    static std::size_t Index(Item kind) { return ProduceIndex(kind); }
    static int SellPrice(Item kind) { return SellPrices[Index(kind)]; }

    /// Gives the ledger `amount` of a kind through its gained event, as a collected drop would.
    static void Give(Resource resource, int amount) { GainedEvent(resource).Raise(amount); }
    static Platform::Event<int>& GainedEvent(Resource resource) {
        using E = Harvest::GameEvents;
        std::array<Platform::Event<int>*, 5> events{&E::OnGoldGained, &E::OnEggplantGained,
                                                    &E::OnTomatoGained, &E::OnWheatGained, &E::OnCornGained};
        return *events[static_cast<std::size_t>(resource)];
    }
    static Platform::Event<int>& LostEvent(Resource resource) {
        using E = Harvest::GameEvents;
        std::array<Platform::Event<int>*, 5> events{&E::OnGoldLost, &E::OnEggplantLost, &E::OnTomatoLost,
                                                    &E::OnWheatLost, &E::OnCornLost};
        return *events[static_cast<std::size_t>(resource)];
    }

    /// Drops of a kind bursting or flying right now.
    int InFlight(Item kind) const {
        const std::array<std::type_index, 4> types{
            typeid(Harvest::EggplantDropPoolObject), typeid(Harvest::TomatoDropPoolObject),
            typeid(Harvest::WheatDropPoolObject), typeid(Harvest::CornDropPoolObject)};
        int count = 0;
        for (const Harvest::Pool& pool : pools->pools) {
            if (pool.objectType != types[Index(kind)]) continue;
            for (const auto& object : pool.pooledObjects)
                if (auto* pooled = dynamic_cast<Harvest::PlantDropPoolObject*>(object.Get()))
                    count += pooled->GetDropController() && pooled->GetDropController()->InFlight();
        }
        return count;
    }

    /// The heads-up display's label of a kind.
    Platform::Text* Label(Resource resource) const {
        return ui->hud.counters[static_cast<std::size_t>(resource)].text.Get();
    }
    /// The text the heads-up display shows for a kind.
    std::string Shown(Resource resource) const {
        Platform::Text* label = Label(resource);
        return label ? label->text : "<no label>";
    }

    int Plays(const std::string& clip) {
        int count = 0;
        for (const auto& playback : Audio().Journal())
            count += playback.clip == clip;
        return count;
    }

    Harvest::PoolManager* pools = nullptr;
    Harvest::ResourceHandler* ledger = nullptr;
    Platform::GameObject* shopObject = nullptr;
    Harvest::ShopperAnimationController* shop = nullptr;
};
