/*
 * Builds SVG markup by appending to a string the caller owns, so the order of the calls is the
 * order of the elements. Open must come first and Close last. Label and description text is
 * escaped here, while class names and anchors are copied as given. Legend measures its entries
 * first, then draws each swatch and hands the name to Text.
 */
#include "App/Report/SvgParts.h"

#include "App/Report/HtmlText.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

namespace HarvestReport::Svg {

namespace {
// A rough width of a label in the report's 12 px sans-serif font, for laying out the legend.
double TextWidth(std::string_view text) {
    return 7.0 * static_cast<double>(text.size());
}

// Appends each piece in turn. Pieces go straight onto the chart's string, never through a temporary
// made by adding a literal to a string (which also keeps GCC's -Wrestrict false alarm at -O3 away).
template <typename... Pieces> void Append(std::string& out, const Pieces&... pieces) {
    (out.append(std::string_view(pieces)), ...);
}
} // namespace

std::string Px(double value) {
    // printf would write "nan" or "inf", which SVG does not accept as a number.
    if (!std::isfinite(value)) value = 0;
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

void Open(std::string& out, int width, int height, std::string_view description) {
    const std::string w = std::to_string(width), h = std::to_string(height);
    Append(out, "<svg class=\"chart\" viewBox=\"0 0 ", w, " ", h, "\" width=\"", w, "\" height=\"", h,
           "\" role=\"img\" aria-label=\"", EscapeHtml(description), "\">\n");
}

void Close(std::string& out) {
    out += "</svg>\n";
}

void Text(std::string& out, double x, double y, std::string_view text, std::string_view anchor,
          std::string_view cssClass, std::string_view extra) {
    Append(out, "<text x=\"", Px(x), "\" y=\"", Px(y), "\" text-anchor=\"", anchor, "\" class=\"", cssClass,
           "\"");
    // Lands unescaped inside the start tag, so it must already be well-formed attributes.
    if (!extra.empty()) Append(out, " ", extra);
    Append(out, ">", EscapeHtml(text), "</text>\n");
}

void Line(std::string& out, double x1, double y1, double x2, double y2, std::string_view cssClass) {
    Append(out, "<line x1=\"", Px(x1), "\" y1=\"", Px(y1), "\" x2=\"", Px(x2), "\" y2=\"", Px(y2),
           "\" class=\"", cssClass, "\"/>\n");
}

void Title(std::string& out, std::string_view text) {
    Append(out, "<title>", EscapeHtml(text), "</title>");
}

void Legend(std::string& out, const std::vector<LegendEntry>& entries, double right, double y) {
    if (entries.empty()) return;
    constexpr double Swatch = 18, Gap = 6, Spacing = 16;
    double width = 0;
    for (const LegendEntry& entry : entries)
        width += Swatch + Gap + TextWidth(entry.name) + Spacing;
    // The sum holds a Spacing after the last entry too; adding one back makes the last name end at
    // `right`. One four-letter name with right = 880 gives width 18 + 6 + 28 + 16 = 68, so x is
    // 828 and the name runs from 852 to 880.
    double x = right - width + Spacing;
    out += "<g class=\"legend\">\n";
    for (const LegendEntry& entry : entries) {
        const std::string colour = Colour(entry.colour);
        // `area` wins over `dot`, and `dashed` matters only for the line. All three shapes are
        // centred on y - 4, just above the text baseline.
        if (entry.area) {
            Append(out, "<rect x=\"", Px(x), "\" y=\"", Px(y - 10), "\" width=\"", Px(Swatch),
                   "\" height=\"12\" fill=\"", colour, "\" opacity=\"0.35\"/>\n");
        } else if (entry.dot) {
            Append(out, "<circle cx=\"", Px(x + Swatch / 2), "\" cy=\"", Px(y - 4), "\" r=\"4.5\" fill=\"",
                   colour, "\"/>\n");
        } else {
            Append(out, "<line x1=\"", Px(x), "\" y1=\"", Px(y - 4), "\" x2=\"", Px(x + Swatch), "\" y2=\"",
                   Px(y - 4), "\" stroke=\"", colour, "\" stroke-width=\"3\"",
                   entry.dashed ? " stroke-dasharray=\"4 3\"" : "", "/>\n");
        }
        Text(out, x + Swatch + Gap, y, entry.name);
        x += Swatch + Gap + TextWidth(entry.name) + Spacing;
    }
    out += "</g>\n";
}

std::string Colour(std::string_view colour) {
    // The length test comes first, so an empty string never reaches colour[0].
    bool hex = (colour.size() == 4 || colour.size() == 7) && colour[0] == '#' &&
               std::all_of(colour.begin() + 1, colour.end(),
                           [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
    return hex ? std::string(colour) : std::string("#888888");
}

std::string TickLabel(double value, double step) {
    if (!std::isfinite(value)) return "";
    double magnitude = std::abs(value);
    if (magnitude >= 1e6) return FormatNumber(value / 1e6, 1) + "M";
    if (magnitude >= 1e4) return FormatNumber(value / 1e3, 1) + "k";
    // A step of 0.1 gives 1 decimal, 0.05 gives ceil(1.30) = 2. The 1e-9 stops rounding noise in
    // log10 from adding a digit at exact powers of ten. A zero, negative or NaN step takes 0 and
    // skips log10.
    int decimals = step >= 1 || !(step > 0) ? 0 : static_cast<int>(std::ceil(-std::log10(step) - 1e-9));
    return FormatNumber(value, decimals);
}

} // namespace HarvestReport::Svg
