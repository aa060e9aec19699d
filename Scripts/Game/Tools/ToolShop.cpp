/*
 * Turns a shop tool's name into the tool's handler, then lets one of two templates do the work for
 * every handler type. OfferOf only reads the handler's level and next special upgrade, while
 * BuyFrom has the handler make the purchase and plays the effect if it went through.
 */
#include "Scripts/Game/Tools/ToolShop.h"

#include "Scripts/Core/FeedbackEffects.h"
#include "Scripts/Game/Tools/Shoe/ShoeHandler.h"
#include "Scripts/Game/Tools/Sickle/SickleHandler.h"
#include "Scripts/Game/Tools/WaterBottle/WaterBottleHandler.h"

namespace Harvest {

namespace {

// A tool with a level from 0 (`locksAtZero`) or from 1, and its next special upgrade; a tool missing
// from the scene offers nothing.
template <typename Tool> ToolOffer OfferOf(const Tool* tool, bool locksAtZero) {
    if (!tool || (locksAtZero && tool->CurrentLevel() <= 0)) return {ToolOffer::State::Locked};
    // The offer is handed the address of the description held in the tool's upgrade, not a copy of
    // the text.
    if (const auto* upgrade = tool->GetNextSpecialUpgrade())
        return {ToolOffer::State::Available, &upgrade->description, upgrade->unlockPrice};
    return {ToolOffer::State::AllBought};
}

template <typename Tool> bool BuyFrom(Tool* tool) {
    if (!tool) return false;
    const auto* offered = tool->GetNextSpecialUpgrade();
    tool->UnlockSpecialUpgrade();
    // UnlockSpecialUpgrade reports no result, so a purchase shows as a changed next upgrade: the
    // following one, or nullptr after the last. With nothing on offer beforehand, no effect plays.
    if (!offered || tool->GetNextSpecialUpgrade() == offered) return false;
    FeedbackEffects::Play(Feedback::Purchase, tool->transform().Position());
    return true;
}

} // namespace

ToolShop& ToolShop::Shared() {
    static ToolShop shop;
    return shop;
}

ToolOffer ToolShop::Offer(ShopTool tool) const {
    switch (tool) {
    case ShopTool::Sickle:
        return OfferOf(SickleHandler::Instance(), false);
    case ShopTool::WaterBottle:
        return OfferOf(WaterBottleHandler::Instance(), true);
    case ShopTool::Shoes:
        return OfferOf(ShoeHandler::I.Get(), true);
    }
    return {};
}

bool ToolShop::Buy(ShopTool tool) {
    switch (tool) {
    case ShopTool::Sickle:
        return BuyFrom(SickleHandler::Instance());
    case ShopTool::WaterBottle:
        return BuyFrom(WaterBottleHandler::Instance());
    case ShopTool::Shoes:
        return BuyFrom(ShoeHandler::I.Get());
    }
    return false;
}

} // namespace Harvest
