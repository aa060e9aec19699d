// SoundGate: whether sound may play now. Always on the desktop. A browser starts its audio only at the
// page's first touch, click or key; until then a one-shot is dropped, not held, so that nothing stale
// sounds at once when the audio starts. The page keeps the flag (pre.js).
#pragma once

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace Platform {

inline bool SoundAllowed() {
#ifdef __EMSCRIPTEN__
    return EM_ASM_INT({ return Module.harvestSoundOn ? 1 : 0; }) != 0;
#else
    return true;
#endif
}

} // namespace Platform
