/*
 * Cleans text for markup and formats numbers for display. EscapeHtml walks through the bytes and
 * lets Utf8Length decide how many to take: a valid multi-byte character is copied whole, a broken
 * byte is dropped, and ASCII goes through the switch. FormatMinutes builds on FormatNumber, and
 * both return an en dash for a value that is not finite.
 */
#include "App/Report/HtmlText.h"

#include <cmath>
#include <cstdio>

namespace HarvestReport {

namespace {

// Length of the valid UTF-8 sequence starting at `text[i]`, or 0 when it is broken or overlong.
std::size_t Utf8Length(std::string_view text, std::size_t i) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char lead = byte(i);
    // 0x80 to 0xBF are continuation bytes, 0xC0 and 0xC1 could only begin overlong forms, and
    // leads from 0xF5 up lie beyond Unicode; all of them get 0.
    std::size_t length = lead < 0x80                    ? 1
                         : lead >= 0xC2 && lead <= 0xDF ? 2
                         : lead >= 0xE0 && lead <= 0xEF ? 3
                         : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                        : 0;
    // The size check must precede the reads below, or a character cut off at the end of the text
    // would be read past its end.
    if (length == 0 || i + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k)
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
    // Overlong three- and four-byte forms, surrogates and code points above U+10FFFF.
    if (lead == 0xE0 && byte(i + 1) < 0xA0) return 0;
    if (lead == 0xED && byte(i + 1) > 0x9F) return 0;
    if (lead == 0xF0 && byte(i + 1) < 0x90) return 0;
    if (lead == 0xF4 && byte(i + 1) > 0x8F) return 0;
    return length;
}

} // namespace

std::string EscapeHtml(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char c = text[i];
        std::size_t length = Utf8Length(text, i);
        // One byte is skipped, not the length its lead promised, so valid text after it survives:
        // the bytes E2 41 lose E2 and keep "A".
        if (length == 0) {
            ++i;
            continue;
        }
        if (length > 1) {
            out.append(text.substr(i, length));
            i += length;
            continue;
        }
        ++i;
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&#39;";
            break;
        case '\t':
        case '\n':
            out += c;
            break;
        default:
            // Carriage returns fall out here with the other control characters, so "\r\n" ends up
            // as "\n".
            if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) out += c;
        }
    }
    return out;
}

std::string FormatNumber(double value, int decimals, bool trim) {
    if (!std::isfinite(value)) return "\u2013";
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals < 0 ? 0 : decimals > 6 ? 6 : decimals, value);
    std::string out = text;
    // Without the test for a point, "100" would shrink to "1". "12.50" becomes "12.5" and "3.0"
    // becomes "3"; the loop stops at the point at the latest. -0.04 with one decimal goes from
    // "-0.0" to "-0" here and loses its sign below.
    if (trim && out.find('.') != std::string::npos) {
        while (out.back() == '0')
            out.pop_back();
        if (out.back() == '.') out.pop_back();
    }
    // A negative value that rounds to zero shows as zero.
    if (out[0] == '-' && out.find_first_not_of("-0.") == std::string::npos) out.erase(0, 1);
    return out;
}

std::string FormatMinutes(std::optional<double> seconds) {
    if (!seconds || !std::isfinite(*seconds)) return "\u2013";
    // Zeros are not trimmed, so 180 seconds read "3.0 min" and line up with "12.5 min" in a
    // column.
    return FormatNumber(*seconds / 60.0, 1, false) + " min";
}

} // namespace HarvestReport
