// FontAtlas: the user interface's glyphs, baked at start-up from a regular and a bold TrueType font
// (DejaVu Sans) with stb_truetype into one single-channel texture of signed distance fields, packed
// with stb_rect_pack. A distance field stays sharp at every text size from one bake. No GL here.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

struct Glyph {
    /// Texture coordinates of the glyph's cell (v grows downwards, as the texture's rows do).
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    /// The cell's corners relative to the pen on the baseline, in baked pixels, y up.
    float left = 0, bottom = 0, right = 0, top = 0;
    /// Pen advance in baked pixels.
    float advance = 0;
};

class FontAtlas {
public:
    /// Line height the glyphs are baked at: a font size of BakedSize pixels draws them 1:1.
    static constexpr float BakedSize = 48.f;
    /// Distance-field margin round each glyph, in baked pixels.
    static constexpr int Padding = 6;

    /// Bakes both fonts; false with a one-line `error` naming the file that is missing or unreadable.
    bool Load(const std::string& regularPath, const std::string& boldPath, std::string& error);

    /// The glyph of a code point; '?' for one that was not baked.
    const Glyph& Find(std::uint32_t codepoint, bool bold) const;
    /// Distance from the baseline to the top and the bottom (negative) of the font, in baked pixels.
    float Ascent(bool bold) const { return _style[bold].ascent; }
    float Descent(bool bold) const { return _style[bold].descent; }
    /// Width of the widest line of UTF-8 text, in baked pixels.
    float Measure(std::string_view text, bool bold) const;

    int Width() const { return _width; }
    int Height() const { return _height; }
    /// Width x Height bytes, top row first; 128 is the glyph's edge.
    const std::vector<std::uint8_t>& Pixels() const { return _pixels; }

    /// Decodes one code point from UTF-8 at `index` and moves past it; malformed bytes read as '?'.
    static std::uint32_t NextCodepoint(std::string_view text, std::size_t& index);

private:
    struct Style {
        std::vector<Glyph> latin; // code points 0..255 (cells that were not baked have no size)
        std::vector<std::pair<std::uint32_t, Glyph>> extra; // a few more, sorted by code point
        std::vector<bool> baked;
        float ascent = 0, descent = 0;
    };
    Style _style[2];
    int _width = 0, _height = 0;
    std::vector<std::uint8_t> _pixels;
};

} // namespace Platform
