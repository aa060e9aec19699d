// Log: the engine log and its message stream. Every message goes to the stream's subscribers (the
// on-screen overlay listens there) and, while echo is on, to standard error.
#pragma once

#include "Platform/Core/Function.h"

#include <string>
#include <string_view>
#include <vector>

namespace Platform {

enum class LogType { Log, Warning, Error };

class Log {
public:
    using Handler = Function<void(const std::string& message, const std::string& stackTrace, LogType type)>;

    static void Info(std::string_view message) { Write(message, LogType::Log); }
    static void Warning(std::string_view message) { Write(message, LogType::Warning); }
    static void Error(std::string_view message) { Write(message, LogType::Error); }
    static void Write(std::string_view message, LogType type);

    /// Subscribes to every message; returns an id for Unsubscribe.
    static int Subscribe(Handler handler);
    static void Unsubscribe(int id);

    /// Whether messages are also written to standard error (on by default).
    static void SetEcho(bool echo);
    /// Only messages at or above this type are echoed.
    static void SetEchoLevel(LogType minimum);
};

} // namespace Platform
