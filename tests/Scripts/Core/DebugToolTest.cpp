/*
 * Sends messages through the platform log and straight to the debug tool, then checks the order,
 * length limit and freezing of the collected text.
 */
#include "Scripts/DebugTool.h"

#include "Support/GameFixture.h"

#include <gtest/gtest.h>

using namespace Harvest;

using DebugLog = GameFixture;

TEST_F(DebugLog, MessagesShowNewestFirstAndTheTextIsCutPastItsLimit) {
    // The text is static and may still hold messages from an earlier test.
    DebugTool::myLog.clear();
    auto& tool = engine->CreateObject("Debug").AddComponent<DebugTool>();
    Platform::Log::Info("A");
    Platform::Log::Info("B");
    EXPECT_EQ(DebugTool::myLog, "B\nA\n");
    EXPECT_EQ(tool.output, "B");

    struct Case {
        std::size_t before; // length of the text before the message
        std::size_t after;  // length after a message of 1 character and its line break
    };
    // 4998 + 2 = 5000 is kept whole; 4999 + 2 = 5001 is cut to 4000, losing the oldest text.
    for (Case c : {Case{4998, 5000}, Case{4999, 4000}}) {
        DebugTool::myLog.assign(c.before, 'x');
        tool.Log("m", "", Platform::LogType::Log);
        EXPECT_EQ(DebugTool::myLog.size(), c.after) << c.before;
        EXPECT_EQ(DebugTool::myLog.substr(0, 2), "m\n");
    }

    tool.gameObject().SetActive(false);
    std::string frozen = DebugTool::myLog;
    Platform::Log::Info("after disable");
    EXPECT_EQ(DebugTool::myLog, frozen);
}
