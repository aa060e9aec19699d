// ContentReader: reads one JSON content file with typed, range-checked accessors. Every accessor knows
// the path of the field it reads ("levels[0].ground.size"), so a bad value fails with a ContentError
// that names the file, the field and the problem.
#pragma once

#include "Platform/Core/Math.h"
#include "Scripts/Core/Content/ContentError.h"

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace Harvest {

class ContentNode {
public:
    ContentNode(const nlohmann::json& value, std::string file, std::string path)
        : _value(&value), _file(std::move(file)), _path(std::move(path)) {}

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
    Platform::Vector2 Vector2(const std::string& field) const;
    Platform::Vector3 Vector3(const std::string& field) const;
    Platform::Vector3 Vector3(const std::string& field, Platform::Vector3 fallback) const;
    /// "#rrggbb" or "#rrggbbaa".
    Platform::Color Color(const std::string& field) const;
    Platform::Color Color(const std::string& field, Platform::Color fallback) const;

    [[noreturn]] void Fail(const std::string& field, const std::string& problem) const;
    const std::string& File() const { return _file; }
    const std::string& Path() const { return _path; }

private:
    const nlohmann::json& Require(const std::string& field) const;
    std::string FieldPath(const std::string& field) const;

    const nlohmann::json* _value;
    std::string _file;
    std::string _path;
};

/// Content files larger than this are refused.
inline constexpr std::size_t MaxContentFileBytes = std::size_t{64} << 20;

/// Parses a content file. Every failure is a ContentError naming the file: a path that is missing or
/// not a regular file, a read error, a file over MaxContentFileBytes, malformed JSON, a number too
/// large for a double.
nlohmann::json LoadContentFile(const std::string& path);

} // namespace Harvest
