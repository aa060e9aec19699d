// Fuzz target: the input replay reader. Any file either loads and plays back frame by frame, or is
// refused; it never crashes and never yields a position that is not finite.
#include "FuzzFile.h"
#include "Platform/Core/Log.h"
#include "Platform/Input/Input.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Platform::Log::SetEcho(false);
    static const std::string path = (HarvestFuzz::ScratchFolder("replay") / "input.txt").string();
    HarvestFuzz::WriteInput(path, data, size);
    Platform::InputSystem input(nullptr);
    if (!input.LoadReplay(path)) return 0;
    for (int frame = 0; frame < 64; ++frame) {
        input.BeginFrame(1.f / 60.f);
        const Platform::PointerState& state = input.State();
        if (!std::isfinite(state.position.x) || !std::isfinite(state.position.y)) std::abort();
    }
    return 0;
}
