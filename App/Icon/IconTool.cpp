// harvest-icon: writes the game's icon for the install rules: `harvest-icon png SIZE FILE` writes a
// PNG of SIZE pixels a side, `harvest-icon svg FILE` the scalable drawing.
#include "App/Icon/GameIcon.h"
#include "Platform/Desktop/PngWriter.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
    using namespace HarvestApp;
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "png" && argc == 4) {
        const int size = std::atoi(argv[2]);
        const auto pixels = GameIcon::Paint(size);
        std::string error;
        if (pixels.empty()) error = "the size must be 1 to 1024 pixels";
        if (error.empty() && Platform::WritePng(argv[3], size, size, pixels, error)) return 0;
        std::fprintf(stderr, "harvest-icon: %s: %s\n", argv[3], error.c_str());
        return 1;
    }
    if (mode == "svg" && argc == 3) {
        std::ofstream out(argv[2], std::ios::binary);
        out << GameIcon::Svg();
        out.close();
        if (out) return 0;
        std::fprintf(stderr, "harvest-icon: cannot write %s\n", argv[2]);
        return 1;
    }
    std::fprintf(stderr, "usage: harvest-icon png SIZE FILE | harvest-icon svg FILE\n");
    return 2;
}
