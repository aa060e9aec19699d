// LibraryMessages: takes over the messages SDL, SDL_mixer and ALSA print on their own. On a machine
// without a sound card they would print several lines of their own before the game's one line; routed
// into the engine log at its quiet level they still show in the overlay but no longer on the terminal.
// ALSA is reached the way SDL reaches it, through the loader, so nothing is linked for it.
#pragma once

namespace Platform {

/// Routes SDL's log (which SDL_mixer writes to as well) and ALSA's error messages into the engine log
/// as plain messages. Messages from other threads (the audio thread) are dropped, since the log is
/// main-thread only. Idempotent; call before the libraries start.
void RouteLibraryMessages();

} // namespace Platform
