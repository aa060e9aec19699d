// The render section of the tuning file: each quality level's choices and auto's thresholds are checked
// on load, so a typo stops the start naming the field instead of making a frame the driver refuses.
#include "Scripts/Core/Content/ContentError.h"
#include "Scripts/Core/Content/TuningContent.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

using namespace Harvest;
namespace fs = std::filesystem;

// Each case changes one value in a copy of the shipped file, writes the copy to disk and loads it
// through LoadTuningFile, so a refusal can only come from that one change. A refused case passes
// only if the error text contains the full path of the field.
TEST(RenderTuning, EachLevelAndAutosThresholdsAreCheckedByName) {
    nlohmann::json shipped;
    std::ifstream(fs::path(HARVEST_TEST_CONTENT_DIR) / "tuning.json") >> shipped;
    // The process id in the name keeps test processes running at the same time from overwriting
    // each other's file.
    const fs::path path =
        fs::path(testing::TempDir()) / ("harvest_render_tuning_" + std::to_string(::getpid()));
    struct Case {
        const char* field; // empty: accepted
        std::function<void(nlohmann::json&)> change;
    };
    // The first row is the control: it shows that an edited copy still loads. The rows for auto
    // take their bad value from a neighbouring field, so they stay wrong when the shipped numbers
    // are retuned.
    const Case cases[] = {
        {"", [](nlohmann::json& r) { r["levels"]["low"]["renderScale"] = 0.5; }},
        {"render.levels.high.samples", [](nlohmann::json& r) { r["levels"]["high"]["samples"] = 3; }},
        {"render.levels.low.shadowReads", [](nlohmann::json& r) { r["levels"]["low"]["shadowReads"] = 2; }},
        {"render.levels.medium.shadowMapSize",
         [](nlohmann::json& r) { r["levels"]["medium"]["shadowMapSize"] = 1000; }},
        {"render.levels.low.renderScale", [](nlohmann::json& r) { r["levels"]["low"]["renderScale"] = 0.1; }},
        {"render.levels.low.shadowInterval",
         [](nlohmann::json& r) { r["levels"]["low"]["shadowInterval"] = 0; }},
        {"render.levels.medium", [](nlohmann::json& r) { r["levels"].erase("medium"); }},
        {"render.auto.stepUpBelow",
         [](nlohmann::json& r) { r["auto"]["stepUpBelow"] = r["auto"]["stepDownAbove"]; }},
        {"render.auto.maxUpHoldSeconds",
         [](nlohmann::json& r) {
             // One second below the shipped upHoldSeconds: the longest hold may not be shorter
             // than the normal one.
             r["auto"]["maxUpHoldSeconds"] = r["auto"]["upHoldSeconds"].get<double>() - 1;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(*c.field ? c.field : "accepted");
        // A fresh copy per case keeps one case's bad value from reaching the next.
        nlohmann::json tuning = shipped;
        c.change(tuning["render"]);
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before it is read back.
        std::ofstream(path) << tuning.dump(2);
        try {
            const Tuning read = LoadTuningFile(path.string());
            // Reached only when the load went through, so a case that names a field fails here.
            EXPECT_EQ(*c.field, '\0');
            EXPECT_FLOAT_EQ(read.render.Of(Platform::QualityLevel::Low).renderScale, 0.5f);
        } catch (const ContentError& e) {
            // The reverse check: the accepted case must not end up here, and the message shows
            // what was refused.
            EXPECT_NE(*c.field, '\0') << e.what();
            EXPECT_NE(std::string(e.what()).find(c.field), std::string::npos) << e.what();
        }
    }
    fs::remove(path);
}
