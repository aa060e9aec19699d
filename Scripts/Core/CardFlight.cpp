/*
 * Plays a short screen animation in which a copy of a picked card swells in place and then flies
 * along an arc to a world point. Build makes one hidden card whose parts all hang under a single
 * root image, so position, scale and visibility are set on the root alone. Launch hands over to
 * Fly, which copies the look and both end points and sets the flying flag. Update then advances
 * one shared age through the swell and the flight, until Land hides the card again for reuse.
 * Build has to run first, as Fly and Update give up without the card.
 */
#include "Scripts/Core/CardFlight.h"

#include "Platform/Core/Engine.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Render/Screen.h"
#include "Scripts/Core/ScreenFlight.h"
#include "Scripts/Helpers/UI/UIFactory.h"

#include <algorithm>

namespace Harvest {

using namespace Platform;
using namespace UIFactory;

namespace {

// Room for a tool's icon sprite and name, so copying them never reaches the heap.
constexpr std::size_t NameReserve = 48;

// Leaves `to` as it is when either side is missing. Alpha is copied along with the colour, so a
// part faded by an earlier flight takes its source's opacity again.
template <typename T> void CopyColor(T* to, const Graphic* from) {
    if (to && from) to->SetColor(from->GetColor());
}

void SetAlpha(Graphic* graphic, float alpha) {
    if (!graphic) return;
    Color color = graphic->GetColor();
    color.a = alpha;
    graphic->SetColor(color);
}

} // namespace

void CardFlight::Build(Transform& layer) {
    // Plain Image means the UIFactory function here, so the type is written with its namespace.
    Platform::Image& back =
        Image(layer, "Flying Card", At({0.5f, 0.5f}, {0, 0}, {316, 820}), Color::Hex(0xffe9bf), "Rounded");
    // The card is drawn above the screens, so neither it nor its parts may take touches meant for
    // what lies below.
    back.raycastTarget = false;
    Platform::Image& round = Image(back.transform(), "Flying Card Disc",
                                   At({0.5f, 0.5f}, {0, 270}, {180, 180}), Color::Hex(0x8fa3b8), "Circle");
    round.raycastTarget = false;
    Platform::Image& picture = Image(round.transform(), "Flying Card Icon",
                                     At({0.5f, 0.5f}, {0, 0}, {112, 112}), Color::Hex(0xffffff), "");
    picture.raycastTarget = false;
    picture.sprite.reserve(NameReserve);
    Text& label = Label(back.transform(), "Flying Card Name", At({0.5f, 0.5f}, {0, 140}, {300, 70}), "", 46,
                        Color::Hex(0x3a2a1a));
    label.raycastTarget = false;
    label.text.reserve(NameReserve);
    Platform::Image& pill = Image(back.transform(), "Flying Card Level Background",
                                  At({0.5f, 0.5f}, {0, 60}, {236, 84}), Color::Hex(0x6a4fd8), "Pill");
    pill.raycastTarget = false;
    Text& caption = Label(pill.transform(), "Flying Card Level Caption",
                          At({0.5f, 0.5f}, {-58, 0}, {100, 60}), "LV", 40, Color::Hex(0xffffff));
    caption.raycastTarget = false;
    Text& number = Label(pill.transform(), "Flying Card Level", At({0.5f, 0.5f}, {40, 0}, {120, 76}), "", 58,
                         Color::Hex(0xffffff));
    number.raycastTarget = false;
    number.text.reserve(NameReserve);
    back.gameObject().SetActive(false);
    levelPill = &pill;
    levelCaption = &caption;
    level = &number;
    card = &back;
    disc = &round;
    icon = &picture;
    name = &label;
}

void CardFlight::Launch(const Picked& picked, Vector3 toWorld) {
    if (CardFlight* flight = I.Get()) flight->Fly(picked, toWorld);
}

void CardFlight::Fly(const Picked& picked, Vector3 toWorld) {
    Platform::Image* back = card.Get();
    // Returning before any state changes lets a flight already under way carry on undisturbed.
    if (!back || !picked.card) return;
    const RectTransform* source = RectTransform::Find(picked.card->gameObject());
    if (!source) return;
    RectTransform::Of(back->gameObject()).SetSizeDelta(source->Size());
    CopyColor(back, picked.card);
    CopyColor(disc.Get(), picked.disc);
    CopyColor(icon.Get(), picked.icon);
    if (Platform::Image* picture = icon.Get()) picture->sprite.assign(picked.icon ? picked.icon->sprite : "");
    if (Text* label = name.Get()) {
        CopyColor(label, picked.name);
        label->text.assign(picked.name ? picked.name->text : "");
    }
    if (Platform::Image* pill = levelPill.Get()) {
        // Picked has no field for the pill, so it is reached as the parent of the level text.
        const Transform* pickedPill = picked.nextLevel ? picked.nextLevel->transform().Parent() : nullptr;
        CopyColor(pill, pickedPill ? pickedPill->gameObject().GetComponent<Platform::Image>() : nullptr);
        // Without a next level the pill is hidden, and the caption and number go with it as its
        // children.
        pill->gameObject().SetActive(picked.nextLevel != nullptr);
    }
    if (Text* number = level.Get()) number->text.assign(picked.nextLevel ? picked.nextLevel->text : "");
    // Both ends are fixed here in screen coordinates, so the flight doesn't follow a farmer or
    // camera that moves later. On a screen 1000 high, the fallback end is at y 1200, straight
    // above the start.
    _from = ScreenFlight::CentreOf(*source);
    // Off the camera the card leaves upward off the screen instead.
    _to = ScreenFlight::ScreenPointOf(toWorld).value_or(
        Vector3{_from.x, static_cast<float>(Screen::Height()) * 1.2f, 0});
    // Starting again from age 0 is what lets a new pick take over a flight still on its way.
    _age = 0;
    _flying = true;
    back->gameObject().SetActive(true);
    back->transform().SetPosition(_from);
    // The last flight may have left the card shrunk.
    back->transform().SetLocalScale(Vector3{1});
}

void CardFlight::Update() {
    if (!_flying) return;
    Platform::Image* back = card.Get();
    // If the card is gone, the flag is cleared so that later frames stop at the first check.
    if (!back) {
        _flying = false;
        return;
    }
    _age += Time::DeltaTime();
    Transform& t = back->transform();
    // With a popTime of 0 this branch is never entered, so the division inside it is never by
    // zero.
    if (_age < look.popTime) {
        // The pop: a quick swell where the card stands.
        const float share = ScreenFlight::EaseInOut(_age / look.popTime);
        t.SetLocalScale(Vector3{1.f + (look.popScale - 1.f) * share});
        return;
    }
    const float share = (_age - look.popTime) / look.time;
    // Written as a negation so that a NaN share, from a flight time of 0, also lands the card.
    if (!(share < 1)) {
        Land();
        return;
    }
    const float eased = ScreenFlight::EaseInOut(share);
    const float lift = look.lift * ScreenFlight::PixelsPerUnit(transform());
    t.SetPosition(ScreenFlight::ArcPoint(_from, _to, eased, lift));
    // Starts from popScale, where the swell ended, so the size doesn't jump. With popScale 1.2 and
    // endScale 0.2, an eased share of 0.5 gives 0.7.
    t.SetLocalScale(Vector3{look.popScale + (look.endScale - look.popScale) * eased});
    // Fades over the last third, as it reaches the farmer.
    const float alpha = std::clamp(3.f * (1.f - share), 0.f, 1.f);
    // The root's alpha isn't relied on to reach its children, so each graphic is set by itself. A
    // share of 0.5 gives 1.5, clamped to 1, and a share of 0.8 gives 0.6.
    SetAlpha(back, alpha);
    SetAlpha(disc.Get(), alpha);
    SetAlpha(icon.Get(), alpha);
    SetAlpha(name.Get(), alpha);
    SetAlpha(levelPill.Get(), alpha);
    SetAlpha(levelCaption.Get(), alpha);
    SetAlpha(level.Get(), alpha);
}

void CardFlight::Land() {
    _flying = false;
    if (Platform::Image* back = card.Get()) back->gameObject().SetActive(false);
}

} // namespace Harvest
