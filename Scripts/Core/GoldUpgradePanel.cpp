/*
 * Fills the gold upgrade panel from two sources: the gold count last passed to TellGold and the
 * offer the shop returns for a tool. ShowRow fetches that offer once and passes it to
 * ShowBuyButton, so a row and its button agree on one state. Nothing here redraws by itself: after
 * the gold changes or a purchase goes through, ShowGold and ShowRow have to be called again.
 * Widgets that are not set are skipped.
 */
#include "Scripts/Core/GoldUpgradePanel.h"

#include "Scripts/Core/UpgradeScreensLook.h"

#include <charconv>
#include <string_view>

namespace Harvest {

using namespace Platform;

namespace {

void SetShown(const Ref<GameObject>& object, bool shown) {
    if (GameObject* found = object.Get()) found->SetActive(shown);
}

constexpr std::string_view NeedText = "need ", LockedText = "LOCKED";

// Written in place after a prefix: a short number never reaches the heap.
void WriteNumber(Text& label, long long value, std::string_view prefix = {}) {
    // The longest 64-bit value takes 20 characters with its sign, so the conversion always fits.
    char digits[24];
    char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    label.text.assign(prefix);
    label.text.append(digits, end);
}

} // namespace

void GoldUpgradePanel::ShowGold() {
    if (Text* label = goldCount.Get()) WriteNumber(*label, _gold);
}

void GoldUpgradePanel::ShowRow(ShopTool tool) {
    const UpgradeRow& row = Row(tool);
    // Without a shop nothing is for sale.
    const ToolOffer offer = shop ? shop->Offer(tool) : ToolOffer{};
    const bool available = offer.state == ToolOffer::State::Available;
    SetShown(row.itemName, available);
    SetShown(row.priceBackground, available);
    if (Text* label = row.description.Get()) {
        label->gameObject().SetActive(available);
        if (available && offer.description) label->text = *offer.description;
    }
    if (Text* label = row.price.Get()) {
        label->gameObject().SetActive(available);
        if (available) WriteNumber(*label, offer.price);
    }
    SetShown(row.shouldBeUnlockedText, offer.state == ToolOffer::State::Locked);
    SetShown(row.maxLevelText, offer.state == ToolOffer::State::AllBought);
    ShowBuyButton(row, offer);
}

void GoldUpgradePanel::ShowBuyButton(const UpgradeRow& row, const ToolOffer& offer) const {
    const bool available = offer.state == ToolOffer::State::Available;
    // Gold equal to the price is enough: at a price of 100, holding 100 enables the button, while
    // holding 60 leaves it disabled and reading "need 40".
    const bool affordable = available && _gold >= offer.price;
    if (Button* button = row.button.Get()) {
        button->interactable = affordable;
        // A locked tool keeps its button, disabled and reading "LOCKED"; only a tool with
        // everything bought loses it.
        button->gameObject().SetActive(offer.state != ToolOffer::State::AllBought);
    }
    if (Image* face = row.buttonFace.Get())
        face->SetColor(affordable ? UpgradeScreensLook::Leaf : UpgradeScreensLook::LockedFace);
    SetShown(row.buyLabel, affordable);
    SetShown(row.lockedLook, !affordable);
    if (Text* missing = row.missingText.Get()) {
        // The gold still short of the price; 64 bits, as a price near the top of the range minus a
        // negative count would not fit an int.
        if (available)
            WriteNumber(*missing, static_cast<long long>(offer.price) - _gold, NeedText);
        else
            missing->text.assign(LockedText);
    }
}

void GoldUpgradePanel::Buy(ShopTool tool) {
    // A refused purchase ends here without confetti.
    if (!shop || !shop->Buy(tool)) return;
    if (ConfettiBurst* confetti = goldUpgradeConfetti.Get()) confetti->Play();
}

} // namespace Harvest
