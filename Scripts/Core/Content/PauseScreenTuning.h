// PauseScreenTuning: the texts and sizes of the pause screen, its confirmation of a fresh start and the
// heads-up display's pause button, and the look of the keyboard and gamepad focus. Read from the
// "pause" group of the tuning file's "ui" section.
#pragma once

#include <string>

namespace Harvest {

class ContentNode;

struct PauseScreenTexts {
    std::string title = "PAUSED";
    std::string resume = "RESUME";
    std::string volume = "VOLUME";
    std::string soundOn = "SOUND ON";
    std::string soundOff = "SOUND OFF";
    std::string hapticsOn = "HAPTICS ON";
    std::string hapticsOff = "HAPTICS OFF";
    std::string fullscreenOn = "FULLSCREEN ON";
    std::string fullscreenOff = "FULLSCREEN OFF";
    /// The quality row's label for "auto", then for each fixed level, low to high.
    std::string qualityAuto = "QUALITY: AUTO";
    std::string qualityLow = "QUALITY: LOW";
    std::string qualityMedium = "QUALITY: MEDIUM";
    std::string qualityHigh = "QUALITY: HIGH";
    std::string startAfresh = "START AFRESH";
    std::string quit = "QUIT";
    std::string confirmTitle = "START AFRESH?";
    std::string confirmDetail = "Gold, produce, levels, tools and lands all go back to the start.";
    std::string confirmYes = "YES, START AFRESH";
    std::string confirmNo = "KEEP PLAYING";
};

struct PauseScreenTuning {
    PauseScreenTexts texts;
    /// Canvas reference units (1080 x 1920).
    float titleSize = 130.f;
    float textSize = 58.f;
    float buttonWidth = 640.f;
    float buttonHeight = 124.f;
    /// From one row's centre to the next.
    float rowSpacing = 150.f;
    /// Side of the heads-up display's square pause button.
    float pauseButtonSize = 130.f;
    /// How much one arrow press moves the volume (0..1).
    float volumeStep = 0.1f;
    /// Thickness of the focus frame and its gap around the focused control.
    float focusThickness = 10.f;
    float focusGap = 12.f;
};

/// Reads and checks the group; throws ContentError naming the field and the problem.
PauseScreenTuning ReadPauseScreen(const ContentNode& node);

} // namespace Harvest
