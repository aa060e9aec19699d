#include "Scripts/Core/ScreenEffectsLayout.h"

#include "Platform/Core/GameObject.h"
#include "Scripts/Core/CardFlight.h"
#include "Scripts/Core/CoinFlight.h"
#include "Scripts/Core/DeathNotice.h"
#include "Scripts/Core/HeadsUpDisplay.h"
#include "Scripts/Helpers/UI/UIFactory.h"

namespace Harvest {

using namespace Platform;

void BuildScreenEffects(Transform& screenCanvas, const HeadsUpDisplay& hud, const FeedbackTuning& looks) {
    GameObject& layerObject = UIFactory::Element(screenCanvas, "Screen Effects", UIFactory::Fill());
    Transform& layer = layerObject.transform();

    auto& losses = layerObject.AddComponent<DeathNotice>();
    losses.look = looks.lossCount;
    for (Item item : AllItems) {
        const HeadsUpDisplay::ResourceCounter& counter = hud.counters[Index(item)];
        losses.counters[Index(item)] = counter.barHolder;
        losses.sides[Index(item)] = counter.side;
    }
    losses.Build(layer);

    auto& coins = layerObject.AddComponent<CoinFlight>();
    coins.look = looks.coinFlight;
    const HeadsUpDisplay::ResourceCounter& gold = hud.counters[Index(Item::Gold)];
    coins.target = gold.barHolder;
    coins.targetSide = gold.side;
    coins.Build(layer);

    auto& card = layerObject.AddComponent<CardFlight>();
    card.look = looks.cardFlight;
    card.Build(layer);
}

} // namespace Harvest
