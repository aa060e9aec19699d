/*
 * Holds one surface size for the whole process. SetSize keeps both values at 1 or more, so callers
 * can divide by them.
 */
#include "Platform/Render/Screen.h"

namespace Platform {

namespace {
int g_width = 540;
int g_height = 960;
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

} // namespace Platform
