/*
 * Times the span between BeginFrame and EndFrame, which must be called in pairs, and condenses the
 * results into one text line on request. Frame times are kept from the first frame on, whereas
 * allocations are the difference between two readings of a running counter, the first taken when
 * warm-up ends.
 */
#include "App/FrameStats.h"

#include "Platform/Core/AllocationCounter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace HarvestApp {

namespace {
// Takes its own copy, because the partial sort reorders the values and Line must leave the members
// unchanged. For 60 values the median index is 0.5 * 59 = 29.5, rounded up to 30.
float Percentile(std::vector<float> values, double fraction) {
    if (values.empty()) return 0.f;
    auto index = static_cast<std::size_t>(std::lround(fraction * static_cast<double>(values.size() - 1)));
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(index), values.end());
    return values[index];
}
} // namespace

FrameStats::FrameStats(std::uint64_t warmupFrames) : _warmup(warmupFrames) {
    _frameMs.reserve(1 << 16);
    _physicsMs.reserve(1 << 16);
}

void FrameStats::BeginFrame() {
    // True for one frame only: with a warm-up of 60 it is the 61st, as _frames counts the finished
    // ones.
    if (_frames == _warmup) _allocationsAtWarmup = Platform::AllocationCounter::Count();
    _frameStart = std::chrono::steady_clock::now();
}

void FrameStats::EndFrame(double physicsSeconds) {
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - _frameStart).count();
    _totalSeconds += seconds;
    // The sample lists stop growing when full, so measuring never allocates in a long run.
    if (_frameMs.size() < _frameMs.capacity()) {
        _frameMs.push_back(static_cast<float>(seconds * 1000.0));
        // Both lists are filled together, so one size check serves for both.
        _physicsMs.push_back(static_cast<float>(physicsSeconds * 1000.0));
    }
    if (_frames >= _warmup) ++_measuredFrames;
    _allocationsAtEnd = Platform::AllocationCounter::Count();
    ++_frames;
}

std::string FrameStats::Line(long long drawCalls) const {
    double allocsPerFrame = 0;
    // A run that ends within the warm-up has no measured frames and reports 0 allocations instead
    // of dividing by zero.
    if (_measuredFrames > 0)
        allocsPerFrame = static_cast<double>(_allocationsAtEnd - _allocationsAtWarmup) /
                         static_cast<double>(_measuredFrames);
    char line[256];
    std::snprintf(line, sizeof line,
                  "stats: frames=%llu sim_fps=%.1f frame_ms_p50=%.3f frame_ms_p99=%.3f physics_ms_p50=%.3f "
                  "allocs_per_frame=%.2f draw_calls=%lld",
                  static_cast<unsigned long long>(_frames), _totalSeconds > 0 ? _frames / _totalSeconds : 0.0,
                  Percentile(_frameMs, 0.5), Percentile(_frameMs, 0.99), Percentile(_physicsMs, 0.5),
                  allocsPerFrame, drawCalls);
    return line;
}

} // namespace HarvestApp
