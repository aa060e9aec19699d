// The report's text escaping, axis scaling and charts at their edges: nothing the game names can break
// out of the page, and no value (none, one, all zero, NaN, infinite) puts a NaN into a coordinate.
#include "App/Report/BarChart.h"
#include "App/Report/ChartScale.h"
#include "App/Report/HtmlText.h"
#include "App/Report/LineChart.h"
#include "App/Report/TimelineChart.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <regex>

namespace HarvestReport {
namespace {

// Both constants go in as chart and axis input below, because comparisons with NaN are false and a
// plain minimum or maximum can let it through.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

// True when every number in an attribute of the SVG is finite (no "nan", "inf" or empty coordinate).
bool CoordinatesFinite(const std::string& svg) {
    // The search covers the whole SVG text and ignores case, not just the attributes. A label
    // holding "nan" or "inf" inside a word would therefore fail the check, so test data passed to
    // it must avoid those letters.
    static const std::regex bad(R"((nan|inf|="\s*"))", std::regex::icase);
    return !std::regex_search(svg, bad);
}

// The last case mixes three kinds of bad input. The control byte 07 goes, the lead byte C3 goes
// because "(" cannot continue it while the "(" itself stays, and FF goes because it never occurs
// in UTF-8. Well-formed multi-byte text passes through unchanged.
TEST(HtmlText, EscapesMarkupAndDropsWhatIsNotText) {
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"Farm<2>", "Farm&lt;2&gt;"},
        {"a & b", "a &amp; b"},
        {"\"quoted\" 'single'", "&quot;quoted&quot; &#39;single&#39;"},
        {"</svg><script>x()</script>", "&lt;/svg&gt;&lt;script&gt;x()&lt;/script&gt;"},
        {"M\xC3\xB6hre \xE2\x80\x93 ok", "M\xC3\xB6hre \xE2\x80\x93 ok"},
        {"bell\x07 and broken \xC3( utf-8 \xFF", "bell and broken ( utf-8 "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EscapeHtml(c.text), c.expected) << c.text;
}

TEST(HtmlText, NumbersDropTrailingZerosAndShowADashForNaN) {
    EXPECT_EQ(FormatNumber(12.50, 1), "12.5");
    EXPECT_EQ(FormatNumber(3.0, 2), "3");
    // Rounded to one decimal this is minus zero, so the sign has to be dropped along with the
    // zeros.
    EXPECT_EQ(FormatNumber(-0.04, 1), "0");
    // Passing false keeps the trailing zeros, which gives a column of numbers a constant count of
    // decimals.
    EXPECT_EQ(FormatNumber(-0.04, 1, false), "0.0");
    EXPECT_EQ(FormatNumber(2, 1, false), "2.0");
    EXPECT_EQ(FormatNumber(NaN), "\u2013");
    // The input is in seconds: 90 / 60 = 1.5. A missing or infinite time gets the same dash as
    // NaN.
    EXPECT_EQ(FormatMinutes(90.0), "1.5 min");
    EXPECT_EQ(FormatMinutes(std::nullopt), "\u2013");
    EXPECT_EQ(FormatMinutes(Inf), "\u2013");
}

// The expected steps fit range / 5 rounded up to 1, 2 or 5 times a power of ten, with the ends
// moved outwards to whole steps. For 0 to 1234 that is 246.8, so the step is 500 and the top 1500.
// For -30 to 120 it is 30, so the step is 50 and the axis runs from -50 to 150.
TEST(AxisScale, AlwaysAFiniteRangeWithRoundTicks) {
    struct Case {
        std::vector<double> values;
        bool fromZero;
        double low, high, step;
    } cases[] = {
        {{}, true, 0, 1, 0.2},                   // nothing: a unit range
        {{0, 0, 0}, true, 0, 1, 0.2},            // all zero
        {{5}, true, 0, 5, 1},                    // one value, from zero
        {{5}, false, 4, 6, 0.5},                 // one value, around it
        {{NaN, Inf, -Inf, 40}, true, 0, 40, 10}, // not-finite values are left out
        {{-30, 120}, true, -50, 150, 50},
        {{0, 1234}, true, 0, 1500, 500},
        {{0, 10.0000001}, true, 0, 10, 2}, // a sum of frame times ends on its tick
    };
    for (const Case& c : cases) {
        ValueBounds bounds;
        bounds.Add(c.values);
        AxisScale scale = AxisScale::Of(bounds, 5, c.fromZero);
        EXPECT_DOUBLE_EQ(scale.low, c.low) << c.values.size();
        EXPECT_DOUBLE_EQ(scale.high, c.high) << c.values.size();
        EXPECT_DOUBLE_EQ(scale.step, c.step) << c.values.size();
    }
}

TEST(AxisScale, PixelsStayInsideTheAxis) {
    AxisScale scale{0, 100, 20};
    // Halfway along the scale is halfway between the pixels: 10 + 0.5 * 100 = 60. Values beyond
    // either end are held at that end, and NaN lands on the start pixel.
    EXPECT_DOUBLE_EQ(scale.ToPixel(50, 10, 110), 60);
    EXPECT_DOUBLE_EQ(scale.ToPixel(500, 10, 110), 110);
    EXPECT_DOUBLE_EQ(scale.ToPixel(-5, 10, 110), 10);
    EXPECT_DOUBLE_EQ(scale.ToPixel(NaN, 10, 110), 10);
    // Both ends count: 0, 20, 40, 60, 80 and 100.
    EXPECT_EQ(scale.TickCount(), 6);
}

// A lone sample needs a circle because a line through one point shows nothing. In the mixed case
// only (0, 1) and (3, 4) have two finite coordinates, yet a line must still appear.
TEST(LineChart, EdgeCasesDrawWithoutNaN) {
    struct Case {
        const char* name;
        std::vector<ChartPoint> points;
        const char* mustContain;
    } cases[] = {
        {"empty series", {}, "no data"},
        {"one sample", {{0.5, 7}}, "<circle"},
        {"all zero", {{0, 0}, {1, 0}, {2, 0}}, "<polyline"},
        {"NaN and infinity among the values", {{0, 1}, {NaN, 2}, {1, NaN}, {2, Inf}, {3, 4}}, "<polyline"},
        {"only NaN", {{NaN, NaN}}, "no data"},
    };
    for (const Case& c : cases) {
        LineChart chart("gold", NaN);
        chart.lines.push_back({"gold", "#d4a017", c.points, true, false});
        chart.markers.push_back({NaN, "#000", "never drawn"});
        // Only index 0 exists in all three lists, and its first entry is NaN, so the band has no
        // complete finite point to draw.
        chart.bands.push_back({"spread", "#888", {NaN, 1}, {0}, {1, 2}}); // lists of unequal length
        std::string svg = chart.Svg();
        EXPECT_TRUE(CoordinatesFinite(svg)) << c.name << "\n" << svg;
        EXPECT_NE(svg.find(c.mustContain), std::string::npos) << c.name;
        EXPECT_EQ(svg.find("never drawn"), std::string::npos) << c.name;
    }
}

TEST(Charts, LabelsFromTheGameAreEscaped) {
    LineChart line("pieces <held>", 1);
    // The quote in the colour would close its attribute and start a new one. Escaping alone would
    // leave the word "onload" in the output, so the check below passes only if the whole colour is
    // replaced.
    line.lines.push_back({"<b>wheat</b>", "red\" onload=\"x", {{0, 1}, {1, 2}}, false, false});
    line.markers.push_back({0.5, "#000", "sickle: <sharp>"});
    TimelineChart timeline;
    timeline.rows.push_back({"Farm\"<2>", {{1, "#3d7a2a", "opened & done", 0}}, "not <opened>"});
    BarChart bars("deaths");
    bars.bars.push_back({"seed <1>", NaN, "#123456"});
    // Each chart is searched for every raw fragment, including those that were given to the other
    // two.
    for (const std::string& svg : {line.Svg(), timeline.Svg(), bars.Svg()}) {
        EXPECT_EQ(svg.find("<b>"), std::string::npos);
        EXPECT_EQ(svg.find("<sharp>"), std::string::npos);
        EXPECT_EQ(svg.find("<2>"), std::string::npos);
        EXPECT_EQ(svg.find("<opened>"), std::string::npos);
        EXPECT_EQ(svg.find("<1>"), std::string::npos);
        EXPECT_EQ(svg.find("onload"), std::string::npos) << "a colour that is not a colour becomes grey";
        EXPECT_TRUE(CoordinatesFinite(svg)) << svg;
    }
}

} // namespace
} // namespace HarvestReport
