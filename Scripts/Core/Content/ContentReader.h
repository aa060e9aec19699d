// ContentReader: reads one JSON content file with typed, range-checked accessors. Every accessor knows
// the path of the field it reads ("levels[0].ground.size"), so a bad value fails with a ContentError
// that names the file, the field and the problem. A file read through a ContentDocument also refuses a
// key given twice in one object and a key its reader never asked for (a misspelt field would otherwise
// be passed over and its default used without a word).
#pragma once

#include "Platform/Core/Math.h"
#include "Scripts/Core/Content/ContentError.h"

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <unordered_set>

namespace Harvest {

/// The largest size of a coordinate, offset, size or angle that a vector in a content file may hold: the
/// world's sensible range (the ground is at most 1000 units across).
inline constexpr float MaxVectorComponent = 1000.f;

/// The values of a document that a reader has asked for.
using TakenFields = std::unordered_set<const nlohmann::json*>;

class ContentNode {
public:
    ContentNode(const nlohmann::json& value, std::string file, std::string path,
                std::shared_ptr<TakenFields> taken = nullptr)
        : _value(&value), _file(std::move(file)), _path(std::move(path)), _taken(std::move(taken)) {}

    bool Has(const std::string& field) const;
    ContentNode Child(const std::string& field) const;
    /// Every element of an array field; an absent field is an empty array.
    void ForEach(const std::string& field, const std::function<void(const ContentNode&)>& visit) const;

    float Number(const std::string& field, float min, float max) const;
    float Number(const std::string& field, float min, float max, float fallback) const;
    int Integer(const std::string& field, int min, int max) const;
    int Integer(const std::string& field, int min, int max, int fallback) const;
    bool Boolean(const std::string& field, bool fallback) const;
    std::string String(const std::string& field) const;
    std::string String(const std::string& field, const std::string& fallback) const;
    /// The name of a sprite the renderer draws (see Platform/UI/SpriteNames.h).
    std::string Sprite(const std::string& field, const std::string& fallback) const;
    /// Each component finite and within ±MaxVectorComponent.
    Platform::Vector2 Vector2(const std::string& field) const;
    /// Each component finite and within ±MaxVectorComponent.
    Platform::Vector3 Vector3(const std::string& field) const;
    Platform::Vector3 Vector3(const std::string& field, Platform::Vector3 fallback) const;
    /// "#rrggbb" or "#rrggbbaa".
    Platform::Color Color(const std::string& field) const;
    Platform::Color Color(const std::string& field, Platform::Color fallback) const;

    /// The node's own value, for a reader that takes it apart itself.
    const nlohmann::json& Value() const { return *_value; }
    [[noreturn]] void Fail(const std::string& field, const std::string& problem) const;
    const std::string& File() const { return _file; }
    const std::string& Path() const { return _path; }

private:
    const nlohmann::json& Require(const std::string& field) const;
    std::string FieldPath(const std::string& field) const;
    void CheckVector(const std::string& field, const float* components, int count) const;

    const nlohmann::json* _value;
    std::string _file;
    std::string _path;
    /// Where the document's reads are recorded; none for a node made on its own.
    std::shared_ptr<TakenFields> _taken;
};

/// A content file, parsed (see LoadContentFile), with a record of the fields its reader takes.
class ContentDocument {
public:
    explicit ContentDocument(const std::string& path);

    const std::string& Path() const { return _path; }
    const nlohmann::json& Json() const { return _json; }
    /// The whole file; every field read through it, or through a node reached from it, is recorded.
    ContentNode Root() const { return ContentNode(_json, _path, "", _taken); }
    /// Throws a ContentError naming the first field of an object read from that no read took: a key the
    /// reader does not know.
    void RefuseUnknownFields() const;

private:
    std::string _path;
    nlohmann::json _json;
    std::shared_ptr<TakenFields> _taken = std::make_shared<TakenFields>();
};

/// Content files larger than this are refused.
inline constexpr std::size_t MaxContentFileBytes = std::size_t{64} << 20;

/// Parses a content file. Every failure is a ContentError naming the file: a path that is missing or
/// not a regular file, a read error, a file over MaxContentFileBytes, malformed JSON, a number too
/// large for a double, a key given twice in one object (named with its path).
nlohmann::json LoadContentFile(const std::string& path);

} // namespace Harvest
