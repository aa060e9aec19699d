/*
 * Returns the given colour with another alpha, which is not clamped.
 */
#include "Scripts/Helpers/Extensions/ColorExtensions.h"

namespace Harvest::ColorExtensions {

Platform::Color SetAlpha(Platform::Color color, float a) {
    return {color.r, color.g, color.b, a};
}

} // namespace Harvest::ColorExtensions
