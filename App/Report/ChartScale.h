// ChartScale: the value range of a chart axis, rounded out to tick steps of 1, 2 or 5 times a power of
// ten, and the mapping of values onto pixels. Whatever values arrive (none, one, all equal, NaN or
// infinite among them), the range is finite with a positive step, so no NaN reaches a coordinate.
#pragma once

#include <span>

namespace HarvestReport {

/// The finite lowest and highest of a set of values; Empty() until one finite value was added.
class ValueBounds {
public:
    /// Not-finite values are ignored.
    void Add(double value);
    void Add(std::span<const double> values);
    bool Empty() const { return _empty; }
    double Low() const { return _low; }
    double High() const { return _high; }

private:
    bool _empty = true;
    double _low = 0;
    double _high = 0;
};

struct AxisScale {
    double low = 0;
    double high = 1;
    /// Distance between two ticks, > 0; ticks sit at low, low + step, ..., high.
    double step = 0.2;

    /// About `ticks` ticks over the bounds (0 to 1 when they are empty), with zero inside the range
    /// when `fromZero` is set. A range of one value is widened around it.
    /// A step below `smallestStep` is raised to it (1 for values that are whole numbers, such as levels).
    static AxisScale Of(const ValueBounds& bounds, int ticks = 5, bool fromZero = true,
                        double smallestStep = 0);

    /// The pixel of `value` on an axis running from `pixelLow` (at `low`) to `pixelHigh` (at `high`);
    /// values outside the range are clamped to its ends, a value that is not finite maps to `pixelLow`.
    double ToPixel(double value, double pixelLow, double pixelHigh) const;
    /// Number of ticks (at least 2).
    int TickCount() const;
    double Tick(int index) const { return low + step * index; }
};

} // namespace HarvestReport
