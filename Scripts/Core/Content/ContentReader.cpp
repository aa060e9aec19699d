/*
 * Reads a JSON file into memory, parses it while refusing repeated keys, and hands out its fields
 * through typed checks that throw a ContentError at the first bad value. The typed accessors go
 * through Require, which finds the value and notes its address in a set shared by the nodes of one
 * document. RefuseUnknownFields then walks the tree and throws for an object field whose address
 * is not in that set, so it has to run after the last read. Nodes point into the parsed tree and
 * must not outlive it.
 */
#include "Scripts/Core/Content/ContentReader.h"

#include "Platform/UI/SpriteNames.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <vector>

namespace Harvest {

namespace {
// The stream keeps its default six significant digits, so a limit of 0.001 prints as "0.001" but
// 1000000 prints as "1e+06".
std::string Describe(float min, float max) {
    std::ostringstream s;
    s << "must be a number from " << min << " to " << max;
    return s.str();
}
} // namespace

// An empty `field` means the node itself. In a node at "levels[0]", "size" becomes
// "levels[0].size"; at the root, whose path is empty, it stays "size" with no leading dot.
std::string ContentNode::FieldPath(const std::string& field) const {
    if (field.empty()) return _path;
    return _path.empty() ? field : _path + "." + field;
}

void ContentNode::Fail(const std::string& field, const std::string& problem) const {
    throw ContentError(_file, FieldPath(field), problem);
}

// Asking is not taking: nothing is recorded here, so a field that is tested but never read is
// still refused as unknown. A field holding null counts as present, so it fails its type check
// instead of getting the fallback.
bool ContentNode::Has(const std::string& field) const {
    return _value->is_object() && _value->contains(field);
}

const nlohmann::json& ContentNode::Require(const std::string& field) const {
    if (!_value->is_object()) throw ContentError(_file, _path, "must be an object");
    auto it = _value->find(field);
    if (it == _value->end()) Fail(field, "is missing");
    // The address identifies the value, so the tree must stay in place and unchanged until the
    // unknown-field check has run.
    if (_taken) _taken->insert(&*it);
    return *it;
}

// Passes the shared record on, so reads below the child count for the same document. Taking the
// child marks the child alone; each of its own fields still needs a read.
ContentNode ContentNode::Child(const std::string& field) const {
    const auto& child = Require(field);
    if (!child.is_object()) Fail(field, "must be an object");
    return ContentNode(child, _file, FieldPath(field), _taken);
}

void ContentNode::ForEach(const std::string& field,
                          const std::function<void(const ContentNode&)>& visit) const {
    // Has to come before Require, which throws for an absent field.
    if (!Has(field)) return;
    const auto& array = Require(field);
    if (!array.is_array()) Fail(field, "must be an array");
    for (std::size_t i = 0; i < array.size(); ++i)
        visit(ContentNode(array[i], _file, FieldPath(field) + "[" + std::to_string(i) + "]", _taken));
}

float ContentNode::Number(const std::string& field, float min, float max) const {
    const auto& value = Require(field);
    if (!value.is_number()) Fail(field, Describe(min, max));
    double number = value.get<double>();
    // NaN would slip through both comparisons, hence the separate finite test. The range is
    // checked on the double, before the cast: 1e300 is refused here and never reaches a float that
    // cannot hold it.
    if (!std::isfinite(number) || number < min || number > max) Fail(field, Describe(min, max));
    return static_cast<float>(number);
}

// The fallback stands in for an absent field alone and is returned without a range check; a value
// that is present must pass in full.
float ContentNode::Number(const std::string& field, float min, float max, float fallback) const {
    return Has(field) ? Number(field, min, max) : fallback;
}

int ContentNode::Integer(const std::string& field, int min, int max) const {
    const auto& value = Require(field);
    const std::string problem =
        "must be a whole number from " + std::to_string(min) + " to " + std::to_string(max);
    // The parser stores 3.0 and 1e2 as floating point, so both are refused even though their
    // values are whole.
    if (!value.is_number_integer()) Fail(field, problem);
    // Numbers past the range of long long are kept unsigned; read as long long they would wrap around.
    if (value.is_number_unsigned() &&
        value.get<unsigned long long>() >
            static_cast<unsigned long long>(std::numeric_limits<long long>::max()))
        Fail(field, problem);
    long long number = value.get<long long>();
    if (number < min || number > max) Fail(field, problem);
    // Cannot lose anything: the number lies between two ints by now.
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

std::string ContentNode::Sprite(const std::string& field, const std::string& fallback) const {
    // The fallback takes the same check as a name from the file, so a default that names no sprite
    // fails too, under this field's name.
    std::string name = String(field, fallback);
    if (!Platform::IsSpriteName(name)) Fail(field, "names no sprite the game draws: \"" + name + "\"");
    return name;
}

void ContentNode::CheckVector(const std::string& field, const float* components, int count) const {
    for (int i = 0; i < count; ++i) {
        // Must stay beside the range test: NaN compares false with any limit and would pass it.
        if (!std::isfinite(components[i])) Fail(field, "must hold finite numbers");
        if (std::abs(components[i]) > MaxVectorComponent)
            Fail(field, "must hold numbers from -1000 to 1000, the world's range");
    }
}

Platform::Vector2 ContentNode::Vector2(const std::string& field) const {
    const auto& value = Require(field);
    // The order matters: indexing a const array past its end is undefined, so the type and size
    // are settled before an element is touched.
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
        Fail(field, "must be an array of two numbers");
    const float v[2] = {value[0].get<float>(), value[1].get<float>()};
    CheckVector(field, v, 2);
    return {v[0], v[1]};
}

Platform::Vector3 ContentNode::Vector3(const std::string& field) const {
    const auto& value = Require(field);
    if (!value.is_array() || value.size() != 3 || !value[0].is_number() || !value[1].is_number() ||
        !value[2].is_number())
        Fail(field, "must be an array of three numbers");
    const float v[3] = {value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
    CheckVector(field, v, 3);
    return {v[0], v[1], v[2]};
}

Platform::Vector3 ContentNode::Vector3(const std::string& field, Platform::Vector3 fallback) const {
    return Has(field) ? Vector3(field) : fallback;
}

// Traced for "#7ccf4a": i = 0 reads '7' and 'c', 7 * 16 + 12 = 124, stored as 124 / 255 in channel
// 0; i = 2 and i = 4 fill channels 1 and 2. The loop ends there, leaving the last channel at 1.
// Nine characters give one more round, which sets it.
Platform::Color ContentNode::Color(const std::string& field) const {
    std::string text = String(field);
    auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#')
        Fail(field, "must be a colour like \"#rrggbb\"");
    float channels[4] = {1, 1, 1, 1};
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
    // With an error code the lookup does not throw; a failed one yields a status that counts as
    // not existing, so it ends as a ContentError below.
    std::error_code ec;
    fs::file_status status = fs::status(path, ec);
    if (!fs::exists(status)) throw ContentError(path, "", "cannot be read (no such file)");
    if (!fs::is_regular_file(status)) throw ContentError(path, "", "is not a regular file");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ContentError(path, "", "cannot be read (no permission, or it vanished)");
    std::string text;
    char buffer[1 << 16];
    // The last read usually comes up short and fails, yet its bytes still count. For 70000 bytes
    // the reads give 65536, then 4464 with a failure, then 0, which ends the loop.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        text.append(buffer, static_cast<std::size_t>(in.gcount()));
        // Checked after each chunk, so an oversized file is dropped at most one buffer past the
        // limit, not read to its end.
        if (text.size() > MaxContentFileBytes)
            throw ContentError(path, "",
                               "is larger than " + std::to_string(MaxContentFileBytes >> 20) + " MiB");
    }
    // Reaching the end also sets the fail state, so `bad` is what tells a real read error from a
    // normal finish.
    if (in.bad()) throw ContentError(path, "", "cannot be read (a read error)");
    return text;
}

// The parser's walk through the file, kept to refuse a key given twice in one object (the parser would
// keep the last and drop the first without a word) and to name it by its path.
class DuplicateKeyGuard {
public:
    explicit DuplicateKeyGuard(const std::string& file) : _file(file) {}

    // Keeps `_open` as the stack of containers around the current position, innermost last. It
    // returns true throughout because false would make the parser discard the value.
    bool operator()(int, nlohmann::json::parse_event_t event, const nlohmann::json& parsed) {
        using Event = nlohmann::json::parse_event_t;
        switch (event) {
        case Event::object_start:
        case Event::array_start:
            // Counted before the push, since the new container is itself an element of the array
            // around it.
            CountElement();
            _open.push_back({event == Event::array_start, 0, {}, {}});
            break;
        case Event::object_end:
        case Event::array_end:
            if (!_open.empty()) _open.pop_back();
            break;
        case Event::value:
            CountElement();
            break;
        case Event::key: {
            if (_open.empty()) break;
            Container& object = _open.back();
            object.key = parsed.get<std::string>();
            if (!object.keys.insert(object.key).second)
                throw ContentError(_file, PathToKey(), "is given twice");
            break;
        }
        }
        return true;
    }

private:
    struct Container {
        bool isArray;
        std::size_t elements;
        std::string key;                      // of an object: the member being read
        std::unordered_set<std::string> keys; // of an object: the keys met so far
    };

    // A value begins: in an array, it is the next element.
    void CountElement() {
        if (!_open.empty() && _open.back().isArray) ++_open.back().elements;
    }

    // For {"levels": [{"size": 1, "size": 2}]} the stack holds an object at key "levels", an array
    // with 1 element and an object at key "size", giving "levels[0].size". An array on the stack
    // has already counted the container open inside it, so `elements - 1` does not go below zero.
    std::string PathToKey() const {
        std::string path;
        for (const Container& c : _open)
            if (c.isArray)
                path += "[" + std::to_string(c.elements - 1) + "]";
            else
                path += (path.empty() ? "" : ".") + c.key;
        return path;
    }

    const std::string& _file;
    std::vector<Container> _open;
};

// The fields of `value` and below that no read took, the first one refused.
void RefuseUntaken(const nlohmann::json& value, const std::string& path, const TakenFields& taken,
                   const std::string& file) {
    if (value.is_object()) {
        // Objects iterate in sorted key order, so the field reported is the first by name, not by
        // place in the file.
        for (auto it = value.begin(); it != value.end(); ++it) {
            const std::string field = path.empty() ? it.key() : path + "." + it.key();
            if (!taken.contains(&it.value())) throw ContentError(file, field, "is not a known field");
            RefuseUntaken(it.value(), field, taken, file);
        }
    } else if (value.is_array()) {
        // An array is read whole, so each of its elements is read as far as its own fields go.
        for (std::size_t i = 0; i < value.size(); ++i)
            RefuseUntaken(value[i], path + "[" + std::to_string(i) + "]", taken, file);
    }
}

} // namespace

nlohmann::json LoadContentFile(const std::string& path) {
    std::string text = ReadContentText(path);
    try {
        // The guard's ContentError is no nlohmann exception, so it passes both handlers unchanged.
        // The out_of_range handler must stay first, as the general one would catch that type too
        // and call the file invalid JSON.
        return nlohmann::json::parse(text, DuplicateKeyGuard(path));
    } catch (const nlohmann::json::out_of_range& e) {
        throw ContentError(path, "", "holds a number out of range (" + ParserMessage(e) + ")");
    } catch (const nlohmann::json::exception& e) {
        throw ContentError(path, "", "is not valid JSON (" + ParserMessage(e) + ")");
    }
}

ContentDocument::ContentDocument(const std::string& path) : _path(path), _json(LoadContentFile(path)) {}

void ContentDocument::RefuseUnknownFields() const {
    RefuseUntaken(_json, "", *_taken, _path);
}

} // namespace Harvest
