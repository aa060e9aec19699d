/*
 * Builds a report page by appending finished HTML to one body string, in the order of the calls.
 * Text is escaped at the moment it is appended, so the body is valid markup at any time and Finish
 * merely wraps it in the head, the style and the closing tags.
 */
#include "App/Report/HtmlPage.h"

#include "App/Report/HtmlText.h"

namespace HarvestReport {

namespace {

// The class names must match those that Table and the charts write, or an element silently loses
// its look. Bands and series have their own colours as SVG attributes, which a CSS rule overrides,
// so .band must not set a fill and .series must not set a stroke.
constexpr std::string_view Style = R"(
body { margin: 0; background: #f4f1ea; color: #2b2a26; font: 14px/1.45 "DejaVu Sans", Verdana, sans-serif; }
main { max-width: 960px; margin: 0 auto; padding: 24px 28px 48px; }
h1 { font-size: 26px; margin: 8px 0 2px; color: #3d5a1e; }
h2 { font-size: 19px; margin: 34px 0 8px; padding-bottom: 4px; border-bottom: 2px solid #d9d2c0; }
h3 { font-size: 15px; margin: 18px 0 6px; color: #55524a; }
p.subtitle { margin: 0 0 18px; color: #6d695e; }
table { border-collapse: collapse; margin: 6px 0 12px; display: block; max-width: 100%;
  overflow-x: auto; }
th, td { padding: 5px 12px; border: 1px solid #e0d9c8; text-align: left; background: #fffdf8; }
th { background: #ece6d6; font-weight: 600; }
td.n, th.n { text-align: right; font-variant-numeric: tabular-nums; }
svg.chart { display: block; max-width: 100%; height: auto; background: #fffdf8; border: 1px solid #e0d9c8;
  border-radius: 6px; margin-bottom: 8px; }
svg text { font-family: "DejaVu Sans", Verdana, sans-serif; fill: #3b3a35; }
svg .tick { font-size: 11px; fill: #6d695e; }
svg .label, svg .row-label { font-size: 12px; }
svg .axis-label { font-size: 12px; fill: #55524a; }
svg .marker-label, svg .mark-label, svg .note { font-size: 11px; fill: #55524a; }
svg .empty { font-size: 14px; fill: #9a9588; }
svg .axis { stroke: #8c877a; stroke-width: 1; }
svg .grid { stroke: #ebe5d6; stroke-width: 1; }
svg .series { fill: none; stroke-width: 2; stroke-linejoin: round; }
svg .band { opacity: 0.25; }
svg .marker line { stroke-width: 1; stroke-dasharray: 3 3; opacity: 0.8; }
svg .row { fill: #f6f2e8; }
svg .spread { fill: #cfc7b3; }
svg .mark { stroke: #fffdf8; stroke-width: 1.5; }
)";

// Judges by the start of the cell alone, so "12.5 min" counts as a number. The dash is what
// FormatNumber and FormatMinutes return for a missing value; a single hyphen does not count. Table
// tests for empty cells before it calls this.
bool LooksNumeric(const std::string& cell) {
    return cell == "\u2013" || (cell[0] >= '0' && cell[0] <= '9') || (cell[0] == '-' && cell.size() > 1);
}

} // namespace

// The title is kept unescaped because Finish escapes it again for the title element; storing the
// escaped form would show "&amp;" to the reader.
HtmlPage::HtmlPage(std::string_view title, std::string_view subtitle) : _title(title) {
    _body += "<h1>" + EscapeHtml(title) + "</h1>\n";
    _body += "<p class=\"subtitle\">" + EscapeHtml(subtitle) + "</p>\n";
}

void HtmlPage::Section(std::string_view heading, std::string_view id) {
    // EscapeHtml also replaces quotes, so an id containing one cannot end the attribute early.
    _body += "<h2 id=\"" + EscapeHtml(id) + "\">" + EscapeHtml(heading) + "</h2>\n";
}

// The SVG is not escaped, as that would show its markup as text; whatever builds it has to escape
// its own labels.
void HtmlPage::Chart(std::string_view heading, const std::string& svg) {
    if (!heading.empty()) _body += "<h3>" + EscapeHtml(heading) + "</h3>\n";
    _body += svg;
}

void HtmlPage::Paragraph(std::string_view text) {
    _body += "<p>" + EscapeHtml(text) + "</p>\n";
}

void HtmlPage::Table(const std::vector<std::string>& header,
                     const std::vector<std::vector<std::string>>& rows) {
    // Columns whose cells all begin with a number (or are empty or a dash) are right-aligned.
    std::vector<bool> numeric(header.size(), true);
    // All rows are examined before anything is written, because the header cells carry the class
    // too. One cell of words makes its whole column left-aligned, while a column without any
    // filled cell stays right-aligned.
    for (const auto& row : rows)
        for (std::size_t c = 0; c < header.size() && c < row.size(); ++c)
            if (!row[c].empty() && !LooksNumeric(row[c])) numeric[c] = false;
    auto cellClass = [&](std::size_t c) { return numeric[c] ? std::string(" class=\"n\"") : std::string(); };
    _body += "<table>\n<tr>";
    for (std::size_t c = 0; c < header.size(); ++c)
        _body += "<th" + cellClass(c) + ">" + EscapeHtml(header[c]) + "</th>";
    _body += "</tr>\n";
    for (const auto& row : rows) {
        _body += "<tr>";
        // Runs over the header's columns, not the row's, so cells beyond the header are dropped
        // and each row comes out equally wide.
        for (std::size_t c = 0; c < header.size(); ++c)
            _body +=
                "<td" + cellClass(c) + ">" + (c < row.size() ? EscapeHtml(row[c]) : std::string()) + "</td>";
        _body += "</tr>\n";
    }
    _body += "</table>\n";
}

// Leaves the body unchanged, so it can be called again after more content was added.
std::string HtmlPage::Finish() const {
    std::string page = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
                       "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>" +
                       EscapeHtml(_title) + "</title>\n<style>";
    page += Style;
    page += "</style>\n</head>\n<body>\n<main>\n" + _body + "</main>\n</body>\n</html>\n";
    return page;
}

} // namespace HarvestReport
