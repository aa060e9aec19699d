// HtmlText: text made safe for an HTML page or an inline SVG (the five markup characters become
// entities, control characters and broken UTF-8 are dropped), and the number formats the report shows.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace HarvestReport {

/// `text` with & < > " ' as entities, usable in element text and in quoted attributes alike.
std::string EscapeHtml(std::string_view text);

/// A number with at most `decimals` decimals and no trailing zeros ("12.5", "3", "-0.25"), or with exactly
/// `decimals` decimals when `trim` is false ("3.0"); "–" when it is not finite.
std::string FormatNumber(double value, int decimals = 1, bool trim = true);

/// Simulated seconds as minutes with one decimal ("12.5 min"); "–" when empty or not finite.
std::string FormatMinutes(std::optional<double> seconds);

} // namespace HarvestReport
