#include "Platform/UI/TextWrap.h"

namespace Platform {

namespace {

// A small tolerance, so a line measured exactly at the width still fits after the division by a scale.
constexpr float Slack = 1e-4f;
// Halvings of the width when balancing: far finer than a glyph.
constexpr int BalanceSteps = 14;
// Steps of the shrink from full size down to the minimum.
constexpr int FitSteps = 20;

std::size_t WordEnd(std::string_view text, std::size_t from, std::size_t to) {
    const std::size_t space = text.find(' ', from);
    return space == std::string_view::npos || space > to ? to : space;
}

// Lays one paragraph [from, to), which holds no line break, out greedily; appends its lines when `lines`
// is given and returns how many there are.
std::size_t Greedy(std::string_view text, std::size_t from, std::size_t to, float width,
                   const TextMeasure& measure, TextLines* lines) {
    std::size_t count = 0;
    for (std::size_t start = from;;) {
        // A line holds at least one word, then every next word that still fits.
        std::size_t end = WordEnd(text, start, to);
        while (end < to) {
            const std::size_t next = WordEnd(text, end + 1, to);
            if (measure.Width(text.substr(start, next - start)) > width + Slack) break;
            end = next;
        }
        ++count;
        if (lines) lines->emplace_back(start, end);
        if (end >= to) return count;
        start = end + 1;
    }
}

void WrapParagraph(std::string_view text, std::size_t from, std::size_t to, float width,
                   const TextMeasure& measure, TextLines& lines) {
    const std::size_t first = lines.size();
    const std::size_t count = Greedy(text, from, to, width, measure, &lines);
    const auto [lastFrom, lastTo] = lines.back();
    const bool loneWord =
        count >= 2 && text.substr(lastFrom, lastTo - lastFrom).find(' ') == std::string_view::npos;
    if (!loneWord) return;
    // The narrowest width that keeps the same number of lines spreads the words evenly over them.
    float narrow = 0, wide = width;
    for (int step = 0; step < BalanceSteps; ++step) {
        const float middle = (narrow + wide) / 2;
        if (Greedy(text, from, to, middle, measure, nullptr) <= count)
            wide = middle;
        else
            narrow = middle;
    }
    lines.resize(first);
    Greedy(text, from, to, wide, measure, &lines);
}

bool Fits(std::string_view text, const TextLines& lines, float width, float height, float lineHeight,
          const TextMeasure& measure) {
    if (static_cast<float>(lines.size()) * lineHeight > height + Slack) return false;
    for (const auto& [from, to] : lines)
        if (measure.Width(text.substr(from, to - from)) > width + Slack) return false;
    return true;
}

} // namespace

void WrapText(std::string_view text, float width, const TextMeasure& measure, TextLines& lines) {
    lines.clear();
    std::size_t from = 0;
    for (std::size_t lineBreak = text.find('\n'); lineBreak != std::string_view::npos;
         lineBreak = text.find('\n', from)) {
        WrapParagraph(text, from, lineBreak, width, measure, lines);
        from = lineBreak + 1;
    }
    WrapParagraph(text, from, text.size(), width, measure, lines);
}

float FitTextScale(std::string_view text, float width, float height, float lineHeight, float minimum,
                   const TextMeasure& measure, TextLines& lines) {
    if (!(minimum > 0) || minimum > 1) minimum = 1;
    for (int step = 0; step < FitSteps; ++step) {
        const float scale = 1 - (1 - minimum) * static_cast<float>(step) / FitSteps;
        WrapText(text, width / scale, measure, lines);
        if (Fits(text, lines, width / scale, height / scale, lineHeight, measure)) return scale;
    }
    WrapText(text, width / minimum, measure, lines);
    return minimum;
}

} // namespace Platform
