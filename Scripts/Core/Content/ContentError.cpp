#include "Scripts/Core/Content/ContentError.h"

#include <cstdint>
#include <cstdio>
#include <utility>
#include <vector>

namespace Harvest {

namespace {

// Length of the valid UTF-8 sequence at the start of `text` and its code point; 0 when it is not valid
// (overlong forms, surrogates and values past U+10FFFF count as invalid).
std::size_t DecodeUtf8(std::string_view text, std::uint32_t& codePoint) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(0);
    std::size_t length = lead < 0x80           ? 1
                         : (lead >> 5) == 0x6  ? 2
                         : (lead >> 4) == 0xe  ? 3
                         : (lead >> 3) == 0x1e ? 4
                                               : 0;
    if (length == 0 || length > text.size()) return 0;
    codePoint = length == 1 ? lead : lead & (0x7f >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xc0) != 0x80) return 0;
        codePoint = (codePoint << 6) | (byte(i) & 0x3f);
    }
    static constexpr std::uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (codePoint < smallest[length] || codePoint > 0x10ffff || (codePoint >= 0xd800 && codePoint <= 0xdfff))
        return 0;
    return length;
}

// The printable pieces of `text`, one per character: the character itself or its escape.
std::vector<std::string> PrintablePieces(std::string_view text) {
    std::vector<std::string> pieces;
    char escape[8];
    for (std::size_t i = 0; i < text.size();) {
        std::uint32_t codePoint = 0;
        std::size_t length = DecodeUtf8(text.substr(i), codePoint);
        if (length == 0) {
            std::snprintf(escape, sizeof escape, "\\x%02x", static_cast<unsigned char>(text[i]));
            pieces.emplace_back(escape);
            ++i;
            continue;
        }
        if (codePoint < 0x20 || (codePoint >= 0x7f && codePoint <= 0x9f)) {
            std::snprintf(escape, sizeof escape, "\\x%02x", static_cast<unsigned>(codePoint));
            pieces.emplace_back(escape);
        } else {
            pieces.emplace_back(text.substr(i, length));
        }
        i += length;
    }
    return pieces;
}

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xc0) == 0x80;
}

} // namespace

std::string PrintableExcerpt(std::string_view text, std::size_t maxBytes, bool keepEnd) {
    static constexpr std::string_view Ellipsis = "...";
    // Only the part that can be shown is examined, so a megabyte of text costs no more than a line.
    // The cut moves to a character boundary (at most three bytes) so no character is split.
    bool cut = text.size() > maxBytes;
    if (cut && keepEnd) {
        std::size_t start = text.size() - maxBytes;
        for (int i = 0; i < 3 && start < text.size() && IsContinuationByte(text[start]); ++i)
            ++start;
        text.remove_prefix(start);
    } else if (cut) {
        std::size_t end = maxBytes;
        for (int i = 0; i < 3 && end > 0 && IsContinuationByte(text[end]); ++i)
            --end;
        text = text.substr(0, end);
    }
    std::vector<std::string> pieces = PrintablePieces(text);
    // Escapes are longer than what they stand for: drop whole characters until the text and the mark fit.
    std::size_t total = 0;
    for (const std::string& piece : pieces)
        total += piece.size();
    std::size_t first = 0, last = pieces.size();
    while (total + (cut ? Ellipsis.size() : 0) > maxBytes && first < last) {
        cut = true;
        total -= keepEnd ? pieces[first++].size() : pieces[--last].size();
    }
    std::string result;
    result.reserve(total + Ellipsis.size());
    if (cut && keepEnd) result += Ellipsis;
    for (std::size_t i = first; i < last; ++i)
        result += pieces[i];
    if (cut && !keepEnd) result += Ellipsis;
    return result;
}

ContentError::ContentError(const std::string& file, const std::string& field, const std::string& problem)
    : ContentError(Parts{PrintableExcerpt(file, MaxPartLength, true), PrintableExcerpt(field, MaxPartLength),
                         PrintableExcerpt(problem, MaxPartLength)}) {}

ContentError::ContentError(Parts parts)
    : std::runtime_error(parts.file + ": " + (parts.field.empty() ? "" : parts.field + ": ") + parts.problem),
      file(std::move(parts.file)), field(std::move(parts.field)), problem(std::move(parts.problem)) {}

} // namespace Harvest
