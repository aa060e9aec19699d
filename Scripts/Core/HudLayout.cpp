#include "Scripts/Core/HudLayout.h"

#include "Platform/UI/Slider.h"
#include "Scripts/Core/HeadsUpDisplay.h"
#include "Scripts/Helpers/UI/ItemIcons.h"
#include "Scripts/Helpers/UI/UIFactory.h"

#include <string>

namespace Harvest {

using namespace Platform;
using namespace UIFactory;

namespace {

const Color White = Color::Hex(0xffffff);
const Color Backdrop = Color::Hex(0x102030, 0.55f);
const Color BadgeColor = Color::Hex(0x6a4fd8);

// Counter bars, in canvas reference units.
constexpr Vector2 BarSize{300, 104};
// Centre of a bar from its screen edge, and the heights of the rows below the experience bar.
constexpr float BarInset = 190;
constexpr float FirstRow = -370, RowStep = -120;
constexpr Vector2 IconSize{88, 88};
// The top band reaches from the screen's top edge to just below the level badge (centred 235 down,
// 124 tall), the lowest of the level counter, the buttons and the experience bar.
constexpr float TopBandHeight = 235 + 124 / 2.f + 13;

// One item's counter: where it sits.
struct CounterLayout {
    Item item;
    /// +1 down the left edge, -1 down the right edge (icon on the outer side).
    float side;
    int row;
};

// The counters fill the left edge from the top, then the right: the left holds the larger half.
CounterLayout PlaceCounter(Item item) {
    constexpr int LeftRows = static_cast<int>(ItemCount + 1) / 2;
    const int i = static_cast<int>(Index(item));
    return i < LeftRows ? CounterLayout{item, 1, i} : CounterLayout{item, -1, i - LeftRows};
}

Platform::Image& Shape(Transform& parent, const std::string& name, const RectPlacement& placement,
                       Color color, const char* sprite) {
    Platform::Image& image = UIFactory::Image(parent, name, placement, color, sprite);
    // The display only shows; touches go through to the joystick.
    image.raycastTarget = false;
    return image;
}

void BuildCounter(Transform& inGame, HeadsUpDisplay& hud, const CounterLayout& layout) {
    std::string name(NameOf(layout.item));
    float y = FirstRow + RowStep * static_cast<float>(layout.row);
    RectPlacement slot =
        layout.side > 0 ? At({0, 1}, {BarInset, y}, BarSize) : At({1, 1}, {-BarInset, y}, BarSize);
    Transform& slotTransform = Element(inGame, name + " Slot", slot).transform();
    GameObject& bar = Element(slotTransform, name + " Bar", Fill());
    bar.transform().SetLocalPosition({layout.side * hud.tuning.holderHidePosition, 0, 0});
    GameObject& holder = Element(bar.transform(), name + " Holder", Fill());

    Platform::Image& background = Shape(holder.transform(), name + " Background", Fill(), Backdrop, "Pill");
    float iconX = -layout.side * (BarSize.x / 2 - IconSize.x / 2 - 10);
    ItemIcons::Build(holder.transform(), name + " Icon", layout.item, At({0.5f, 0.5f}, {iconX, 0}, IconSize));
    Text& count = Label(holder.transform(), name + " Count",
                        At({0.5f, 0.5f}, {layout.side * 44, 0}, {190, 90}), "0", 60, White);

    hud.counters[Index(layout.item)] = {&count, &RectTransform::Of(holder), &background,
                                        &RectTransform::Of(bar), layout.side};
}

// The experience bar with the player's level in a round badge at its left end.
void BuildExperienceBar(Transform& inGame, HeadsUpDisplay& hud, const HudTuning& tuning) {
    Platform::Image& bar =
        Shape(inGame, "Experience Bar", At({0.5f, 1}, {50, -235}, {540, 52}), Backdrop, "Pill");
    RectPlacement inset = Fill();
    inset.sizeDelta = {-12, -12};
    GameObject& fillArea = Element(bar.transform(), "Fill Area", inset);
    Platform::Image& fill = Shape(fillArea.transform(), "Fill", Fill(), tuning.originalBarColor, "Pill");
    auto& slider = bar.gameObject().AddComponent<Slider>();
    slider.fillRect = &RectTransform::Of(fill.gameObject());
    slider.minValue = 0;
    slider.maxValue = 1;
    slider.SetValue(0);

    Platform::Image& badge =
        Shape(inGame, "Level Badge", At({0.5f, 1}, {-290, -235}, {124, 124}), BadgeColor, "Circle");
    Shape(badge.transform(), "Badge Rim", Fill(), White, "Ring");
    hud.levelText = &Label(badge.transform(), "Player Level", Fill(), "1", 60, White);
    hud.expBar = &slider;
    hud.fillImage = &fill;
}

} // namespace

void BuildHud(Transform& inGame, HeadsUpDisplay& hud, const HudTuning& tuning) {
    hud.tuning = tuning;

    BuildExperienceBar(inGame, hud, tuning);
    // Across the whole width, from the top edge down.
    const RectPlacement band{{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, TopBandHeight}};
    hud.topBand = &RectTransform::Of(Element(inGame, "Top Band", band));

    for (Item item : AllItems)
        BuildCounter(inGame, hud, PlaceCounter(item));
}

} // namespace Harvest
