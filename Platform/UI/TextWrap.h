// TextWrap: breaks a label's text into lines that fit a width, and finds how far a label marked to fit
// its rect must shrink. Lines end at line breaks and at the last space before a line would run past the
// width; a single word wider than the width stays whole on its own line. A paragraph whose last line
// would be one lone word is balanced instead: it keeps its number of lines, each as narrow as that
// allows, so the last line carries more than that word. Depends only on the caller's text measure.
#pragma once

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform {

/// Measures text for the wrap, in the units the widths are given in.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    /// Width of a run of text without line breaks.
    virtual float Width(std::string_view run) const = 0;
};

/// Byte ranges [first, second) of the laid-out lines, spaces at the breaks left out.
using TextLines = std::vector<std::pair<std::size_t, std::size_t>>;

/// Replaces `lines` with the lines of `text` wrapped to `width` (balanced as above).
void WrapText(std::string_view text, float width, const TextMeasure& measure, TextLines& lines);

/// The factor in (minimum .. 1] by which a label's glyphs shrink so that its wrapped text fits a rect
/// of width x height, lines of `lineHeight` each, all in the measure's units at full size: 1 when it
/// fits as it is, `minimum` when nothing larger does. `lines` is left holding the wrap at that factor.
float FitTextScale(std::string_view text, float width, float height, float lineHeight, float minimum,
                   const TextMeasure& measure, TextLines& lines);

} // namespace Platform
