#include "Platform/Core/Log.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Tests read the log through its stream; keep the console for test results.
    Platform::Log::SetEcho(false);
    return RUN_ALL_TESTS();
}
