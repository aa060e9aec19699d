// The report pages are single self-contained HTML pages (no scripts, nothing fetched), show what a
// run recorded, and escape what the game names.
#include "App/Report/RunReport.h"
#include "App/Report/SpreadReport.h"
#include "ReportTestRecords.h"

#include <gtest/gtest.h>

namespace HarvestReport {
namespace {

void ExpectSelfContained(const std::string& page) {
    // Searching backwards from position 0 can match only at the very start, so this is a "starts
    // with" test.
    EXPECT_EQ(page.rfind("<!DOCTYPE html>", 0), 0u);
    EXPECT_EQ(page.find("</html>"), page.rfind("</html>")) << "one page";
    EXPECT_NE(page.find("<svg"), std::string::npos);
    // The ban on "http:" also rules out a namespace attribute on the charts; SVG placed inline in
    // HTML does not need one.
    for (const char* banned : {"<script", "http:", "https:", "src=", "<link", "@import", "url("})
        EXPECT_EQ(page.find(banned), std::string::npos) << banned;
}

TEST(ReportPage, OneRunShowsItsLandsEconomyPlayerAndTools) {
    // The times in the expected text come from here and from SmallRun: 78 / 60 = 1.3 min for the
    // land, and 130 / 60, rounded to 2.2 min, for the death.
    BalanceRecord record = SmallRun(3, 78);
    record.level = "<img onerror=x>";
    // The second land is the one that never opens, so this covers a hostile name on the unopened
    // path. Its "<script" would also trip the self-contained check if it came out raw.
    record.lands[1].key = "Farm</text><script>";
    std::string page = RunReportPage(record);
    ExpectSelfContained(page);
    for (const char* expected :
         {"id=\"lands\"", "id=\"economy\"", "id=\"player\"", "id=\"tools\"", "id=\"frame-cost\"",
          "Farm2 opened at 1.3 min", "not opened", "Sickle: sharpEdge", "1 death: 2.2 min", ">1 of 2<"})
        EXPECT_NE(page.find(expected), std::string::npos) << expected;
    EXPECT_EQ(page.find("<img"), std::string::npos);
    EXPECT_NE(page.find("Farm&lt;/text&gt;&lt;script&gt;"), std::string::npos);
}

TEST(ReportPage, SeedsSideBySideShowEveryRunsLandOpening) {
    std::vector<BalanceRecord> runs{SmallRun(1, 60), SmallRun(2, 120), SmallRun(3, 150)};
    // Seed 3 now has no opening, so Farm2 counts as 2 of 3, while Farm3 stays at 0 of 3 because
    // SmallRun never opens it.
    runs[2].lands[0].openedAt.reset();
    // One run is now a sample shorter than the others, so the spread must cope with series of
    // unequal length.
    runs[1].samples.pop_back();
    std::string page = SpreadReportPage(runs);
    ExpectSelfContained(page);
    for (const char* expected : {"seed 1: Farm2 opened at 1.0 min", "seed 2: Farm2 opened at 2.0 min",
                                 "2 of 3 opened", "0 of 3 opened", "id=\"deaths\"", "lowest to highest"})
        EXPECT_NE(page.find(expected), std::string::npos) << expected;
    // A run that never opened the land must not get an opening label with a made-up time.
    EXPECT_EQ(page.find("seed 3: Farm2"), std::string::npos);
}

} // namespace
} // namespace HarvestReport
