/*
 * Bakes a regular and a bold TrueType face into one texture of signed distance fields and answers
 * glyph and width queries from it. Load renders the glyphs each face has, packs them together and
 * records their texture coordinates and metrics per style. Find and Measure read those tables, so
 * Load comes first. Text is UTF-8, and malformed bytes or characters without a glyph show as a
 * question mark.
 */
#include "Platform/Desktop/FontAtlas.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

// stb implementations live here, private to this file, so they never clash with another copy.
#define STBRP_STATIC
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>
#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace Platform {

namespace {

// Printable ASCII, Latin-1 and a few signs a game's text uses.
std::vector<std::uint32_t> Codepoints() {
    std::vector<std::uint32_t> points;
    for (std::uint32_t c = 32; c < 127; ++c)
        points.push_back(c);
    for (std::uint32_t c = 160; c < 256; ++c)
        points.push_back(c);
    for (std::uint32_t c : {0x2013u, 0x2014u, 0x2018u, 0x2019u, 0x201Cu, 0x201Du, 0x2022u, 0x2026u, 0x20ACu,
                            0x2190u, 0x2191u, 0x2192u, 0x2193u, 0x2605u, 0x2665u})
        points.push_back(c);
    return points;
}

// A rendered glyph waiting to be packed; its pixels belong to stb until Load copies and frees
// them.
struct Bitmap {
    int style;
    std::uint32_t codepoint;
    int width = 0, height = 0, xoff = 0, yoff = 0;
    float advance = 0;
    unsigned char* pixels = nullptr;
};

bool ReadFile(const std::string& path, std::vector<unsigned char>& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // An empty file counts as unreadable, so stb is not handed an empty buffer.
    return !bytes.empty();
}

} // namespace

// Decodes the codepoint at index, which must lie inside text, and moves index past it. At least
// one byte is consumed even on bad input, so loops over malformed text still end.
std::uint32_t FontAtlas::NextCodepoint(std::string_view text, std::size_t& index) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char first = byte(index++);
    if (first < 0x80) return first;
    int extra = first >= 0xF0 ? 3 : first >= 0xE0 ? 2 : first >= 0xC0 ? 1 : -1;
    if (extra < 0 || index + static_cast<std::size_t>(extra) > text.size()) return '?';
    // The mask keeps the lead byte's 5, 4 or 3 payload bits. For the bytes C3 A9, C3 & 1F gives 3,
    // then 3 << 6 | 29 gives E9.
    std::uint32_t code = first & (0x3F >> extra);
    for (int i = 0; i < extra; ++i) {
        unsigned char next = byte(index);
        // The offending byte is not consumed, so a character after a cut-off sequence is still
        // decoded by the next call.
        if ((next & 0xC0) != 0x80) return '?';
        code = (code << 6) | (next & 0x3F);
        ++index;
    }
    return code;
}

