// PngWriter: writes RGBA pixels to a PNG file with stb_image_write.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Platform {

/// Writes width x height RGBA pixels (top row first); false when the file cannot be written.
bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba);

} // namespace Platform
