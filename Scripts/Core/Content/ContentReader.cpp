/*
 * Loads a JSON content file and lets callers read it through nodes that check every value.
 * LoadContentFile reads the text, parses it and turns parser errors into ContentError; a
 * ContentNode then points into that parsed document and carries the file name and its own path.
 * The typed accessors go through Require to find a field, check its type and range, and report a
 * bad one through Fail. Nodes hold a pointer and not a copy, so the parsed document must outlive
 * all nodes made from it.
 */
#include "Scripts/Core/Content/ContentReader.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

namespace Harvest {

namespace {
// Uses a stream because std::to_string would print a fixed six decimals, so 0.5 reads "0.5" and
// not "0.500000".
std::string Describe(float min, float max) {
    std::ostringstream s;
    s << "must be a number from " << min << " to " << max;
    return s.str();
}
} // namespace

// An empty field stands for the node itself, and the root's empty path adds no leading dot:
// "ground" under "levels[0]" gives "levels[0].ground", under the root just "ground".
std::string ContentNode::FieldPath(const std::string& field) const {
    if (field.empty()) return _path;
    return _path.empty() ? field : _path + "." + field;
}

// Always throws, so the accessors use a value after their checks without a return in the failing
// branch.
void ContentNode::Fail(const std::string& field, const std::string& problem) const {
    throw ContentError(_file, FieldPath(field), problem);
}

// A field holding an explicit null counts as present, so the overloads with a fallback reject it
// by type instead of using the fallback. False when the node is not an object.
bool ContentNode::Has(const std::string& field) const {
    return _value->is_object() && _value->contains(field);
}

// The returned reference points into the parsed document. A node that is not an object is reported
// at its own path, since the field is not what is wrong.
const nlohmann::json& ContentNode::Require(const std::string& field) const {
    if (!_value->is_object()) throw ContentError(_file, _path, "must be an object");
    auto it = _value->find(field);
    if (it == _value->end()) Fail(field, "is missing");
    return *it;
}

// Checks the type here, so a wrong section is reported even before one of its fields is read.
ContentNode ContentNode::Child(const std::string& field) const {
    const auto& child = Require(field);
    if (!child.is_object()) Fail(field, "must be an object");
    return ContentNode(child, _file, FieldPath(field));
}

void ContentNode::ForEach(const std::string& field,
                          const std::function<void(const ContentNode&)>& visit) const {
    // An absent field means no visits, but a present one must be an array, even if empty.
    if (!Has(field)) return;
    const auto& array = Require(field);
    if (!array.is_array()) Fail(field, "must be an array");
    // Elements are passed on whatever their type; one that is not an object fails at the first
    // required field read from it, under a path such as "enemies[2]".
    for (std::size_t i = 0; i < array.size(); ++i)
        visit(ContentNode(array[i], _file, FieldPath(field) + "[" + std::to_string(i) + "]"));
}

float ContentNode::Number(const std::string& field, float min, float max) const {
    const auto& value = Require(field);
    if (!value.is_number()) Fail(field, Describe(min, max));
    double number = value.get<double>();
    // Compared as double, before narrowing. NaN would pass both range comparisons, so finiteness
    // is tested on its own.
    if (!std::isfinite(number) || number < min || number > max) Fail(field, Describe(min, max));
    return static_cast<float>(number);
}

// The fallback is returned as given, without a range check; a present value gets the full check.
float ContentNode::Number(const std::string& field, float min, float max, float fallback) const {
    return Has(field) ? Number(field, min, max) : fallback;
}

int ContentNode::Integer(const std::string& field, int min, int max) const {
    const auto& value = Require(field);
    const std::string problem =
        "must be a whole number from " + std::to_string(min) + " to " + std::to_string(max);
    // Goes by how the number was written: 3 passes, while 3.0 is stored as floating point and
    // fails.
    if (!value.is_number_integer()) Fail(field, problem);
    // Numbers past the range of long long are kept unsigned; read as long long they would wrap around.
    if (value.is_number_unsigned() &&
        value.get<unsigned long long>() >
            static_cast<unsigned long long>(std::numeric_limits<long long>::max()))
        Fail(field, problem);
    long long number = value.get<long long>();
    // Both bounds are inclusive and are ints themselves, so the cast below cannot lose anything.
    if (number < min || number > max) Fail(field, problem);
    return static_cast<int>(number);
}

int ContentNode::Integer(const std::string& field, int min, int max, int fallback) const {
    return Has(field) ? Integer(field, min, max) : fallback;
}

bool ContentNode::Boolean(const std::string& field, bool fallback) const {
    if (!Has(field)) return fallback;
    const auto& value = Require(field);
    if (!value.is_boolean()) Fail(field, "must be true or false");
    return value.get<bool>();
}

std::string ContentNode::String(const std::string& field) const {
    const auto& value = Require(field);
    if (!value.is_string()) Fail(field, "must be a string");
    return value.get<std::string>();
}

std::string ContentNode::String(const std::string& field, const std::string& fallback) const {
    return Has(field) ? String(field) : fallback;
}

Platform::Vector2 ContentNode::Vector2(const std::string& field) const {
    const auto& value = Require(field);
    // The size test comes first, so the element reads after it stay inside the array.
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
        Fail(field, "must be an array of two numbers");
    Platform::Vector2 v{value[0].get<float>(), value[1].get<float>()};
    // Tested after the narrowing to float: 1e39 is finite as a double but too large for a float.
    if (!std::isfinite(v.x) || !std::isfinite(v.y)) Fail(field, "must hold finite numbers");
    return v;
}

Platform::Vector3 ContentNode::Vector3(const std::string& field) const {
    const auto& value = Require(field);
    if (!value.is_array() || value.size() != 3 || !value[0].is_number() || !value[1].is_number() ||
        !value[2].is_number())
        Fail(field, "must be an array of three numbers");
    Platform::Vector3 v{value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
    if (!Platform::Math::IsFinite(v)) Fail(field, "must hold finite numbers");
    return v;
}

Platform::Vector3 ContentNode::Vector3(const std::string& field, Platform::Vector3 fallback) const {
    return Has(field) ? Vector3(field) : fallback;
}

Platform::Color ContentNode::Color(const std::string& field) const {
    std::string text = String(field);
    // Value of one hex digit in either case, or -1 for any other character.
    auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    // Seven characters are "#" and three pairs, nine add an alpha pair. Checking the length first
    // keeps text[0] and the pair reads in bounds.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#')
        Fail(field, "must be a colour like \"#rrggbb\"");
    // Alpha stays 1 when the text has no fourth pair.
    float channels[4] = {1, 1, 1, 1};
    // Each step reads the pair after the "#" at i + 1 and i + 2. For "#ff8000", i = 0, 2, 4 gives
    // 255, 128 and 0, so channels 1, about 0.5 and 0; at i = 6 the loop ends.
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        int high = hex(text[i + 1]), low = hex(text[i + 2]);
        if (high < 0 || low < 0) Fail(field, "must be a colour like \"#rrggbb\"");
        channels[i / 2] = static_cast<float>(high * 16 + low) / 255.f;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

Platform::Color ContentNode::Color(const std::string& field, Platform::Color fallback) const {
    return Has(field) ? Color(field) : fallback;
}

namespace {

// The parser's message without its "[json.exception.parse_error.101] " prefix.
std::string ParserMessage(const nlohmann::json::exception& e) {
    std::string_view message = e.what();
    // Text without the expected prefix, or without its closing "] ", is kept whole.
    if (message.starts_with("[json.exception.")) {
        std::size_t end = message.find("] ");
        if (end != std::string_view::npos) message.remove_prefix(end + 2);
    }
    return std::string(message);
}

// The whole file as text. Only regular files are read: a folder, a device or a pipe could fail midway,
// never end or block the start-up.
std::string ReadContentText(const std::string& path) {
    namespace fs = std::filesystem;
    // With an error code, status does not throw its own filesystem exception, so the caller still
    // gets a ContentError.
    std::error_code ec;
    fs::file_status status = fs::status(path, ec);
    if (!fs::exists(status)) throw ContentError(path, "", "cannot be read (no such file)");
    if (!fs::is_regular_file(status)) throw ContentError(path, "", "is not a regular file");
    // Binary mode keeps the bytes as they are, with no line-end translation.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ContentError(path, "", "cannot be read (no permission, or it vanished)");
    std::string text;
    char buffer[1 << 16];
    // The last read usually comes up short and sets the fail state, yet gcount still holds its
    // bytes; the second condition keeps them. The read after that yields zero and ends the loop.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        text.append(buffer, static_cast<std::size_t>(in.gcount()));
        // Checked after each 64 KiB block, so an oversized file stops the reading at most one
        // block past the limit. A file of exactly the limit passes.
        if (text.size() > MaxContentFileBytes)
            throw ContentError(path, "",
                               "is larger than " + std::to_string(MaxContentFileBytes >> 20) + " MiB");
    }
    // Reaching the end sets only the eof and fail bits; bad means the read itself broke, and the
    // text may be incomplete.
    if (in.bad()) throw ContentError(path, "", "cannot be read (a read error)");
    return text;
}

} // namespace

nlohmann::json LoadContentFile(const std::string& path) {
    std::string text = ReadContentText(path);
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::out_of_range& e) {
        // out_of_range derives from the general JSON exception, so this handler must come first or
        // it would never be reached.
        throw ContentError(path, "", "holds a number out of range (" + ParserMessage(e) + ")");
    } catch (const nlohmann::json::exception& e) {
        throw ContentError(path, "", "is not valid JSON (" + ParserMessage(e) + ")");
    }
}

} // namespace Harvest