bool FontAtlas::Load(const std::string& regularPath, const std::string& boldPath, std::string& error) {
    const std::string paths[2] = {regularPath, boldPath};
    // stbtt_fontinfo points into these bytes, so they must outlive the last glyph rendered.
    std::vector<unsigned char> files[2];
    stbtt_fontinfo fonts[2];
    float scales[2];
    for (int s = 0; s < 2; ++s) {
        if (!ReadFile(paths[s], files[s])) {
            error = "font not found or unreadable: " + paths[s];
            return false;
        }
        int offset = stbtt_GetFontOffsetForIndex(files[s].data(), 0);
        if (offset < 0 || !stbtt_InitFont(&fonts[s], files[s].data(), offset)) {
            error = "not a TrueType font: " + paths[s];
            return false;
        }
        // Makes ascent minus descent equal BakedSize pixels; the metrics and advances below share
        // that scale.
        scales[s] = stbtt_ScaleForPixelHeight(&fonts[s], BakedSize);
        int ascent = 0, descent = 0, gap = 0;
        stbtt_GetFontVMetrics(&fonts[s], &ascent, &descent, &gap);
        _style[s].ascent = static_cast<float>(ascent) * scales[s];
        _style[s].descent = static_cast<float>(descent) * scales[s];
        _style[s].latin.assign(256, Glyph{});
        _style[s].baked.assign(256, false);
        _style[s].extra.clear();
    }

    const std::vector<std::uint32_t> points = Codepoints();
    std::vector<Bitmap> bitmaps;
    // The outline sits at 128 and the value falls to 0 at Padding pixels outside it, just filling
    // the margin around the glyph.
    const float edgeValue = 128.f, distanceScale = edgeValue / static_cast<float>(Padding);
    for (int s = 0; s < 2; ++s) {
        for (std::uint32_t cp : points) {
            int glyph = stbtt_FindGlyphIndex(&fonts[s], static_cast<int>(cp));
            // Glyph 0 is the font's missing-glyph shape; skipping it lets Find fall back to the
            // question mark. The space is kept for its advance.
            if (glyph == 0 && cp != ' ') continue;
            Bitmap b{s, cp};
            int advance = 0, bearing = 0;
            stbtt_GetGlyphHMetrics(&fonts[s], glyph, &advance, &bearing);
            b.advance = static_cast<float>(advance) * scales[s];
            b.pixels =
                stbtt_GetGlyphSDF(&fonts[s], scales[s], glyph, Padding, static_cast<unsigned char>(edgeValue),
                                  distanceScale, &b.width, &b.height, &b.xoff, &b.yoff);
            bitmaps.push_back(b);
        }
    }

    // Pack into a 1024-wide atlas, doubling its height until everything fits.
    std::vector<stbrp_rect> rects(bitmaps.size());
    for (std::size_t i = 0; i < bitmaps.size(); ++i) {
        rects[i].id = static_cast<int>(i);
        rects[i].w = bitmaps[i].width + 1;
        rects[i].h = bitmaps[i].height + 1;
    }
    _width = 1024;
    for (_height = 512; _height <= 4096; _height *= 2) {
        std::vector<stbrp_node> nodes(static_cast<std::size_t>(_width));
        stbrp_context context;
        stbrp_init_target(&context, _width, _height, nodes.data(), static_cast<int>(nodes.size()));
        if (stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()))) break;
    }
    // The heights tried are 512, 1024, 2048 and 4096; when none fits, the loop ends at 8192.
    bool packed = _height <= 4096;
    _pixels.assign(packed ? static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height) : 0, 0);
    // Runs even when packing failed, because the bitmaps must be freed either way. stb hands the
    // rectangles back in their original order, so rects[i] belongs to bitmaps[i].
    for (std::size_t i = 0; i < bitmaps.size(); ++i) {
        Bitmap& b = bitmaps[i];
        const stbrp_rect& r = rects[i];
        if (packed) {
            for (int y = 0; y < b.height; ++y)
                std::copy_n(b.pixels + static_cast<std::ptrdiff_t>(y) * b.width, b.width,
                            _pixels.begin() + static_cast<std::ptrdiff_t>(r.y + y) * _width + r.x);
            Glyph g;
            g.u0 = static_cast<float>(r.x) / static_cast<float>(_width);
            g.v0 = static_cast<float>(r.y) / static_cast<float>(_height);
            g.u1 = static_cast<float>(r.x + b.width) / static_cast<float>(_width);
            g.v1 = static_cast<float>(r.y + b.height) / static_cast<float>(_height);
            g.left = static_cast<float>(b.xoff);
            g.right = static_cast<float>(b.xoff + b.width);
            // stb counts y downward from the baseline, Glyph upward: yoff -30 with height 40 gives
            // top 30 and bottom -10.
            g.top = static_cast<float>(-b.yoff);
            g.bottom = static_cast<float>(-(b.yoff + b.height));
            g.advance = b.advance;
            Style& style = _style[b.style];
            if (b.codepoint < 256) {
                style.latin[b.codepoint] = g;
                style.baked[b.codepoint] = true;
            } else {
                style.extra.emplace_back(b.codepoint, g);
            }
        }
        if (b.pixels) stbtt_FreeSDF(b.pixels, nullptr);
    }
    if (!packed) {
        error = "the glyphs of " + regularPath + " do not fit a 1024 x 4096 atlas";
        return false;
    }
    // Find's binary search needs ascending codepoints.
    for (Style& style : _style)
        std::sort(style.extra.begin(), style.extra.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
    return true;
}

const Glyph& FontAtlas::Find(std::uint32_t codepoint, bool bold) const {
    const Style& style = _style[bold ? 1 : 0];
    // Codes below 256 all have a slot, so the flag tells a baked glyph from an empty one; the size
    // test covers an atlas not yet loaded.
    if (codepoint < 256 && codepoint < style.baked.size() && style.baked[codepoint])
        return style.latin[codepoint];
    auto it = std::lower_bound(style.extra.begin(), style.extra.end(), codepoint,
                               [](const auto& entry, std::uint32_t cp) { return entry.first < cp; });
    if (it != style.extra.end() && it->first == codepoint) return it->second;
    static const Glyph none;
    return style.latin.size() > '?' ? style.latin['?'] : none;
}

// Gives the widest line in pixels at BakedSize, summing advances without kerning. Advances 10 and
// 12, a newline, then 9 give 22.
float FontAtlas::Measure(std::string_view text, bool bold) const {
    float widest = 0, line = 0;
    for (std::size_t i = 0; i < text.size();) {
        std::uint32_t cp = NextCodepoint(text, i);
        if (cp == '\n') {
            widest = std::max(widest, line);
            line = 0;
            continue;
        }
        line += Find(cp, bold).advance;
    }
    return std::max(widest, line);
}

} // namespace Platform
