/*
 * Turns the pause group of the tuning content into a checked PauseScreenTuning. ReadPauseScreen
 * hands the "texts" child to ReadTexts, then reads the sizes itself, each between its own lowest
 * and highest value. A text of unfit length is reported through the node it was read from, under
 * its own field name.
 */
#include "Scripts/Core/Content/PauseScreenTuning.h"

#include "Scripts/Core/Content/ContentReader.h"

namespace Harvest {

namespace {

PauseScreenTexts ReadTexts(const ContentNode& node) {
    PauseScreenTexts t;
    // This list and the one below are paired by index, so a new text goes at the same place in
    // both. The assertion compares only their lengths: two swapped names would still compile and
    // fill the wrong labels.
    std::string* fields[] = {&t.title,         &t.resume,      &t.volume,     &t.soundOn,
                             &t.soundOff,      &t.hapticsOn,   &t.hapticsOff, &t.fullscreenOn,
                             &t.fullscreenOff, &t.qualityAuto, &t.qualityLow, &t.qualityMedium,
                             &t.qualityHigh,   &t.startAfresh, &t.quit,       &t.confirmTitle,
                             &t.confirmDetail, &t.confirmYes,  &t.confirmNo};
    const char* names[] = {"title",        "resume",        "volume",       "soundOn",       "soundOff",
                           "hapticsOn",    "hapticsOff",    "fullscreenOn", "fullscreenOff", "qualityAuto",
                           "qualityLow",   "qualityMedium", "qualityHigh",  "startAfresh",   "quit",
                           "confirmTitle", "confirmDetail", "confirmYes",   "confirmNo"};
    static_assert(std::size(fields) == std::size(names));
    for (std::size_t i = 0; i < std::size(fields); ++i) {
        *fields[i] = node.String(names[i]);
        if (fields[i]->empty() || fields[i]->size() > 120)
            node.Fail(names[i], "must hold 1 to 120 characters");
    }
    return t;
}

} // namespace

PauseScreenTuning ReadPauseScreen(const ContentNode& node) {
    PauseScreenTuning t;
    t.texts = ReadTexts(node.Child("texts"));
    t.titleSize = node.Number("titleSize", 20.f, 400.f);
    t.textSize = node.Number("textSize", 12.f, 200.f);
    t.buttonWidth = node.Number("buttonWidth", 100.f, 1080.f);
    t.buttonHeight = node.Number("buttonHeight", 40.f, 400.f);
    t.rowSpacing = node.Number("rowSpacing", 40.f, 400.f);
    t.pauseButtonSize = node.Number("pauseButtonSize", 60.f, 400.f);
    // The lower limit is above zero because a step of 0 would leave the volume where it is.
    t.volumeStep = node.Number("volumeStep", 0.01f, 1.f);
    t.focusThickness = node.Number("focusThickness", 1.f, 60.f);
    t.focusGap = node.Number("focusGap", 0.f, 100.f);
    return t;
}

} // namespace Harvest
