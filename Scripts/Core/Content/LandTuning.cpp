#include "Scripts/Core/Content/LandTuning.h"

#include "Scripts/Core/Content/ContentReader.h"

#include <utility>

namespace Harvest {

namespace {

StayTexts ReadStayTexts(const ContentNode& node) {
    StayTexts t;
    std::pair<const char*, std::string*> fields[] = {{"keepStandingToPay", &t.keepStandingToPay},
                                                     {"keepStandingToOpen", &t.keepStandingToOpen},
                                                     {"nothingToPay", &t.nothingToPay}};
    for (auto [name, text] : fields) {
        *text = node.String(name);
        if (text->empty() || text->size() > 60) node.Fail(name, "must hold 1 to 60 characters");
    }
    return t;
}

} // namespace

LandTuning ReadLandTuning(const ContentNode& node) {
    LandTuning t;
    t.needTimeForUnlock = node.Number("needTimeForUnlock", 0.05f, 60.f);
    t.indicateTransparency = node.Number("indicateTransparency", 0.f, 1.f);
    t.timeToLoot = node.Number("timeToLoot", 0.05f, 60.f);
    t.levelCompleteDelay = node.Number("levelCompleteDelay", 0.f, 60.f);
    t.stayTexts = ReadStayTexts(node.Child("stayTexts"));
    return t;
}

} // namespace Harvest
