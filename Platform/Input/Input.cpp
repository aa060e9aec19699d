/*
 * Settles one pointer and navigation state per frame, from a loaded replay if there is one and
 * from the live source otherwise. BeginFrame stores that state and the static getters read it
 * through the current engine, so readers within a frame agree. While recording, BeginFrame also
 * keeps the conditions last set, so these must be handed over before it runs. ReplayConditions
 * looks at the frame BeginFrame will consume next, so it must be asked first.
 */
#include "Platform/Input/Input.h"

#include "Platform/Core/FileKind.h"
#include "Platform/Core/Log.h"

#include <filesystem>
#include <fstream>

namespace Platform {

InputSystem::InputSystem(std::unique_ptr<IPointerSource> source) : _source(std::move(source)) {}

void InputSystem::BeginFrame(float) {
    if (_replaying) {
        if (_replayIndex < _replay.frames.size()) {
            const RecordedFrame& frame = _replay.frames[_replayIndex++];
            _state = frame.pointer;
            _navigation = frame.navigation;
        } else {
            // A pointer still held when the replay runs out is let go once: the first extra frame
            // reports released, later ones report nothing, and the position stays put.
            bool wasHeld = _state.held;
            _state = {false, wasHeld, false, _state.position};
            _navigation = {};
        }
    } else if (_source) {
        _source->Poll(_state);
        _source->PollNavigation(_navigation);
    }
    // Runs after either branch, so a replay can itself be recorded.
    if (_recording) _recorded.frames.push_back({_conditions, _state, _navigation});
}

void InputSystem::StartRecording(std::uint32_t seed) {
    _recording = true;
    _recorded.seed = seed;
    _recorded.frames.clear();
    // Room for 65536 frames, about 18 minutes at 60 frames a second, so that push_back does not
    // reallocate during a run of that length.
    _recorded.frames.reserve(1 << 16);
}

bool InputSystem::SaveRecording(const std::string& path) const {
    std::ofstream out(path);
    bool written = out && _recorded.Write(out);
    out.close(); // a full disk may fail only at the last write, when the file is closed
    if (!written || !out) {
        Log::Error("Cannot write the input recording to " + path);
        return false;
    }
    return true;
}

bool InputSystem::LoadReplay(const std::string& path) {
    // Only a regular file is opened: a FIFO without a writer would hold the start for ever, and a
    // folder or a device is no recording.
    if (!IrregularFileKind(path).empty()) {
        Log::Error("Input recording " + path + ": is not a regular file");
        return false;
    }
    std::ifstream in(path);
    if (!in) {
        Log::Error("Cannot read the input recording " + path);
        return false;
    }
    InputRecording recording;
    std::string error;
    if (!recording.Read(in, error)) {
        Log::Error("Input recording " + path + ": " + error);
        return false;
    }
    // Reached only after a complete read, so a failed load leaves a replay already in progress
    // untouched.
    _replay = std::move(recording);
    _replayIndex = 0;
    _replaying = true;
    return true;
}

const FrameConditions* InputSystem::ReplayConditions() const {
    // The result points into the replay's frames, so it must not be kept across another
    // LoadReplay.
    if (!_replaying || !_replay.hasConditions || _replayIndex >= _replay.frames.size()) return nullptr;
    return &_replay.frames[_replayIndex].conditions;
}

namespace {
InputSystem* CurrentSystem() {
    return Engine::Exists() ? Engine::Current().GetSystem<InputSystem>() : nullptr;
}

const PointerState& CurrentState() {
    // Stands in when there is no engine or input system; being static, it can be returned by
    // reference.
    static const PointerState idle;
    InputSystem* system = CurrentSystem();
    return system ? system->State() : idle;
}
} // namespace

bool Input::GetPointerDown() {
    return CurrentState().pressed;
}
bool Input::GetPointerUp() {
    return CurrentState().released;
}
bool Input::GetPointer() {
    return CurrentState().held;
}
Vector3 Input::PointerPosition() {
    return {CurrentState().position, 0};
}
const PointerState& Input::State() {
    return CurrentState();
}
const NavigationState& Input::Navigation() {
    static const NavigationState none;
    InputSystem* system = CurrentSystem();
    return system ? system->Navigation() : none;
}

} // namespace Platform
