// InputRecording: the text format of a recorded run. Each frame keeps everything from outside the game
// that the frame saw: its frame time (a window's frame time is the wall clock), the screen size, whether
// the application was paused (focus lost, minimised), the primary pointer and the screens' commands
// from the keyboard and gamepad (a last field on the line, absent in older recordings). Replaying those
// frames reproduces the run on any backend, under the random seed the recorded run had. Recordings of the
// earlier formats (without the seed; the first also without the conditions) still load.
#pragma once

#include "Platform/Input/Pointer.h"

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

/// What a frame saw of the world outside the pointer, before it ran.
struct FrameConditions {
    /// Seconds handed to the engine's frame (before the engine's clamp).
    float deltaTime = 0;
    /// Screen size in pixels.
    int screenWidth = 0;
    int screenHeight = 0;
    /// The application was paused (in the background, minimised or without focus).
    bool applicationPaused = false;
    bool operator==(const FrameConditions&) const = default;
};

struct RecordedFrame {
    FrameConditions conditions;
    PointerState pointer;
    /// The keyboard's and gamepad's commands; none in recordings made before they were kept.
    NavigationState navigation;
    bool operator==(const RecordedFrame&) const = default;
};

struct InputRecording {
    /// False for a recording of the first format, which holds the pointer only.
    bool hasConditions = true;
    /// The random seed of the recorded run; none in recordings of the earlier formats.
    std::optional<std::uint32_t> seed;
    std::vector<RecordedFrame> frames;

    /// Writes the current format (the second one when there is no seed); false when the stream fails.
    bool Write(std::ostream& out) const;
    /// Reads either format; line endings may be LF or CRLF. False with a one-line `error` naming the
    /// line at fault (a bad header or seed, a missing or non-numeric field, a non-finite value, a
    /// negative frame time or screen size).
    bool Read(std::istream& in, std::string& error);
};

} // namespace Platform
