// png_check: exits 0 when a PNG has the given size and is not one flat colour; used by the end-to-end
// screenshot test. Usage: png_check FILE WIDTH HEIGHT
#define STB_IMAGE_IMPLEMENTATION
#include <cstdio>
#include <cstdlib>
#include <set>
#include <stb/stb_image.h>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: png_check FILE WIDTH HEIGHT\n");
        return 2;
    }
    int width = 0, height = 0, channels = 0;
    unsigned char* pixels = stbi_load(argv[1], &width, &height, &channels, 3);
    if (!pixels) {
        std::fprintf(stderr, "png_check: cannot read %s\n", argv[1]);
        return 1;
    }
    int wantWidth = std::atoi(argv[2]), wantHeight = std::atoi(argv[3]);
    std::set<unsigned> colours;
    for (int i = 0; i < width * height && colours.size() < 64; i += 7)
        colours.insert(pixels[i * 3] << 16 | pixels[i * 3 + 1] << 8 | pixels[i * 3 + 2]);
    stbi_image_free(pixels);
    if (width != wantWidth || height != wantHeight) {
        std::fprintf(stderr, "png_check: %dx%d, expected %dx%d\n", width, height, wantWidth, wantHeight);
        return 1;
    }
    if (colours.size() < 16) {
        std::fprintf(stderr, "png_check: only %zu colours: the picture is (nearly) flat\n", colours.size());
        return 1;
    }
    std::printf("png_check: %dx%d with %zu+ colours\n", width, height, colours.size());
    return 0;
}
