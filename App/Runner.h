// Runner: builds the engine for the chosen backend, loads the content and the scene, runs the frames
// and quits through the quit callbacks and a flush.
#pragma once

#include "App/Options.h"

namespace HarvestApp {

/// The process exit code: 0 normal quit, 2 bad content, 1 any other failure.
int Run(const Options& options);

} // namespace HarvestApp
