#include "Scripts/Core/GoldUpgradePanel.h"

#include "Platform/UI/CanvasGroup.h"

#include <charconv>

namespace Harvest {

using namespace Platform;

namespace {

void SetShown(const Ref<GameObject>& object, bool shown) {
    if (GameObject* found = object.Get()) found->SetActive(shown);
}

// Written in place: a short number never reaches the heap.
void WriteNumber(Text& label, long long value) {
    char digits[24];
    char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    label.text.assign(digits, end);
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
    if (Button* button = row.button.Get()) {
        button->interactable = available && _gold >= offer.price;
        if (CanvasGroup* look = button->GetComponent<CanvasGroup>())
            look->SetAlpha(button->interactable ? 1.f : 0.4f);
    }
}

void GoldUpgradePanel::Buy(ShopTool tool) {
    if (!shop || !shop->Buy(tool)) return;
    if (ConfettiBurst* confetti = goldUpgradeConfetti.Get()) confetti->Play();
}

} // namespace Harvest
