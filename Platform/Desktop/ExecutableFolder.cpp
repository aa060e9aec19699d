/*
 * Turns SDL's base path into a filesystem path and frees SDL's string; null gives an empty path.
 */
#include "Platform/Desktop/ExecutableFolder.h"

#include <SDL2/SDL.h>

namespace Platform {

std::filesystem::path ExecutableFolder() {
    char* base = SDL_GetBasePath();
    if (!base) return {};
    std::filesystem::path folder(base);
    SDL_free(base);
    return folder;
}

} // namespace Platform
