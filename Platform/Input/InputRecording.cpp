/*
 * Turns recorded frames into text and back: a header line that names the format, then one line of
 * space-separated fields per frame. Write puts out the newer format, with the conditions ahead of
 * the pointer; Read tells the two formats apart by the header. Both functions rely on the same
 * field order, so a change to one needs the same change in the other.
 */
#include "Platform/Input/InputRecording.h"

#include <cmath>
#include <iomanip>
#include <istream>
#include <limits>
#include <ostream>
#include <sstream>

namespace Platform {

namespace {

constexpr const char* PointerOnlyHeader = "harvest-input 1";
constexpr const char* Header = "harvest-input 2";

// A file written on another system may end its lines with CR LF.
void DropCarriageReturn(std::string& line) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
}

// Continues from where the stream stands, so any conditions must have been read first. Leaves
// `pointer` alone on failure.
bool ReadPointer(std::istringstream& fields, PointerState& pointer) {
    int pressed = 0, released = 0, held = 0;
    float x = 0, y = 0;
    if (!(fields >> pressed >> released >> held >> x >> y) || !std::isfinite(x) || !std::isfinite(y))
        return false;
    pointer = {pressed != 0, released != 0, held != 0, {x, y}};
    return true;
}

} // namespace

bool InputRecording::Write(std::ostream& out) const {
    // Enough digits that every float reads back as the very same value.
    out << std::setprecision(std::numeric_limits<float>::max_digits10);
    out << Header << '\n';
    for (const RecordedFrame& f : frames) {
        const PointerState& p = f.pointer;
        const FrameConditions& c = f.conditions;
        out << c.deltaTime << ' ' << c.screenWidth << ' ' << c.screenHeight << ' ' << c.applicationPaused
            << ' ' << p.pressed << ' ' << p.released << ' ' << p.held << ' ' << p.position.x << ' '
            << p.position.y << '\n';
    }
    // A failed stream stays failed, so this one test covers every line above.
    return static_cast<bool>(out);
}

bool InputRecording::Read(std::istream& in, std::string& error) {
    std::string line;
    std::getline(in, line);
    DropCarriageReturn(line);
    bool withConditions = line == Header;
    // An empty stream ends here too, as its line is empty.
    if (!withConditions && line != PointerOnlyHeader) {
        error = "not an input recording";
        return false;
    }
    std::vector<RecordedFrame> read;
    int lineNumber = 1;
    while (std::getline(in, line)) {
        ++lineNumber;
        DropCarriageReturn(line);
        std::istringstream fields(line);
        RecordedFrame frame;
        bool ok = true;
        // In the newer format "0.016 1920 1080 0 1 0 1 400 300" is an unpaused frame with the
        // pointer pressed and held at (400, 300). A blank line counts as malformed.
        if (withConditions) {
            FrameConditions& c = frame.conditions;
            int paused = 0;
            ok = static_cast<bool>(fields >> c.deltaTime >> c.screenWidth >> c.screenHeight >> paused) &&
                 std::isfinite(c.deltaTime) && c.deltaTime >= 0 && c.screenWidth > 0 && c.screenHeight > 0;
            c.applicationPaused = paused != 0;
        }
        if (!ok || !ReadPointer(fields, frame.pointer)) {
            error = "malformed at line " + std::to_string(lineNumber);
            return false;
        }
        read.push_back(frame);
    }
    // Assigned only once every line has parsed, so a failed read keeps the old contents.
    hasConditions = withConditions;
    frames = std::move(read);
    return true;
}

} // namespace Platform
