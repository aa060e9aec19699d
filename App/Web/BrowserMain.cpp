// The browser page's entry point. The page turns its address into the command line (see pre.js); the
// run is the same session the desktop loops over, stepped here once per browser frame. After every
// save the store's folder is copied to IndexedDB, and a hidden or closed page pauses the game (which
// saves) before the copy.
#include "App/Options.h"
#include "App/Runner.h"

#include <emscripten.h>
#include <memory>
#include <string>

namespace {

std::unique_ptr<HarvestApp::RunSession> g_session;
bool g_running = false;
std::uint64_t g_savesHandedOver = 0;
std::string g_lastState = "null";
bool g_drewFrame = false;

void CopyStoreIfSaved() {
    const std::uint64_t saves = g_session ? g_session->SavesWritten() : 0;
    if (saves == g_savesHandedOver) return;
    g_savesHandedOver = saves;
    EM_ASM({ Module.harvestSyncStore($0); }, static_cast<double>(saves));
}

void EndRun(int exitCode) {
    EM_ASM({ Module.harvestEnded($0); }, exitCode);
}

void BrowserFrame() {
    if (!g_session->Step()) {
        g_running = false;
        emscripten_cancel_main_loop();
        g_lastState = g_session->StateJson();
        const int exitCode = g_session->Finish();
        CopyStoreIfSaved();
        EndRun(exitCode);
        return;
    }
    if (!g_drewFrame) {
        g_drewFrame = true;
        // Milliseconds since the page began to load: the start time the tests report.
        EM_ASM(Module.harvestFirstFrameAt = performance.now());
    }
    CopyStoreIfSaved();
}

} // namespace

extern "C" {

/// The state dump (the JSON of --dump-state) for the page's own hook.
EMSCRIPTEN_KEEPALIVE const char* harvest_state_json() {
    if (g_running) g_lastState = g_session->StateJson();
    return g_lastState.c_str();
}

/// The page was hidden or closed (1) or shown again (0).
EMSCRIPTEN_KEEPALIVE void harvest_page_hidden(int hidden) {
    if (!g_running) return;
    g_session->SetBackground(hidden != 0);
    CopyStoreIfSaved();
}
}

int main(int argc, char** argv) {
    HarvestApp::Options options;
    if (auto exitCode = HarvestApp::ParseOptions(argc, argv, options)) {
        EndRun(*exitCode);
        return *exitCode;
    }
    g_session = std::make_unique<HarvestApp::RunSession>(options, HarvestApp::RunTarget::Browser);
    if (auto exitCode = g_session->Start()) {
        EndRun(*exitCode);
        return *exitCode;
    }
    g_running = true;
    // Frames follow the browser's own drawing (requestAnimationFrame); main returns and the page lives on.
    emscripten_set_main_loop(BrowserFrame, 0, false);
    return 0;
}
