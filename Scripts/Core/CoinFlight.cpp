/*
 * Animates coins from a point on the screen to a landing place, using a pool that Build fills
 * once. Launch turns a world point into a screen point and Send gives it to a pool entry,
 * restarting a busy one if none is idle. Update ages the flying entries and hides each coin whose
 * time is up, which frees its entry for the next Send.
 */
#include "Scripts/Core/CoinFlight.h"

#include "Platform/Core/Engine.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Render/Screen.h"
#include "Scripts/Core/ScreenFlight.h"
#include "Scripts/Helpers/UI/UIFactory.h"

#include <algorithm>
#include <cmath>

namespace Harvest {

using namespace Platform;

// The pool size is read only here, so changing look.coins later has no effect. It must not be
// negative, since the cast would turn it into a huge count.
void CoinFlight::Build(Transform& layer) {
    _flights.assign(static_cast<std::size_t>(look.coins), {});
    for (Flight& flight : _flights) {
        Image& coin =
            UIFactory::Image(layer, "Flying Coin", UIFactory::At({0.5f, 0.5f}, {0, 0}, Vector2{look.size}),
                             Color::Hex(0xffc83d), "Coin");
        coin.raycastTarget = false;
        coin.gameObject().SetActive(false);
        flight.coin = &coin;
    }
}

void CoinFlight::Launch(Vector3 worldFrom) {
    CoinFlight* flight = I.Get();
    if (!flight) return;
    if (auto from = ScreenFlight::ScreenPointOf(worldFrom)) flight->Send(*from);
}

// Takes the first idle entry, or else the one with the greatest age: ages 0.1, 0.5 and 0.3 pick
// the second. As all coins share one flight time, the oldest is also the nearest to landing. An
// empty pool sends nothing.
void CoinFlight::Send(Vector3 screenFrom) {
    Flight* chosen = nullptr;
    for (Flight& flight : _flights) {
        if (!flight.flying) {
            chosen = &flight;
            break;
        }
        if (!chosen || flight.age > chosen->age) chosen = &flight;
    }
    if (!chosen) return;
    Image* coin = chosen->coin.Get();
    if (!coin) return;
    chosen->from = screenFrom;
    chosen->age = 0;
    chosen->flying = true;
    coin->gameObject().SetActive(true);
    coin->transform().SetPosition(screenFrom);
}

int CoinFlight::Flying() const {
    int flying = 0;
    for (const Flight& flight : _flights)
        if (flight.flying) ++flying;
    return flying;
}

Vector3 CoinFlight::Landing() const {
    if (const RectTransform* place = target.Get()) {
        // With a centre at x 500, half sizes 100 and 30 and side +1, the coin lands at x 430. A
        // box taller than wide gives its centre.
        const ScreenFlight::ScreenBox box = ScreenFlight::BoxOf(*place);
        // The counter's coin sits in the round end on the screen's edge side.
        return box.centre - Vector3{targetSide * std::max(box.halfSize.x - box.halfSize.y, 0.f), 0, 0};
    }
    const float size = look.size * ScreenFlight::PixelsPerUnit(transform());
    return Vector3{size, static_cast<float>(Screen::Height()) - size, 0};
}

void CoinFlight::Update() {
    const float step = Time::DeltaTime();
    // Worked out anew each frame, so coins in the air follow a counter that is still sliding in.
    const Vector3 landing = Landing();
    const float lift = look.lift * ScreenFlight::PixelsPerUnit(transform());
    for (Flight& flight : _flights) {
        if (!flight.flying) continue;
        Image* coin = flight.coin.Get();
        flight.age += step;
        const float t = flight.age / look.time;
        // A coin that no longer exists also ends its flight, and the negated test catches a NaN
        // from a flight time of 0.
        if (!coin || !(t < 1)) {
            flight.flying = false;
            if (coin) coin->gameObject().SetActive(false);
            continue;
        }
        coin->transform().SetPosition(
            ScreenFlight::ArcPoint(flight.from, landing, ScreenFlight::EaseInOut(t), lift));
        // A little swell in mid-flight, so the coin reads as thrown toward the player.
        coin->transform().SetLocalScale(Vector3{1.f + 0.35f * std::sin(t * 3.14159265f)});
    }
}

} // namespace Harvest
