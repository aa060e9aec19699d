/*
 * Creates two full-size effect layers and attaches the components that animate on them. The layer
 * under the in-game panel carries the death losses and the coin flight, both aimed at places
 * looked up from the heads-up display's counters; the layer under the screen canvas carries the
 * card flight. Each component gets its look and targets before its Build call, which receives the
 * layer's transform.
 */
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
    // A parent without a RectTransform counts as no parent, so the bar is used; only a missing bar
    // gives nullptr, which the caller stores as it is.
    Transform* place = bar->transform().Parent();
    RectTransform* rect = place ? RectTransform::Find(place->gameObject()) : nullptr;
    return rect ? rect : bar;
}

} // namespace

void BuildScreenEffects(Transform& screenCanvas, Transform& inGame, const HeadsUpDisplay& hud,
                        const FeedbackTuning& looks) {
    GameObject& hudEffects = UIFactory::Element(inGame, "Counter Effects", UIFactory::Fill());
    Transform& overHud = hudEffects.transform();

    auto& losses = hudEffects.AddComponent<DeathNotice>();
    losses.look = looks.lossCount;
    for (Item item : AllItems) {
        const HeadsUpDisplay::ResourceCounter& counter = hud.counters[Index(item)];
        losses.counters[Index(item)] = PlaceOf(counter);
        losses.sides[Index(item)] = counter.side;
    }
    losses.Build(overHud);

    auto& coins = hudEffects.AddComponent<CoinFlight>();
    coins.look = looks.coinFlight;
    const HeadsUpDisplay::ResourceCounter& gold = hud.counters[Index(Item::Gold)];
    coins.target = PlaceOf(gold);
    coins.targetSide = gold.side;
    coins.Build(overHud);

    GameObject& screenEffects = UIFactory::Element(screenCanvas, "Screen Effects", UIFactory::Fill());
    auto& card = screenEffects.AddComponent<CardFlight>();
    card.look = looks.cardFlight;
    card.Build(screenEffects.transform());
}

} // namespace Harvest
