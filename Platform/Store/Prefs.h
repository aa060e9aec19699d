// Prefs: static access to the current engine's progress store for game code. Without an engine or
// without a StoreSystem installed, values live in a process-wide memory-only store instead (logged
// once), so game code never has to check and never crashes.
// Depends on Platform/Core (Engine) and StoreSystem.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace Platform {

class Prefs {
public:
    /// The int under `key`, or `defaultValue` when there is none (a float is rounded, halves to even).
    static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue);
    /// Stores an int at once; on disk at the next flush.
    static void SetInt(std::string_view key, std::int32_t value);
    /// The float under `key`, or `defaultValue` when there is none (an int converts).
    static float GetFloat(std::string_view key, float defaultValue);
    /// Stores a float at once; NaN and infinities are refused with a log line.
    static void SetFloat(std::string_view key, float value);
    /// Whether `key` holds a value.
    static bool HasKey(std::string_view key);
    /// Removes every key but those in `keep` at once; gone from disk at the next flush.
    static void RemoveAllExcept(std::span<const std::string_view> keep);
    /// Writes every change to disk now; false when the store cannot be written (changes stay pending).
    static bool Flush();
    /// Whether every value is on disk: false while a change waits, e.g. after a flush that failed.
    static bool AllSaved();
};

} // namespace Platform
