#include "Scripts/Core/ScreenEffectsLayout.h"

#include "Platform/Core/GameObject.h"
#include "Scripts/Core/CardFlight.h"
#include "Scripts/Core/CoinFlight.h"
#include "Scripts/Core/DeathNotice.h"
#include "Scripts/Core/HeadsUpDisplay.h"
#include "Scripts/Helpers/UI/UIFactory.h"

namespace Harvest {

using namespace Platform;

namespace {

// Where a counter shows when it is in: the parent its bar slides in and out of, else the bar itself.
RectTransform* PlaceOf(const HeadsUpDisplay::ResourceCounter& counter) {
    RectTransform* bar = counter.barHolder.Get();
    if (!bar) return nullptr;
    Transform* place = bar->transform().Parent();
    RectTransform* rect = place ? RectTransform::Find(place->gameObject()) : nullptr;
    return rect ? rect : bar;
}

} // namespace

void BuildScreenEffects(Transform& screenCanvas, const HeadsUpDisplay& hud, const FeedbackTuning& looks) {
    GameObject& layerObject = UIFactory::Element(screenCanvas, "Screen Effects", UIFactory::Fill());
    Transform& layer = layerObject.transform();

    auto& losses = layerObject.AddComponent<DeathNotice>();
    losses.look = looks.lossCount;
    for (Item item : AllItems) {
        const HeadsUpDisplay::ResourceCounter& counter = hud.counters[Index(item)];
        losses.counters[Index(item)] = PlaceOf(counter);
        losses.sides[Index(item)] = counter.side;
    }
    losses.Build(layer);

    auto& coins = layerObject.AddComponent<CoinFlight>();
    coins.look = looks.coinFlight;
    const HeadsUpDisplay::ResourceCounter& gold = hud.counters[Index(Item::Gold)];
    coins.target = PlaceOf(gold);
    coins.targetSide = gold.side;
    coins.Build(layer);

    auto& card = layerObject.AddComponent<CardFlight>();
    card.look = looks.cardFlight;
    card.Build(layer);
}

} // namespace Harvest
