/*
 * Builds both upgrade screens once from tables whose entries hold member pointers, so one builder
 * serves three tools and writes the created widgets back into the right fields of ToolLevelHandler
 * or UIManager. Those two classes later fill the labels and switch the parts on and off; here the
 * widgets only get starting text and visibility. Taps travel the other way: a card calls a pick
 * method on the handler, while a buy button looks its tool up, asks it to buy and celebrates if
 * its next offer changed. A widget has to exist before its address is stored, so wiring closes the
 * build steps.
 */
#include "Scripts/Core/UpgradePanelsLayout.h"

#include "Scripts/Core/FeedbackEffects.h"
#include "Scripts/Core/UIManager.h"
#include "Scripts/Game/LevelSystem/Base/ToolLevelHandler.h"
#include "Scripts/Game/Tools/Shoe/ShoeHandler.h"
#include "Scripts/Game/Tools/Sickle/SickleHandler.h"
#include "Scripts/Game/Tools/WaterBottle/WaterBottleHandler.h"
#include "Scripts/Helpers/UI/UIFactory.h"

#include <array>
#include <string>

namespace Harvest {

using namespace Platform;
using namespace UIFactory;

namespace {

const Color White = Color::Hex(0xffffff);
const Color Ink = Color::Hex(0x3a2a1a);
const Color Cream = Color::Hex(0xfff6e0, 0.97f);
const Color Card = Color::Hex(0xffe9bf);
const Color Leaf = Color::Hex(0x49b649);
const Color Sun = Color::Hex(0xffc83d);
const Color Tomato = Color::Hex(0xe8533f);
const Color Badge = Color::Hex(0x6a4fd8);
const Color Backdrop = Color::Hex(0x102030, 0.55f);
// Copies colours defined above it. Constants at namespace scope in one file are initialised from
// top to bottom, so this array has to stay below Sun, Leaf, Tomato and Badge.
const std::array<Color, 5> ConfettiColors = {Sun, Leaf, Tomato, Badge, Color::Hex(0x2d9cdb)};

// Label texts are reserved up front, so filling a screen with a description never reaches the heap.
constexpr std::size_t TextReserve = 160;

// Returns the label by reference so that callers can store its address in a handler field. The
// reserve covers texts up to 160 characters; a longer one still works but allocates when it is
// assigned.
Text& Words(Transform& parent, const char* name, const RectPlacement& placement, const std::string& text,
            float size, Color color, TextAlignment alignment = TextAlignment::Center) {
    Text& label = Label(parent, name, placement, text, size, color);
    label.alignment = alignment;
    label.text.reserve(TextReserve);
    return label;
}

// A coin drawn beside a gold amount.
void Coin(Transform& parent, Vector2 at, float size) {
    // `at` is an offset from the middle of the parent. The coin ignores touches, so it cannot take
    // one meant for whatever it decorates.
    Image(parent, "Coin", At({0.5f, 0.5f}, at, {size, size}), Sun, "Coin").raycastTarget = false;
}

// --- tool upgrade screen ---

constexpr Vector2 CardSize{316, 820};
// Distance between neighbouring card centres: 336 minus the card width of 316 leaves a gap of 20.
// Three cards span 2 * 336 + 316 = 988, which fits the 1040 wide strip that holds them.
constexpr float CardStep = 336;

// Describes one card: its title and disc colour, the handler fields that receive its widgets, and
// the handler method a tap runs. The fields are pointers to members, so the table can be constant
// and exist before any handler does.
struct OfferLayout {
    const char* name;
    Color color;
    Ref<Platform::Button> ToolLevelHandler::*button;
    Ref<Text> ToolLevelHandler::*upgradeName;
    Ref<Text> ToolLevelHandler::*description;
    Ref<Text> ToolLevelHandler::*nextLevel;
    Ref<GameObject> ToolLevelHandler::*nextLevelBackground;
    Ref<Text> ToolLevelHandler::*maxWarning;
    Ref<Platform::Image> ToolLevelHandler::*icon;
    void (ToolLevelHandler::*pick)();
};

// The order here is the order on screen, from left to right. Each entry has to name fields and a
// pick method of the same tool, because the compiler accepts a mix-up between fields of equal
// type.
const std::array<OfferLayout, 3> OfferLayouts = {{
    {"Sickle", Color::Hex(0x8fa3b8), &ToolLevelHandler::sickleUpgradeButton,
     &ToolLevelHandler::sickleUpgradeName, &ToolLevelHandler::sickleUpgradeDescription,
     &ToolLevelHandler::sickleNextLevel, &ToolLevelHandler::sickleNextLevelBackground,
     &ToolLevelHandler::sickleMaxWarningText, &ToolLevelHandler::sickleUpgradeIcon,
     &ToolLevelHandler::UpgradeSickle},
    {"Water Bottle", Color::Hex(0x2d9cdb), &ToolLevelHandler::waterBottleUpgradeButton,
     &ToolLevelHandler::waterBottleUpgradeName, &ToolLevelHandler::waterBottleUpgradeDescription,
     &ToolLevelHandler::waterBottleNextLevel, &ToolLevelHandler::waterBottleNextLevelBackground,
     &ToolLevelHandler::waterBottleMaxWarningText, &ToolLevelHandler::waterBottleUpgradeIcon,
     &ToolLevelHandler::UpgradeWaterBottle},
    {"Shoes", Color::Hex(0xa0643c), &ToolLevelHandler::shoesUpgradeButton,
     &ToolLevelHandler::shoesUpgradeName, &ToolLevelHandler::shoesUpgradeDescription,
     &ToolLevelHandler::shoesNextLevel, &ToolLevelHandler::shoesNextLevelBackground,
     &ToolLevelHandler::shoesMaxWarningText, &ToolLevelHandler::shoesUpgradeIcon,
     &ToolLevelHandler::UpgradeShoes},
}};

// One offer: the whole card picks it; its parts never take the touch themselves.
void BuildOffer(Transform& offers, ToolLevelHandler& tools, const OfferLayout& layout, float x) {
    // Made a std::string because the object names below are joined with +, which two C string
    // pointers do not support.
    std::string name = layout.name;
    // `Platform::Image` is the component type, while plain `Image` is the factory function that
    // creates one; the same holds for Button.
    Platform::Image& card =
        Image(offers, name + " Offer", At({0.5f, 0.5f}, {x, 0}, CardSize), Card, "Rounded");
    Transform& c = card.transform();
    auto& button = card.gameObject().AddComponent<Platform::Button>();
    Ref<ToolLevelHandler> handler = &tools;
    auto pick = layout.pick;
    // The click holds a Ref and the method pointer by value, since `layout` and `tools` are only
    // references into the caller. The Ref is checked at tap time, and an empty one turns the tap
    // into no action.
    button.AddClickHandler([handler, pick] {
        if (ToolLevelHandler* found = handler.Get()) (found->*pick)();
    });

    Platform::Image& disc =
        Image(c, name + " Icon Disc", At({0.5f, 0.5f}, {0, 270}, {180, 180}), layout.color, "Circle");
    disc.raycastTarget = false;
    Platform::Image& icon =
        Image(disc.transform(), name + " Icon", At({0.5f, 0.5f}, {0, 0}, {112, 112}), White, "");
    icon.raycastTarget = false;

    Text& title = Words(c, "Name", At({0.5f, 0.5f}, {0, 140}, {300, 70}), name, 46, Ink);

    Platform::Image& levelPill =
        Image(c, "Next Level Background", At({0.5f, 0.5f}, {0, 60}, {236, 84}), Badge, "Pill");
    levelPill.raycastTarget = false;
    Words(levelPill.transform(), "Next Level Caption", At({0.5f, 0.5f}, {-58, 0}, {100, 60}), "LV", 40,
          White);
    // The "2" is only starting text; the label is handed to the handler below so that it can be
    // rewritten for the offer.
    Text& nextLevel =
        Words(levelPill.transform(), "Next Level", At({0.5f, 0.5f}, {40, 0}, {120, 76}), "2", 58, White);

    // Children are placed relative to this label, so the hint's -210 becomes -120 - 210 = -330 on
    // the card. With a height of 112 it covers -386 to -274, under the description's lower edge at
    // -255 and above the card's at -410.
    Text& description = Words(c, "Description", At({0.5f, 0.5f}, {0, -120}, {288, 270}), "", 36, Ink);
    // The pick hint goes with the description, so a tool at its highest level shows neither.
    Platform::Image& hint =
        Image(description.transform(), "Pick Hint", At({0.5f, 0.5f}, {0, -210}, {252, 112}), Leaf, "Pill");
    hint.raycastTarget = false;
    Words(hint.transform(), "Pick Label", Fill(), "PICK", 52, White);

    // Occupies nearly the same area as the description, so the two must not be visible together.
    // It starts hidden, which leaves a new card looking like an available offer.
    Text& warning = Words(c, "Max Warning", At({0.5f, 0.5f}, {0, -90}, {288, 220}), "MAX LEVEL", 54, Tomato);
    warning.gameObject().SetActive(false);

    // The member access in `layout.button` binds tighter than `.*`, so this reads as
    // tools.*(layout.button): the table picks the field, and the address of the new widget goes
    // into it.
    tools.*layout.button = &button;
    tools.*layout.upgradeName = &title;
    tools.*layout.description = &description;
    tools.*layout.nextLevel = &nextLevel;
    tools.*layout.nextLevelBackground = &levelPill.gameObject();
    tools.*layout.maxWarning = &warning;
    tools.*layout.icon = &icon;
}

// --- gold upgrade panel ---

constexpr Vector2 RowSize{940, 320};
// Distance between row centres: 350 minus the row height of 320 leaves a gap of 30. Three rows
// take 2 * 350 + 320 = 1020 of the shop sheet's 1080, so a fourth would not fit.
constexpr float RowStep = 350;

// The gold panel's counterpart of OfferLayout, with UIManager fields as targets. It carries a
// ready-made action instead of a method pointer, because the purchase goes to the tool and not to
// the object that owns the widgets.
struct RowLayout {
    const char* title;
    Ref<Platform::Button> UIManager::*button;
    Ref<Text> UIManager::*description;
    Ref<Text> UIManager::*price;
    Ref<GameObject> UIManager::*itemName;
    Ref<GameObject> UIManager::*maxLevelText;
    Ref<GameObject> UIManager::*priceBackground;
    /// nullptr for the sickle, which is never locked.
    Ref<GameObject> UIManager::*shouldBeUnlockedText;
    /// Says which tool to unlock, as the row hides the tool's name while locked.
    const char* lockedText;
    Action buy;
};

// The buy control: the tool buys, and a purchase shines on the farmer and throws the confetti.
template <typename Tool> Action BuyFrom(Tool* (*find)()) {
    // Only the finder function is captured, so the tool is looked up on every tap and need not
    // exist while the panel is being built. If the finder returns null, the tap does nothing.
    return [find] {
        Tool* tool = find();
        if (!tool) return;
        // Has to be read before the unlock call, as it is the only record of what was on offer.
        const auto* offered = tool->GetNextSpecialUpgrade();
        tool->UnlockSpecialUpgrade();
        // Success is judged by comparing pointers. If A was offered and A is still next, nothing
        // was bought; if B or null is next, A was bought, so the last purchase counts too. This
        // relies on successive upgrades being distinct objects. A null offer means there was
        // nothing to buy, and no effect plays.
        if (!offered || tool->GetNextSpecialUpgrade() == offered) return;
        FeedbackEffects::Play(Feedback::Purchase, tool->transform().Position());
        if (UIManager* ui = UIManager::I.Get())
            if (ConfettiBurst* confetti = ui->goldUpgradeConfetti.Get()) confetti->Play();
    };
}

// Texts sit in a left column centred at -140 and 600 wide, so they end at 160; the buy button, 260
// wide around 320, starts at 190. The name, description, all-bought and locked texts share that
// column, so the row depends on the manager showing just the parts that fit its state.
void BuildRow(Transform& shop, UIManager& ui, const RowLayout& layout, float y) {
    std::string title = layout.title;
    Platform::Image& row = Image(shop, title + " Row", At({0.5f, 0.5f}, {0, y}, RowSize), Card, "Rounded");
    row.raycastTarget = false;
    Transform& r = row.transform();

    Text& name =
        Words(r, "Item Name", At({0.5f, 0.5f}, {-140, 100}, {600, 76}), title, 54, Ink, TextAlignment::Left);
    Text& description =
        Words(r, "Description", At({0.5f, 0.5f}, {-140, 6}, {600, 110}), "", 40, Ink, TextAlignment::Left);
    Platform::Image& priceBackground =
        Image(r, "Price Background", At({0.5f, 0.5f}, {-290, -100}, {300, 88}), Backdrop, "Pill");
    priceBackground.raycastTarget = false;
    Coin(priceBackground.transform(), {-100, 0}, 64);
    Text& price =
        Words(priceBackground.transform(), "Price", At({0.5f, 0.5f}, {34, 0}, {200, 78}), "0", 54, White);
    // Starts hidden, as does the locked text below, so an unfilled row has the look of an
    // available one.
    Text& allBought =
        Words(r, "Max Level Text", At({0.5f, 0.5f}, {-140, 0}, {600, 120}), "ALL BOUGHT!", 60, Leaf);
    allBought.gameObject().SetActive(false);

    Platform::Button& buy =
        Button(r, "Buy", At({0.5f, 0.5f}, {320, -30}, {260, 160}), "BUY", Leaf, layout.buy);
    // Dimmed while the gold does not cover the price; the manager sets the alpha with the switch.
    buy.gameObject().AddComponent<CanvasGroup>();

    ui.*layout.button = &buy;
    ui.*layout.description = &description;
    ui.*layout.price = &price;
    ui.*layout.itemName = &name.gameObject();
    ui.*layout.maxLevelText = &allBought.gameObject();
    ui.*layout.priceBackground = &priceBackground.gameObject();
    // Dereferencing a null member pointer is undefined behaviour, so the sickle row skips this
    // block. Its null entry means that no locked text is created and no field is written.
    if (layout.shouldBeUnlockedText) {
        Text& locked = Words(r, "Should Be Unlocked Text", At({0.5f, 0.5f}, {-140, 0}, {600, 180}),
                             layout.lockedText, 46, Ink);
        locked.gameObject().SetActive(false);
        ui.*layout.shouldBeUnlockedText = &locked.gameObject();
    }
}

} // namespace

ToolLevelHandler& BuildToolUpgradePanel(CanvasGroup& panel, const UpgradeScreensTuning& tuning) {
    Transform& screen = panel.transform();
    // Added before the cards are built, because BuildOffer writes the widgets into its fields and
    // binds the clicks to it.
    auto& tools = panel.gameObject().AddComponent<ToolLevelHandler>();
    tools.goldLowerLimit = tuning.goldLowerLimit;
    tools.goldUpperLimit = tuning.goldUpperLimit;

    Words(screen, "Pick One", At({0.5f, 1}, {0, -440}, {1000, 80}), "Pick one upgrade", 56, White);
    Transform& offers = Element(screen, "Offers", At({0.5f, 0.5f}, {0, -40}, {1040, CardSize.y})).transform();
    // Centres the cards on the strip: indices 0, 1 and 2 give x = -336, 0 and 336. The cast comes
    // before the subtraction, since 0 - 1 in the unsigned index type would wrap to a huge number.
    for (std::size_t i = 0; i < OfferLayouts.size(); ++i)
        BuildOffer(offers, tools, OfferLayouts[i], CardStep * (static_cast<float>(i) - 1.f));

    // The reward that comes with any pick.
    Platform::Image& reward = Image(screen, "Reward", At({0.5f, 0}, {0, 390}, {540, 130}), Backdrop, "Pill");
    reward.raycastTarget = false;
    Words(reward.transform(), "Reward Caption", At({0.5f, 0.5f}, {-150, 0}, {200, 70}), "BONUS", 44, Sun);
    Coin(reward.transform(), {-20, 0}, 84);
    tools.goldText =
        &Words(reward.transform(), "Reward Gold", At({0.5f, 0.5f}, {130, 0}, {220, 100}), "0", 72, White);

    // The handler is looked up when the button is tapped, so the lambda captures nothing and a
    // missing handler makes the tap a no-op.
    Platform::Button& close =
        Button(screen, "Close", At({0.5f, 0}, {0, 200}, {560, 150}), "CLOSE", Tomato, [] {
            if (ToolLevelHandler* handler = ToolLevelHandler::I.Get()) handler->CloseUpgradeCanvas();
        });
    // The handler gets the reference even though the button is inactive, so it can still reach it
    // to show it.
    close.gameObject().SetActive(false);
    tools.closeButton = &close;
    return tools;
}

void BuildGoldUpgradePanel(CanvasGroup& panel, UIManager& ui, const UpgradeScreensTuning& tuning) {
    Transform& screen = panel.transform();
    Platform::Image& held =
        Image(screen, "Gold Held", At({0.5f, 1}, {0, -470}, {380, 120}), Backdrop, "Pill");
    held.raycastTarget = false;
    Coin(held.transform(), {-110, 0}, 84);
    // The manager rewrites this "0" through SetUpgradeMenuGoldCount.
    ui.goldCount =
        &Words(held.transform(), "Gold Count", At({0.5f, 0.5f}, {40, 0}, {240, 100}), "0", 70, White);

    Platform::Image& shop =
        Image(screen, "Shop", At({0.5f, 0.5f}, {0, -120}, {1000, 1080}), Cream, "Rounded");
    // The sheet takes touches itself, unlike the rows and pills on it, so a tap that misses a buy
    // button ends here instead of reaching something behind the panel.
    shop.raycastTarget = true;
    // Needed only during the build, hence local. The tool type is spelled out for BuyFrom because
    // it cannot be deduced from a lambda; once it is given, the captureless lambda converts to the
    // plain function pointer expected.
    const std::array<RowLayout, 3> rows = {{
        {"SICKLE", &UIManager::sickleUpgradeButton, &UIManager::sickleUpgradeDescription,
         &UIManager::sickleUpgradePrice, &UIManager::sickleItemName, &UIManager::sickleMaxLevelText,
         &UIManager::sicklePriceBackground, nullptr, "",
         BuyFrom<SickleHandler>([]() -> SickleHandler* { return SickleHandler::Instance(); })},
        {"WATER BOTTLE", &UIManager::waterBottleUpgradeButton, &UIManager::waterBottleUpgradeDescription,
         &UIManager::waterBottleUpgradePrice, &UIManager::waterBottleItemName,
         &UIManager::waterBottleMaxLevelText, &UIManager::waterBottlePriceBackground,
         &UIManager::waterBottleShouldBeUnlockedText, "Pick the water bottle on a level-up to unlock it",
         BuyFrom<WaterBottleHandler>([]() -> WaterBottleHandler* { return WaterBottleHandler::Instance(); })},
        {"SHOES", &UIManager::shoeUpgradeButton, &UIManager::shoeUpgradeDescription,
         &UIManager::shoeUpgradePrice, &UIManager::shoeItemName, &UIManager::shoeMaxLevelText,
         &UIManager::shoePriceBackground, &UIManager::shoeShouldBeUnlockedText,
         "Pick the shoes on a level-up to unlock them",
         BuyFrom<ShoeHandler>([]() -> ShoeHandler* { return ShoeHandler::I.Get(); })},
    }};
    // Runs from top to bottom, as y grows upwards: indices 0, 1 and 2 give 350, 0 and -350, which
    // puts the sickle first.
    for (std::size_t i = 0; i < rows.size(); ++i)
        BuildRow(shop.transform(), ui, rows[i], RowStep * (1.f - static_cast<float>(i)));

    // Thrown up from the middle of the panel, over the rows.
    ui.goldUpgradeConfetti = &ConfettiBurst::Create(screen, tuning.confetti, ConfettiColors);
}

} // namespace Harvest
