/*
 * Turns the lands' section of the tuning file into a LandTuning, checking each value as it is
 * read. ReadLandTuning takes the plain timings itself and gives each nested object to a helper of
 * its own, which works on that object's child node. A value out of bounds ends the whole read, so
 * a caller gets either a fully checked LandTuning or none.
 */
#include "Scripts/Core/Content/LandTuning.h"

#include "Scripts/Core/Content/ContentReader.h"

#include <string>
#include <utility>

namespace Harvest {

namespace {

StayTexts ReadStayTexts(const ContentNode& node) {
    StayTexts t;
    std::pair<const char*, std::string*> fields[] = {{"keepStandingToPay", &t.keepStandingToPay},
                                                     {"keepStandingToOpen", &t.keepStandingToOpen},
                                                     {"nothingToPay", &t.nothingToPay}};
    // Pairing each field name with a pointer to its member lets one loop put the same limit on
    // each line of text.
    for (auto [name, text] : fields) {
        *text = node.String(name);
        if (text->empty() || text->size() > 60) node.Fail(name, "must hold 1 to 60 characters");
    }
    return t;
}

FenceBurstLook ReadFenceBurst(const ContentNode& node) {
    FenceBurstLook t;
    t.distance = node.Number("distance", 0.f, 50.f);
    t.height = node.Number("height", 0.f, 50.f);
    // The sign sets the way a piece turns; 3600 degrees are ten full turns.
    t.spinDegrees = node.Number("spinDegrees", -3600.f, 3600.f);
    t.time = node.Number("time", 0.05f, 10.f);
    return t;
}

LandBannerLook ReadBanner(const ContentNode& node) {
    LandBannerLook t;
    t.text = node.String("text");
    // ReadLand puts the same limit on a land's name, since the banner shows either one.
    if (t.text.empty() || t.text.size() > MaxBannerWords)
        node.Fail("text", "must hold 1 to " + std::to_string(MaxBannerWords) + " characters");
    t.popTime = node.Number("popTime", 0.f, 10.f);
    t.holdTime = node.Number("holdTime", 0.f, 30.f);
    t.fadeTime = node.Number("fadeTime", 0.f, 10.f);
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
    t.fenceBurst = ReadFenceBurst(node.Child("fenceBurst"));
    t.banner = ReadBanner(node.Child("banner"));
    return t;
}

} // namespace Harvest
