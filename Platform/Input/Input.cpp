#include "Platform/Input/Input.h"

#include "Platform/Core/Log.h"

#include <fstream>
#include <iomanip>
#include <limits>
#include <sstream>

namespace Platform {

InputSystem::InputSystem(std::unique_ptr<IPointerSource> source) : _source(std::move(source)) {}

void InputSystem::BeginFrame(float) {
    if (_replaying) {
        if (_replayIndex < _replay.size()) {
            _state = _replay[_replayIndex++];
        } else {
            bool wasHeld = _state.held;
            _state = {false, wasHeld, false, _state.position};
        }
    } else if (_source) {
        _source->Poll(_state);
    }
    if (_recording) _recorded.push_back(_state);
}

void InputSystem::StartRecording() {
    _recording = true;
    _recorded.clear();
    _recorded.reserve(1 << 16);
}

bool InputSystem::SaveRecording(const std::string& path) const {
    std::ofstream out(path);
    if (!out) {
        Log::Error("Cannot write the input recording to " + path);
        return false;
    }
    // Enough digits that every position reads back as the very same float.
    out << std::setprecision(std::numeric_limits<float>::max_digits10);
    out << "harvest-input 1\n";
    for (const PointerState& s : _recorded)
        out << s.pressed << ' ' << s.released << ' ' << s.held << ' ' << s.position.x << ' ' << s.position.y
            << '\n';
    out.close(); // a full disk may fail only at the last write, when the file is closed
    if (!out) {
        Log::Error("Cannot write the input recording to " + path);
        return false;
    }
    return true;
}

bool InputSystem::LoadReplay(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        Log::Error("Cannot read the input recording " + path);
        return false;
    }
    std::string header;
    std::getline(in, header);
    if (header != "harvest-input 1") {
        Log::Error("Not an input recording: " + path);
        return false;
    }
    std::vector<PointerState> frames;
    std::string line;
    int lineNumber = 1;
    while (std::getline(in, line)) {
        ++lineNumber;
        std::istringstream fields(line);
        int pressed, released, held;
        float x, y;
        if (!(fields >> pressed >> released >> held >> x >> y) || !Math::IsFinite(Vector3(x, y, 0))) {
            Log::Error("Input recording " + path + " is malformed at line " + std::to_string(lineNumber));
            return false;
        }
        frames.push_back({pressed != 0, released != 0, held != 0, {x, y}});
    }
    _replay = std::move(frames);
    _replayIndex = 0;
    _replaying = true;
    return true;
}

namespace {
const PointerState& CurrentState() {
    static const PointerState idle;
    if (!Engine::Exists()) return idle;
    auto* system = Engine::Current().GetSystem<InputSystem>();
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

} // namespace Platform
