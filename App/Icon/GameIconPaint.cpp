/*
 * Rasterises the shared icon drawing by testing points against its polygons. Paint lays a grid of
 * sample points over each pixel, asks ColourAt for the colour at each point and averages the hits:
 * the share of hits gives the pixel's alpha, and their mean gives its colour.
 */
#include "App/Icon/GameIcon.h"
#include "App/Icon/IconShapes.h"

#include <cmath>

namespace HarvestApp::GameIcon {

namespace {
constexpr int Samples = 4; // per axis and pixel
constexpr int MaxSize = 1024;

// The colour of the topmost shape under a point, or nothing outside the frame.
const std::array<std::uint8_t, 4>* ColourAt(const IconDrawing& drawing, IconPoint point) {
    if (!Contains(drawing.frame, point)) return nullptr;
    // Shapes are stored back to front, so walking them in reverse makes the first hit the visible
    // one.
    for (auto shape = drawing.shapes.rbegin(); shape != drawing.shapes.rend(); ++shape)
        if (Contains(shape->points, point)) return &shape->rgba;
    return nullptr;
}
} // namespace

std::vector<std::uint8_t> Paint(int size) {
    if (size < 1 || size > MaxSize) return {};
    const IconDrawing& drawing = Drawing();
    // At size 64 there are 256 samples a side, so a sample is exactly one canvas unit wide.
    const float unitsPerSample = IconCanvas / static_cast<float>(size * Samples);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Colour summed premultiplied by coverage, so edges blend into transparency, not into black.
            float sum[4] = {0, 0, 0, 0};
            for (int sy = 0; sy < Samples; ++sy)
                for (int sx = 0; sx < Samples; ++sx) {
                    // The added half puts the point in the middle of its sample cell; at size 64
                    // the first one is (0.5, 0.5).
                    const IconPoint point{(static_cast<float>(x * Samples + sx) + 0.5f) * unitsPerSample,
                                          (static_cast<float>(y * Samples + sy) + 0.5f) * unitsPerSample};
                    const auto* colour = ColourAt(drawing, point);
                    if (!colour) continue;
                    const float alpha = (*colour)[3] / 255.f;
                    for (int c = 0; c < 3; ++c)
                        sum[c] += (*colour)[c] * alpha;
                    sum[3] += alpha;
                }
            std::uint8_t* out = &pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(size) +
                                         static_cast<std::size_t>(x)) *
                                        4];
            // A pixel without hits keeps its zeroed bytes, fully transparent, and the division
            // below is avoided.
            if (sum[3] <= 0) continue;
            for (int c = 0; c < 3; ++c)
                out[c] = static_cast<std::uint8_t>(std::lround(sum[c] / sum[3]));
            // With 8 of 16 samples hit by opaque shapes, alpha is 8 * 255 / 16 = 127.5, rounded to
            // 128, while the colour stays at full strength.
            out[3] = static_cast<std::uint8_t>(std::lround(sum[3] * 255.f / (Samples * Samples)));
        }
    return pixels;
}

} // namespace HarvestApp::GameIcon
