/*
 * While enabled, the component listens to the engine log and draws the gathered text; disabling it
 * ends both.
 */
#include "Scripts/DebugTool.h"

#include "Platform/Render/Screen.h"
#include "Platform/UI/ImmediateUI.h"

namespace Harvest {

void DebugTool::OnEnable() {
    _subscription = Platform::Log::Subscribe([this](const std::string& message, const std::string& trace,
                                                    Platform::LogType type) { Log(message, trace, type); });
    Platform::ImmediateUI::AddDrawer(this, [](Platform::IImmediateUI& ui) {
        float width = static_cast<float>(Platform::Screen::Width()) - 10.f;
        float height = static_cast<float>(Platform::Screen::Height()) - 10.f;
        ui.TextArea("debug log", myLog, 10.f, 10.f, width, height);
    });
}

void DebugTool::OnDisable() {
    // The subscribed callback captures this, so it must not outlive the component.
    Platform::Log::Unsubscribe(_subscription);
    Platform::ImmediateUI::RemoveDrawer(this);
}

void DebugTool::Log(const std::string& logString, const std::string& stackTrace, Platform::LogType) {
    output = logString;
    stack = stackTrace;
    myLog = logString + "\n" + myLog;
    // New text goes in front, so the cut drops the oldest: 5001 characters become 4000, and over
    // 1000 more must arrive before the next cut.
    if (myLog.size() > MaxLength) myLog.resize(KeepLength);
}

} // namespace Harvest
