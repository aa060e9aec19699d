// HtmlPage: a self-contained report page: one HTML file with its style inline and nothing fetched
// (no scripts, fonts, style sheets or images from elsewhere). Text given to it is escaped; charts are
// inline SVG made by the chart types.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace HarvestReport {

class HtmlPage {
public:
    /// Starts the page with its title (also its first heading) and a line below it.
    HtmlPage(std::string_view title, std::string_view subtitle);

    /// A section heading.
    void Section(std::string_view heading, std::string_view id);
    /// A chart's heading and the chart (inline SVG from the chart types, inserted as it is).
    void Chart(std::string_view heading, const std::string& svg);
    void Paragraph(std::string_view text);
    /// A table; every cell is escaped. Rows shorter than the header are padded with empty cells.
    void Table(const std::vector<std::string>& header, const std::vector<std::vector<std::string>>& rows);

    /// The whole page.
    std::string Finish() const;

private:
    std::string _body;
    std::string _title;
};

} // namespace HarvestReport
