// PngWriter: writes RGBA pixels to a PNG file with stb_image_write. The image is encoded in memory and
// written with every step checked (open, write, flush, close), so a full disk is reported, not lost.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Platform {

/// Writes width x height RGBA pixels (top row first). False with the reason in `error` when the pixels
/// do not match the size, the image cannot be encoded or the file cannot be written.
bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba,
              std::string& error);

} // namespace Platform
