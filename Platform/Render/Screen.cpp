/*
 * Keeps one surface size and two optional backend handlers for the whole process; requests pass to
 * a handler when one is set and are otherwise dropped.
 */
#include "Platform/Render/Screen.h"

namespace Platform {

namespace {
int g_width = 540;
int g_height = 960;
Screen::FullscreenHandler g_fullscreenHandler;
bool g_fullscreen = false;
bool g_fullscreenChosenAtLaunch = false;
Screen::QualityHandler g_qualityHandler;
} // namespace

int Screen::Width() {
    return g_width;
}
int Screen::Height() {
    return g_height;
}

void Screen::SetSize(int width, int height) {
    g_width = width < 1 ? 1 : width;
    g_height = height < 1 ? 1 : height;
}

void Screen::SetFullscreenHandler(FullscreenHandler handler, bool fullscreen, bool chosenAtLaunch) {
    g_fullscreenHandler = std::move(handler);
    // Tests the stored handler, since the parameter was just moved from; an empty one forces this
    // flag and the next to false.
    g_fullscreen = g_fullscreenHandler && fullscreen;
    g_fullscreenChosenAtLaunch = g_fullscreenHandler && chosenAtLaunch;
}

bool Screen::CanSetFullscreen() {
    return static_cast<bool>(g_fullscreenHandler);
}

bool Screen::FullscreenChosenAtLaunch() {
    return g_fullscreenChosenAtLaunch;
}

bool Screen::IsFullscreen() {
    return g_fullscreen;
}

void Screen::SetFullscreen(bool fullscreen) {
    // Keeps the handler's answer, not the request: if true is asked for and false comes back,
    // IsFullscreen reports false.
    if (g_fullscreenHandler) g_fullscreen = g_fullscreenHandler(fullscreen);
}

void Screen::SetQualityHandler(QualityHandler handler) {
    g_qualityHandler = std::move(handler);
}

bool Screen::CanSetQuality() {
    return static_cast<bool>(g_qualityHandler);
}

void Screen::SetQuality(std::optional<QualityLevel> level) {
    if (g_qualityHandler) g_qualityHandler(level);
}

} // namespace Platform
