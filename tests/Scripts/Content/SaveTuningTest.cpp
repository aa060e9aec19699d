// The steady save's interval: more than 0 and at most 30 seconds, or the start stops naming the field.
#include "Scripts/Core/Content/ContentError.h"
#include "Scripts/Core/Content/TuningContent.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <unistd.h>

using namespace Harvest;
namespace fs = std::filesystem;

namespace {

// Puts each value into the shipped text in place of the interval, so the other fields stay as
// shipped and a refusal comes from the interval.
TEST(SaveTuning, IntervalMustBeMoreThanZeroAndAtMostThirtySeconds) {
    std::ifstream in(fs::path(HARVEST_TEST_CONTENT_DIR) / "tuning.json");
    std::stringstream shipped;
    shipped << in.rdbuf();
    const std::string text = shipped.str();
    // The match includes the line break and indentation, so a reformatted tuning.json stops the
    // test at the assertion below.
    const std::string field = "\"save\": {\n    \"interval\": ";
    const std::size_t at = text.find(field);
    ASSERT_NE(at, std::string::npos);
    const std::size_t valueAt = at + field.size();
    // Stops before the line break, comma or brace that ends the old value, so that character is
    // kept after the new one.
    const std::size_t valueEnd = text.find_first_of("\n,}", valueAt);

    const fs::path path =
        fs::path(testing::TempDir()) / ("harvest_save_tuning_" + std::to_string(::getpid()));
    struct Case {
        const char* value;
        bool accepted;
    };
    // 30 is allowed and 0 is not. A number in quotes is refused too, not converted.
    const Case cases[] = {{"30", true},  {"0.25", true},  {"0", false},
                          {"-1", false}, {"30.5", false}, {"\"10\"", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        std::ofstream(path) << text.substr(0, valueAt) << c.value << text.substr(valueEnd);
        try {
            Tuning tuning = LoadTuningFile(path.string());
            EXPECT_TRUE(c.accepted);
            EXPECT_FLOAT_EQ(tuning.save.interval, std::stof(c.value));
        } catch (const ContentError& e) {
            EXPECT_FALSE(c.accepted);
            EXPECT_NE(std::string(e.what()).find("save.interval"), std::string::npos) << e.what();
        }
    }
    fs::remove(path);
}

} // namespace
