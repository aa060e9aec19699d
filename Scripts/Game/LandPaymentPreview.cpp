/*
 * Asks the connection each frame what a finished stay would take, then shows it per item and picks
 * the one banner line that fits. ShowTake and ShowLine remember what they last showed, so an
 * unchanged frame writes no label.
 */
#include "Scripts/Game/LandPaymentPreview.h"

#include "Scripts/Game/LandscapeConnectionHandler.h"

#include <algorithm>
#include <charconv>

namespace Harvest {

using namespace Platform;

void LandPaymentPreview::Start() {
    if (Text* label = bannerText.Get())
        label->text.reserve(std::max(
            {texts.keepStandingToPay.size(), texts.keepStandingToOpen.size(), texts.nothingToPay.size()}));
}

void LandPaymentPreview::LateUpdate() {
    const LandscapeConnectionHandler* land = connection.Get();
    const bool staying = land && land->IsStaying();
    bool takesAny = false, paysOff = true;
    for (Item item : AllItems) {
        const int take = staying ? land->WouldPay(item) : 0;
        takesAny |= take > 0;
        // With 100 owed and 40 held, take is 40 and 60 remain, so this stay cannot open the land.
        if (staying && land->IsNeeded(item) && land->Owed(item) - take > 0) paysOff = false;
        ShowTake(item, take);
    }
    if (!staying) return ShowLine(Line::Hidden);
    // Also covers a price paid earlier: nothing is taken, yet the stay opens the land.
    if (paysOff && land->IsLevelMet()) return ShowLine(Line::Open);
    ShowLine(takesAny ? Line::Pay : Line::Nothing);
}

void LandPaymentPreview::ShowTake(Item item, int take) {
    int& shown = _shownTake[Index(item)];
    if (shown == take) return;
    shown = take;
    Text* label = takeLabels[Index(item)].Get();
    if (!label) return;
    // Written in place: a short count never reaches the heap.
    char digits[16] = {'-'};
    // A take of 40 writes "-40"; 0 leaves an empty range, which clears the label.
    char* end = take > 0 ? std::to_chars(digits + 1, digits + sizeof digits, take).ptr : digits;
    label->text.assign(digits, end);
}

void LandPaymentPreview::ShowLine(Line line) {
    // The remembered line starts as Hidden, so a banner left active in the scene would not be
    // switched off here.
    if (_shownLine == line) return;
    _shownLine = line;
    if (GameObject* object = banner.Get()) object->SetActive(line != Line::Hidden);
    Text* label = bannerText.Get();
    if (!label) return;
    switch (line) {
    case Line::Hidden:
        break;
    case Line::Pay:
        label->text = texts.keepStandingToPay;
        break;
    case Line::Open:
        label->text = texts.keepStandingToOpen;
        break;
    case Line::Nothing:
        label->text = texts.nothingToPay;
        break;
    }
}

} // namespace Harvest
