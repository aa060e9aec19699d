// ExecutableFolder: where the running executable lives, as SDL reports it, so that an installed or
// moved copy finds the files laid out beside it from any working folder.
#pragma once

#include <filesystem>

namespace Platform {

/// The folder holding the running executable; empty when the system cannot tell. Needs no SDL_Init.
std::filesystem::path ExecutableFolder();

} // namespace Platform
