// Breaking labels into lines: greedy wrap, the balance that keeps a lone word off the last line, and the
// shrink that makes a label fit its rect. Every character is one unit wide, so widths read as counts.
#include "Platform/UI/TextWrap.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Platform;

namespace {

class OneUnitEach final : public TextMeasure {
public:
    float Width(std::string_view run) const override { return static_cast<float>(run.size()); }
};

std::vector<std::string> Lines(std::string_view text, const TextLines& lines) {
    std::vector<std::string> out;
    for (const auto& [from, to] : lines)
        out.emplace_back(text.substr(from, to - from));
    return out;
}

std::vector<std::string> Wrap(std::string_view text, float width) {
    TextLines lines;
    WrapText(text, width, OneUnitEach{}, lines);
    return Lines(text, lines);
}

using Shown = std::vector<std::string>;

} // namespace

TEST(TextWrap, BreaksAtSpacesAndLineBreaksAndKeepsTheLastLineFromBeingOneLoneWord) {
    struct Case {
        const char* name;
        const char* text;
        float width;
        Shown lines;
    };
    const Case cases[] = {
        {"fits on one line", "run faster", 10, {"run faster"}},
        {"empty", "", 5, {""}},
        {"greedy when the last line holds two words", "aa bb cc dd", 5, {"aa bb", "cc dd"}},
        {"a word wider than the width stays whole", "abcdefgh ij", 4, {"abcdefgh", "ij"}},
        {"line breaks kept, each paragraph wrapped alone", "aa\nbb cc", 10, {"aa", "bb cc"}},
        // Greedy would leave "s." alone: "a splash every 3" / "s.".
        {"a unit moves down with its number", "a splash every 3 s.", 16, {"a splash", "every 3 s."}},
        {"a balance never adds a line", "aaa bbb ccc ddd eee", 9, {"aaa bbb", "ccc ddd", "eee"}},
        {"a balance cannot help two words", "abcdefgh ij", 10, {"abcdefgh", "ij"}},
        {"keep standing", "KEEP STANDING TO OPEN", 17, {"KEEP STANDING", "TO OPEN"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Wrap(c.text, c.width), c.lines);
    }
}

TEST(TextWrap, ShrinksALabelUntilItsLinesFitTheRectAndNoFurther) {
    struct Case {
        const char* name;
        const char* text;
        float width, height, minimum;
        float scale;
        Shown lines;
    };
    const Case cases[] = {
        {"fits as it is", "aa bb", 10, 1, 0.5f, 1, {"aa bb"}},
        // Two lines do not fit a one-line band; at 0.8 the whole text fits one line of 8 / 0.8 = 10.
        {"shrinks to one line", "aaaa bbbbb", 8, 1, 0.5f, 0.8f, {"aaaa bbbbb"}},
        // A word too wide for the rect shrinks too.
        {"a long word shrinks", "abcdefghij", 9, 5, 0.5f, 0.9f, {"abcdefghij"}},
        {"stops at the minimum", "abcdefghijklmnopqrst", 5, 1, 0.5f, 0.5f, {"abcdefghijklmnopqrst"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextLines lines;
        EXPECT_NEAR(FitTextScale(c.text, c.width, c.height, 1, c.minimum, OneUnitEach{}, lines), c.scale,
                    1e-4f);
        EXPECT_EQ(Lines(c.text, lines), c.lines);
    }
}
