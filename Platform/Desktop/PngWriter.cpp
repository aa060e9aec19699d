/*
 * Checks the pixel count, encodes the whole PNG into a vector through AppendBytes and only then
 * opens the file, so a bad size or a failed encode leaves an existing file untouched.
 */
#include "Platform/Desktop/PngWriter.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace Platform {

namespace {
void AppendBytes(void* context, void* data, int size) {
    auto& bytes = *static_cast<std::vector<std::uint8_t>*>(context);
    const auto* begin = static_cast<const std::uint8_t*>(data);
    bytes.insert(bytes.end(), begin, begin + size);
}

std::string Reason(const char* step, int error) {
    return std::string(step) + " (" + std::strerror(error) + ")";
}
} // namespace

bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba,
              std::string& error) {
    // Widened before multiplying so that large sizes do not overflow int. A 2 x 2 image needs 16
    // bytes; a longer buffer passes and its tail is ignored.
    if (width <= 0 || height <= 0 ||
        rgba.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        error = "the pixels do not match the image size";
        return false;
    }
    std::vector<std::uint8_t> png;
    if (stbi_write_png_to_func(AppendBytes, &png, width, height, 4, rgba.data(), width * 4) == 0) {
        error = "the image cannot be encoded";
        return false;
    }
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        error = Reason("cannot open the file", errno);
        return false;
    }
    // From here an empty `error` means success, so text left by the caller has to go first.
    error.clear();
    if (std::fwrite(png.data(), 1, png.size(), file) != png.size() || std::fflush(file) != 0)
        error = Reason("cannot write the file", errno);
    // The file is closed even after a failed write, but the first error is the one reported.
    const int closeError = std::fclose(file) != 0 ? errno : 0;
    if (error.empty() && closeError != 0) error = Reason("cannot close the file", closeError);
    return error.empty();
}

} // namespace Platform
