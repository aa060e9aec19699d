// FrameStats: wall-clock frame and physics times and heap allocations per frame, for --stats.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace HarvestApp {

class FrameStats {
public:
    /// Frames before this many are warm-up: they count for frames and fps, not for allocations.
    explicit FrameStats(std::uint64_t warmupFrames = 60);

    void BeginFrame();
    void EndFrame(double physicsSeconds);
    /// "stats: frames=… sim_fps=… frame_ms_p50=… frame_ms_p99=… physics_ms_p50=… allocs_per_frame=…
    /// draw_calls=…"
    std::string Line(long long drawCalls) const;

private:
    std::uint64_t _warmup;
    std::uint64_t _frames = 0;
    std::chrono::steady_clock::time_point _frameStart;
    double _totalSeconds = 0;
    std::vector<float> _frameMs;
    std::vector<float> _physicsMs;
    std::uint64_t _allocationsAtWarmup = 0;
    std::uint64_t _allocationsAtEnd = 0;
    std::uint64_t _measuredFrames = 0;
};

} // namespace HarvestApp
