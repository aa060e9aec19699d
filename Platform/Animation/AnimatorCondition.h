// AnimatorCondition: one test on an animator parameter that a transition needs to pass. Parameters are
// named in conditions and found by the id of the name. Depends on nothing.
#pragma once

#include <cstdint>
#include <string_view>

namespace Platform {

/// The id of a parameter or state name (32-bit FNV-1a); the same as Animator::StringToHash.
constexpr int AnimatorNameId(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

struct AnimatorCondition {
    enum class Kind { BoolEquals, Trigger, Greater, Less };
    Kind kind = Kind::Trigger;
    int parameter = 0;
    float threshold = 0;
    bool value = true;

    /// The bool parameter `name` equals `value`.
    static constexpr AnimatorCondition Bool(std::string_view name, bool value) {
        return {Kind::BoolEquals, AnimatorNameId(name), 0, value};
    }
    /// The trigger `name` is set; the transition that fires consumes it.
    static constexpr AnimatorCondition Trigger(std::string_view name) {
        return {Kind::Trigger, AnimatorNameId(name), 0, true};
    }
    /// The float parameter `name` is above `threshold`.
    static constexpr AnimatorCondition Greater(std::string_view name, float threshold) {
        return {Kind::Greater, AnimatorNameId(name), threshold, true};
    }
    /// The float parameter `name` is below `threshold`.
    static constexpr AnimatorCondition Less(std::string_view name, float threshold) {
        return {Kind::Less, AnimatorNameId(name), threshold, true};
    }
};

} // namespace Platform
