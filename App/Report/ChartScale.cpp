/*
 * Collects the finite range of a data set and rounds it out to an axis with even ticks. Values go
 * through Add first, Of then turns the bounds into low, high and step, and ToPixel and TickCount
 * work from those three numbers alone.
 */
#include "App/Report/ChartScale.h"

#include <algorithm>
#include <cmath>

namespace HarvestReport {

void ValueBounds::Add(double value) {
    if (!std::isfinite(value)) return;
    if (_empty) {
        _low = _high = value;
        _empty = false;
        return;
    }
    _low = std::min(_low, value);
    _high = std::max(_high, value);
}

void ValueBounds::Add(std::span<const double> values) {
    for (double value : values)
        Add(value);
}

AxisScale AxisScale::Of(const ValueBounds& bounds, int ticks, bool fromZero, double smallestStep) {
    double low = bounds.Empty() ? 0 : bounds.Low();
    double high = bounds.Empty() ? 1 : bounds.High();
    if (fromZero) {
        low = std::min(low, 0.0);
        high = std::max(high, 0.0);
    }
    if (high - low <= 0 || !std::isfinite(high - low)) {
        // One value: a range of one unit around it (zero gets 0 to 1).
        double around = std::max(1.0, std::abs(low) * 0.1);
        if (!std::isfinite(around)) around = 1;
        if (low == 0) {
            high = 1;
        } else {
            low -= around;
            high += around;
        }
        if (fromZero && bounds.Low() >= 0) low = std::max(low, 0.0);
    }
    double raw = (high - low) / std::max(ticks, 1);
    // If the span is still infinite after the widening, or too small to divide, the default axis
    // of 0 to 1 is used.
    if (!std::isfinite(raw) || raw <= 0) return {};
    double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    // A hair of slack, so that 10.0000001 minutes (a sum of frame times) still ends on the tick at 10.
    constexpr double Slack = 1e-6;
    double normalised = raw / magnitude - Slack;
    // For 0 to 12.5 with 5 ticks, raw is 2.5 and magnitude 1, so the step is 5 and the range
    // becomes 0 to 15.
    double step = (normalised <= 1 ? 1 : normalised <= 2 ? 2 : normalised <= 5 ? 5 : 10) * magnitude;
    // This must come before the ends are rounded, since they have to be multiples of the final
    // step. Values from 0 to 2 get a step of 0.5, which a smallestStep of 1 raises to 1.
    if (std::isfinite(smallestStep)) step = std::max(step, smallestStep);
    AxisScale scale{std::floor(low / step + Slack) * step, std::ceil(high / step - Slack) * step, step};
    if (!std::isfinite(scale.low) || !std::isfinite(scale.high) || scale.high <= scale.low) return {};
    return scale;
}

double AxisScale::ToPixel(double value, double pixelLow, double pixelHigh) const {
    if (!std::isfinite(value)) return pixelLow;
    double fraction = std::clamp((value - low) / (high - low), 0.0, 1.0);
    return pixelLow + fraction * (pixelHigh - pixelLow);
}

int AxisScale::TickCount() const {
    // Rounded rather than cut off, because the division may give 2.9999999 for three steps; 0 to
    // 15 by 5 has four ticks.
    return std::max(2, static_cast<int>(std::lround((high - low) / step)) + 1);
}

} // namespace HarvestReport
