// DebugTool: shows every message written to the engine log in an on-screen text area, newest first,
// for reading logs on a device. The text is class-level, so it survives scene reloads.
#pragma once

#include "Platform/Core/Component.h"
#include "Platform/Core/Log.h"

#include <string>

namespace Harvest {

class DebugTool : public Platform::Component {
public:
    /// The text shown, newest message first.
    static inline std::string myLog;
    /// The last message received and its stack trace.
    std::string output;
    std::string stack;

    void OnEnable() override;
    void OnDisable() override;

    /// The handler of the engine's log-message stream.
    void Log(const std::string& logString, const std::string& stackTrace, Platform::LogType type);

    /// Longer than this, the text is cut to its first KeepLength characters.
    static constexpr std::size_t MaxLength = 5000;
    static constexpr std::size_t KeepLength = 4000;

private:
    int _subscription = 0;
};

} // namespace Harvest
