#include "Platform/Render/RenderQuality.h"

#include <algorithm>
#include <cmath>

namespace Platform {

namespace {

constexpr const char* Names[QualityLevelCount] = {"low", "medium", "high"};

bool Usable(float value) {
    return std::isfinite(value) && value > 0.f;
}

} // namespace

const char* QualityLevelName(QualityLevel level) {
    const auto index = static_cast<std::size_t>(level);
    return index < QualityLevelCount ? Names[index] : "high";
}

std::optional<QualityLevel> ParseQualityLevel(const std::string& name) {
    for (int i = 0; i < QualityLevelCount; ++i)
        if (name == Names[i]) return static_cast<QualityLevel>(i);
    return std::nullopt;
}

AutoQuality::AutoQuality(const AutoQualityTuning& tuning, QualityLevel start)
    : _tuning(tuning), _level(start), _upHold(tuning.upHoldSeconds) {}

bool AutoQuality::Observe(float frameSeconds, float costSeconds, float intervalSeconds) {
    if (!Usable(frameSeconds) || !Usable(costSeconds) || !Usable(intervalSeconds)) return false;
    // A hitch (a level switch, a dragged window) counts for at most a quarter of a second.
    frameSeconds = std::min(frameSeconds, 0.25f);
    costSeconds = std::min(costSeconds, frameSeconds);
    _sinceStep += frameSeconds;
    _windowElapsed += frameSeconds;
    if (_windowFrames < MaxWindowFrames) _windowCosts[_windowFrames++] = costSeconds;
    if (_windowElapsed < _tuning.windowSeconds) return false;

    auto middle = _windowCosts.begin() + static_cast<std::ptrdiff_t>(_windowFrames / 2);
    std::nth_element(_windowCosts.begin(), middle,
                     _windowCosts.begin() + static_cast<std::ptrdiff_t>(_windowFrames));
    const float medianCost = *middle;
    const bool judge = !_discardWindow;
    _windowElapsed = 0;
    _windowFrames = 0;
    _discardWindow = false;
    if (!judge) return false;

    if (medianCost > intervalSeconds * _tuning.stepDownAbove && _level != QualityLevel::Low) {
        // Taking back a step up that did not hold: wait longer before the next try.
        if (_lastStepWasUp) _upHold = std::min(_upHold * 2.f, _tuning.maxUpHoldSeconds);
        Step(-1);
        return true;
    }
    if (medianCost < intervalSeconds * _tuning.stepUpBelow && _level != QualityLevel::High &&
        _sinceStep >= _upHold) {
        Step(+1);
        return true;
    }
    // A level that holds through a whole hold period has earned back a quicker next try.
    if (_lastStepWasUp && _sinceStep >= _upHold * 2.f) {
        _upHold = std::max(_tuning.upHoldSeconds, _upHold * 0.5f);
        _lastStepWasUp = false;
    }
    return false;
}

void AutoQuality::Step(int direction) {
    _level =
        static_cast<QualityLevel>(std::clamp(static_cast<int>(_level) + direction, 0, QualityLevelCount - 1));
    _lastStepWasUp = direction > 0;
    _sinceStep = 0;
    _discardWindow = true;
}

} // namespace Platform
