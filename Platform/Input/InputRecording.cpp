/*
 * Turns a recorded run into lines of text and back. The first line picks the format: version 1
 * holds pointer fields, version 2 puts the frame conditions before them, and version 3 adds a seed
 * line ahead of the frames. Read parses one line per frame in the field order Write uses. It
 * gathers everything in locals and assigns them at the end, so a failed read leaves the recording
 * as it was.
 */
#include "Platform/Input/InputRecording.h"

#include <cmath>
#include <iomanip>
#include <istream>
#include <limits>
#include <ostream>
#include <sstream>
#include <string_view>

namespace Platform {

namespace {

// Read compares the whole first line with these, so changing one makes existing files of that
// version unreadable.
constexpr const char* PointerOnlyHeader = "harvest-input 1";
constexpr const char* UnseededHeader = "harvest-input 2";
constexpr const char* Header = "harvest-input 3";

// A file written on another system may end its lines with CR LF.
void DropCarriageReturn(std::string& line) {
    // getline strips only the LF; a CR left behind would fail the header comparison and the digit
    // check in ReadSeed.
    if (!line.empty() && line.back() == '\r') line.pop_back();
}

bool ReadPointer(std::istringstream& fields, PointerState& pointer) {
    int pressed = 0, released = 0, held = 0;
    float x = 0, y = 0;
    if (!(fields >> pressed >> released >> held >> x >> y) || !std::isfinite(x) || !std::isfinite(y))
        return false;
    pointer = {pressed != 0, released != 0, held != 0, {x, y}};
    return true;
}

// The line "seed N", N a decimal 32-bit unsigned number and nothing else.
std::optional<std::uint32_t> ReadSeed(const std::string& line) {
    constexpr std::string_view Prefix = "seed ";
    // At most ten characters may follow the prefix, the length of 4294967295, so the sum below
    // cannot overflow 64 bits. A ten-digit number that is too large, such as 4294967296, is
    // refused after the loop.
    if (!line.starts_with(Prefix) || line.size() == Prefix.size() || line.size() > Prefix.size() + 10)
        return std::nullopt;
    std::uint64_t value = 0;
    for (char c : std::string_view(line).substr(Prefix.size())) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    if (value > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
    return static_cast<std::uint32_t>(value);
}

// The commands as one number, a bit each, in the order of NavigationState's fields.
constexpr bool NavigationState::*const NavigationBits[] = {
    &NavigationState::up,      &NavigationState::down, &NavigationState::left,  &NavigationState::right,
    &NavigationState::confirm, &NavigationState::back, &NavigationState::pause, &NavigationState::steering};

// Bit i stands for entry i of NavigationBits: up and confirm together give 1 + 16 = 17. Reordering
// the table would change what saved files mean.
int PackNavigation(const NavigationState& navigation) {
    int bits = 0;
    for (std::size_t i = 0; i < std::size(NavigationBits); ++i)
        if (navigation.*NavigationBits[i]) bits |= 1 << i;
    return bits;
}

// The reverse of PackNavigation: 17 sets up and confirm and clears the rest. Bits beyond the table
// are dropped silently, so Read checks the range first.
NavigationState UnpackNavigation(int bits) {
    NavigationState navigation;
    for (std::size_t i = 0; i < std::size(NavigationBits); ++i)
        navigation.*NavigationBits[i] = (bits & (1 << i)) != 0;
    return navigation;
}

} // namespace

bool InputRecording::Write(std::ostream& out) const {
    // Enough digits that every float reads back as the very same value.
    out << std::setprecision(std::numeric_limits<float>::max_digits10);
    if (seed)
        out << Header << "\nseed " << *seed << '\n';
    else
        out << UnseededHeader << '\n';
    for (const RecordedFrame& f : frames) {
        const PointerState& p = f.pointer;
        const FrameConditions& c = f.conditions;
        // Fields are told apart by position alone, so this order must match Read. A half-second
        // frame at 800 x 600 with the pointer held at (10, 20) and no commands gives "0.5 800 600
        // 0 0 0 1 10 20 0".
        out << c.deltaTime << ' ' << c.screenWidth << ' ' << c.screenHeight << ' ' << c.applicationPaused
            << ' ' << p.pressed << ' ' << p.released << ' ' << p.held << ' ' << p.position.x << ' '
            << p.position.y << ' ' << PackNavigation(f.navigation) << '\n';
    }
    // Stream errors stick, so one check covers the writes above; data still buffered can fail
    // later, when the caller flushes or closes.
    return static_cast<bool>(out);
}

bool InputRecording::Read(std::istream& in, std::string& error) {
    std::string line;
    std::getline(in, line);
    DropCarriageReturn(line);
    const bool seeded = line == Header;
    const bool withConditions = seeded || line == UnseededHeader;
    if (!withConditions && line != PointerOnlyHeader) {
        error = "not an input recording";
        return false;
    }
    std::optional<std::uint32_t> readSeed;
    int lineNumber = 1;
    if (seeded) {
        std::getline(in, line);
        DropCarriageReturn(line);
        ++lineNumber;
        readSeed = ReadSeed(line);
        if (!readSeed) {
            error = "no seed at line 2";
            return false;
        }
    }
    std::vector<RecordedFrame> read;
    while (std::getline(in, line)) {
        ++lineNumber;
        DropCarriageReturn(line);
        std::istringstream fields(line);
        RecordedFrame frame;
        bool ok = true;
        if (withConditions) {
            FrameConditions& c = frame.conditions;
            int paused = 0;
            // The extraction is tested first, so the range checks judge only values that were
            // really read. A frame time of zero passes, a width or height of zero does not.
            ok = static_cast<bool>(fields >> c.deltaTime >> c.screenWidth >> c.screenHeight >> paused) &&
                 std::isfinite(c.deltaTime) && c.deltaTime >= 0 && c.screenWidth > 0 && c.screenHeight > 0;
            c.applicationPaused = paused != 0;
        }
        // ReadPointer goes on in the same stream, right after the conditions if there were any. An
        // empty line has no fields and fails here too, even at the end of the file.
        if (!ok || !ReadPointer(fields, frame.pointer)) {
            error = "malformed at line " + std::to_string(lineNumber);
            return false;
        }
        // Recordings made before the commands were kept end the line here.
        if (int bits = 0; fields >> bits) {
            // Eight commands allow 0 to 255; 256 would need a ninth bit.
            if (bits < 0 || bits >= 1 << std::size(NavigationBits)) {
                error = "malformed at line " + std::to_string(lineNumber);
                return false;
            }
            frame.navigation = UnpackNavigation(bits);
        }
        read.push_back(frame);
    }
    hasConditions = withConditions;
    seed = readSeed;
    frames = std::move(read);
    return true;
}

} // namespace Platform
