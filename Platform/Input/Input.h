// Input: the engine system that reads the pointer at the start of every frame, and the static facade
// through which the game asks about it. Optionally records every frame (the pointer and the frame's
// conditions that the app hands over) or replays a recording in place of the live source.
#pragma once

#include "Platform/Core/Engine.h"
#include "Platform/Input/InputRecording.h"
#include "Platform/Input/Pointer.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

class InputSystem final : public EngineSystem {
public:
    /// Takes the source that feeds the pointer (the window, a ScriptedPointer, ...).
    explicit InputSystem(std::unique_ptr<IPointerSource> source);

    void BeginFrame(float deltaTime) override;
    const PointerState& State() const { return _state; }
    const NavigationState& Navigation() const { return _navigation; }
    IPointerSource& Source() { return *_source; }

    /// Keeps every frame's state from now on, for SaveRecording, with the run's random `seed`.
    void StartRecording(std::uint32_t seed);
    /// What the coming frame sees besides the pointer; the app tells it before every frame, and a
    /// recording keeps it with the frame's pointer state.
    void SetFrameConditions(const FrameConditions& conditions) { _conditions = conditions; }
    /// Writes the recorded frames as text, one line per frame; false (and a log line) on failure.
    bool SaveRecording(const std::string& path) const;
    /// Plays a recording back instead of the source, frame by frame; false (and a log line) when the
    /// file is missing, not a regular file (a FIFO is never opened) or malformed. After its last frame
    /// the pointer rests, released.
    bool LoadReplay(const std::string& path);
    /// The recorded conditions of the coming frame, while a replay of the current format has frames
    /// left; null otherwise. The app runs the frame under them.
    const FrameConditions* ReplayConditions() const;
    /// The random seed of the loaded replay's run; none without a replay or in an older recording.
    std::optional<std::uint32_t> ReplaySeed() const { return _replay.seed; }
    /// A replay is loaded and every one of its frames has been played.
    bool ReplayEnded() const { return _replaying && _replayIndex >= _replay.frames.size(); }

private:
    std::unique_ptr<IPointerSource> _source;
    PointerState _state;
    NavigationState _navigation;
    FrameConditions _conditions;
    bool _recording = false;
    InputRecording _recorded;
    InputRecording _replay;
    std::size_t _replayIndex = 0;
    bool _replaying = false;
};

class Input {
public:
    /// The primary pointer went down this frame.
    static bool GetPointerDown();
    /// The primary pointer went up this frame.
    static bool GetPointerUp();
    /// The primary pointer is down.
    static bool GetPointer();
    /// Screen pixels, origin bottom-left, z = 0.
    static Vector3 PointerPosition();
    static const PointerState& State();
    /// This frame's keyboard and gamepad commands (a replay's recorded ones while it plays).
    static const NavigationState& Navigation();
};

} // namespace Platform
