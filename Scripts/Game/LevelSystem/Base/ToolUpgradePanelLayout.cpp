/*
 * Builds three equal cards from one table and hands references to their parts to the
 * ToolLevelHandler it adds to the panel. The handler has to exist first, because the cards, the
 * reward and the close control all store their references in it. From then on the handler rewrites
 * names, levels, descriptions, icons and gold at each opening, so the values given to those here
 * are placeholders. Taps go the other way: a card calls its own pick method on the handler, and
 * the close control calls CloseUpgradeCanvas.
 */
#include "Scripts/Game/LevelSystem/Base/ToolUpgradePanelLayout.h"

#include "Scripts/Core/UpgradeScreensLook.h"
#include "Scripts/Game/LevelSystem/Base/ToolLevelHandler.h"
#include "Scripts/Helpers/UI/UIFactory.h"

#include <array>
#include <string>

namespace Harvest {

using namespace Platform;
using namespace UIFactory;
using namespace UpgradeScreensLook;

namespace {

// The step leaves 336 - 316 = 20 units between cards. Three cards take 2 * 336 + 316 = 988 units,
// which fits the row of 1040; a wider card or step has to keep to that.
constexpr Vector2 CardSize{316, 820};
constexpr float CardStep = 336;

// Member pointers let one BuildOffer serve all three tools. `name` only names the objects and
// fills the title until the tool's own name replaces it.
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

// Each row must stay with one tool: if its fields and its pick belonged to different tools, the
// card would show one offer and raise another.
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
    std::string name = layout.name;
    Platform::Image& card =
        Image(offers, name + " Offer", At({0.5f, 0.5f}, {x, 0}, CardSize), Card, "Rounded");
    Transform& c = card.transform();
    auto& button = card.gameObject().AddComponent<Platform::Button>();
    // The click handler outlives this call, so it keeps a Ref and its own copy of the member
    // pointer; a tap after the handler is gone does nothing.
    Ref<ToolLevelHandler> handler = &tools;
    auto pick = layout.pick;
    button.AddClickHandler([handler, pick] {
        if (ToolLevelHandler* found = handler.Get()) (found->*pick)();
    });

    Platform::Image& disc =
        Image(c, name + " Icon Disc", At({0.5f, 0.5f}, {0, 270}, {180, 180}), layout.color, "Circle");
    disc.raycastTarget = false;
    // The icon must stay a direct child of the disc: ToolLevelHandler::FlyCard finds the disc as
    // the icon's parent.
    Platform::Image& icon =
        Image(disc.transform(), name + " Icon", At({0.5f, 0.5f}, {0, 0}, {112, 112}), White, "");
    icon.raycastTarget = false;

    // Names and descriptions come from the tuning: a long one shrinks to stay on its card.
    Text& title = Words(c, "Name", At({0.5f, 0.5f}, {0, 140}, {300, 70}), name, 46, Ink);
    title.bestFit = true;

    Platform::Image& levelPill =
        Image(c, "Next Level Background", At({0.5f, 0.5f}, {0, 60}, {236, 84}), Badge, "Pill");
    levelPill.raycastTarget = false;
    Words(levelPill.transform(), "Next Level Caption", At({0.5f, 0.5f}, {-58, 0}, {100, 60}), "LV", 40,
          White);
    Text& nextLevel =
        Words(levelPill.transform(), "Next Level", At({0.5f, 0.5f}, {40, 0}, {120, 76}), "2", 58, White);

    // The text box reaches from 15 down to -255 on the card. The hint below, placed relative to
    // it, is centred at -120 - 210 = -330 and ends at -386, still above the card's lower edge at
    // -410.
    Text& description = Words(c, "Description", At({0.5f, 0.5f}, {0, -120}, {288, 270}), "", 36, Ink);
    description.bestFit = true;
    // The pick hint goes with the description, so a tool at its highest level shows neither.
    Platform::Image& hint =
        Image(description.transform(), "Pick Hint", At({0.5f, 0.5f}, {0, -210}, {252, 112}), Leaf, "Pill");
    hint.raycastTarget = false;
    Words(hint.transform(), "Pick Label", Fill(), "PICK", 52, White);

    // Shares the description's space, which works because SetOffer hides the description whenever
    // it shows the warning.
    Text& warning = Words(c, "Max Warning", At({0.5f, 0.5f}, {0, -90}, {288, 220}), "MAX LEVEL", 54, Tomato);
    warning.gameObject().SetActive(false);

    // The handler skips references that are not set, so a part forgotten here raises no error: it
    // just keeps its placeholder and is never switched on or off.
    tools.*layout.button = &button;
    tools.*layout.upgradeName = &title;
    tools.*layout.description = &description;
    tools.*layout.nextLevel = &nextLevel;
    tools.*layout.nextLevelBackground = &levelPill.gameObject();
    tools.*layout.maxWarning = &warning;
    tools.*layout.icon = &icon;
}

} // namespace

ToolLevelHandler& BuildToolUpgradePanel(CanvasGroup& panel, const UpgradeScreensTuning& tuning) {
    Transform& screen = panel.transform();
    auto& tools = panel.gameObject().AddComponent<ToolLevelHandler>();
    tools.goldLowerLimit = tuning.goldLowerLimit;
    tools.goldUpperLimit = tuning.goldUpperLimit;

    Words(screen, "Pick One", At({0.5f, 1}, {0, -440}, {1000, 80}), "Pick one upgrade", 56, White);
    Transform& offers = Element(screen, "Offers", At({0.5f, 0.5f}, {0, -40}, {1040, CardSize.y})).transform();
    // Centres the row on the middle card: indices 0, 1 and 2 give x = -336, 0 and 336.
    for (std::size_t i = 0; i < OfferLayouts.size(); ++i)
        BuildOffer(offers, tools, OfferLayouts[i], CardStep * (static_cast<float>(i) - 1.f));

    // The reward that comes with any pick.
    Platform::Image& reward = Image(screen, "Reward", At({0.5f, 0}, {0, 390}, {540, 130}), Backdrop, "Pill");
    reward.raycastTarget = false;
    Words(reward.transform(), "Reward Caption", At({0.5f, 0.5f}, {-150, 0}, {200, 70}), "BONUS", 44, Sun);
    Coin(reward.transform(), {-20, 0}, 84);
    tools.goldText =
        &Words(reward.transform(), "Reward Gold", At({0.5f, 0.5f}, {130, 0}, {220, 100}), "0", 72, White);

    Platform::Button& close =
        Button(screen, "Close", At({0.5f, 0}, {0, 200}, {560, 150}), "CLOSE", Tomato, [] {
            if (ToolLevelHandler* handler = ToolLevelHandler::I.Get()) handler->CloseUpgradeCanvas();
        });
    // HandleCloseButtonStatus only ever shows this control, so it has to start hidden; otherwise
    // the player could leave without a pick while tools can still rise.
    close.gameObject().SetActive(false);
    tools.closeButton = &close;
    return tools;
}

} // namespace Harvest
