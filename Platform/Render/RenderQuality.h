// RenderQuality: how much the renderer spends on a frame. Three fixed levels set multisampling, the
// shadow map's size and filter, and the render scale; "auto" starts at the top and steps by the measured
// frame cost against the display's interval. AutoQuality is that stepping as plain values in, a level
// out: no GL, no clock, so it is tested in tables.
#pragma once

#include <array>
#include <optional>
#include <string>

namespace Platform {

enum class QualityLevel { Low, Medium, High };
inline constexpr int QualityLevelCount = 3;

/// What one level draws with.
struct QualityPreset {
    /// Samples per pixel of the frame (1 = no multisampling).
    int samples = 4;
    /// Texels along each side of the shadow map.
    int shadowMapSize = 2048;
    /// Reads of the shadow map per pixel: 1 (one linearly filtered comparison) or 4 (a 2 x 2 spread).
    int shadowReads = 4;
    /// Share of the window's pixels the scene is drawn at (0.25..1), scaled up to the window after.
    float renderScale = 1.f;
    /// Shadows are drawn from coarser stand-ins of the round and bevelled meshes (nearly the same outline,
    /// a third of the triangles).
    bool coarseShadows = false;
    /// Frames one drawing of the shadow map serves (1..4): at 2 it is redrawn every other frame and the
    /// frame between reads the last one, with the light's view it was drawn from.
    int shadowInterval = 1;
};

/// When "auto" steps. Costs are compared with the display interval.
struct AutoQualityTuning {
    /// Seconds of frames judged together, by their median cost (a lone hitch does not count).
    float windowSeconds = 1.5f;
    /// Steps down when the median frame cost is above this share of the interval.
    float stepDownAbove = 1.f;
    /// Steps up when the median frame cost is below this share of the interval.
    float stepUpBelow = 0.55f;
    /// Seconds after any step before stepping up; doubled each time a step up had to be taken back.
    float upHoldSeconds = 4.f;
    /// The longest that hold grows to.
    float maxUpHoldSeconds = 120.f;
};

struct RenderQualitySettings {
    /// Indexed by QualityLevel.
    std::array<QualityPreset, QualityLevelCount> presets{QualityPreset{1, 512, 1, 0.6f, true, 2},
                                                         QualityPreset{1, 2048, 4, 1.f, false},
                                                         QualityPreset{4, 2048, 4, 1.f, false}};
    AutoQualityTuning automatic;

    const QualityPreset& Of(QualityLevel level) const { return presets[static_cast<std::size_t>(level)]; }
};

/// A level's name as the command line and the settings use it: "low", "medium", "high".
const char* QualityLevelName(QualityLevel level);
/// "low", "medium" or "high"; nothing for any other text ("auto" included).
std::optional<QualityLevel> ParseQualityLevel(const std::string& name);

class AutoQuality {
public:
    explicit AutoQuality(const AutoQualityTuning& tuning, QualityLevel start = QualityLevel::High);

    /// Takes one frame: `frameSeconds` of wall time it took, `costSeconds` of it spent working (not
    /// waiting for the display), against a display interval of `intervalSeconds`. True when the level
    /// changed. Values that are not finite or not positive are passed over.
    bool Observe(float frameSeconds, float costSeconds, float intervalSeconds);
    QualityLevel Level() const { return _level; }
    /// Seconds a step up must wait after the last step.
    float UpHoldSeconds() const { return _upHold; }

private:
    void Step(int direction);

    /// Frames judged at most per window; a faster display's extra frames are not needed for a median.
    static constexpr std::size_t MaxWindowFrames = 512;

    AutoQualityTuning _tuning;
    QualityLevel _level;
    float _windowElapsed = 0;
    std::array<float, MaxWindowFrames> _windowCosts{};
    std::size_t _windowFrames = 0;
    float _sinceStep = 0;
    float _upHold = 0;
    bool _lastStepWasUp = false;
    // The frames right after a step pay for the new buffers; the window they fall in is not judged.
    bool _discardWindow = false;
};

} // namespace Platform
