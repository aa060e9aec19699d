#include "Scripts/Core/AutoSaveHandler.h"

#include "Platform/Core/Engine.h"
#include "Scripts/Core/SaveLoadManager.h"

#include <cstdarg>
#include <cstdio>

namespace Harvest {

void AutoSaveHandler::Awake() {
    Singleton::Awake();
    _playTime = SaveLoadManager::GetPlayTime();
}

void AutoSaveHandler::Update() {
    float deltaTime = Platform::Time::DeltaTime();
    _playTime += deltaTime;
    _sinceSave += deltaTime;
    if (printSaveTrace) {
        std::printf("play %.6f\n", _playTime);
        std::fflush(stdout);
    }
    // The first save comes on the first frame, once every component has loaded its values: the store
    // then holds every key, and later saves only change values, which allocates nothing. A millisecond
    // of slack lets frame times that add up to the interval with float rounding save on that frame.
    if (_hasSaved && _sinceSave + 1e-3f < interval) return;
    SaveLoadManager::SaveProgress();
}

// Every save round restarts the interval, whether it came from here, a pause, the quit or a change that
// must not be undone.
void AutoSaveHandler::OnSave() {
    SaveLoadManager::SetPlayTime(static_cast<float>(_playTime));
    _sinceSave = 0;
    _hasSaved = true;
}

bool AutoSaveHandler::Tracing() {
    AutoSaveHandler* handler = I.Get();
    return handler && handler->printSaveTrace;
}

void AutoSaveHandler::TraceMoment(const char* what, const char* format, ...) {
    if (!Tracing()) return;
    std::printf("%s %.9g ", what, static_cast<double>(static_cast<float>(I.Get()->_playTime)));
    va_list rest;
    va_start(rest, format);
    std::vprintf(format, rest);
    va_end(rest);
    std::printf("\n");
    std::fflush(stdout);
}

void AutoSaveHandler::TraceSave() {
    // Only a save that reached the disk is traced: the kill harness takes the line as stored progress.
    if (!Tracing() || !SaveLoadManager::AllSaved()) return;
    std::printf("saved %.9g", static_cast<double>(SaveLoadManager::GetPlayTime()));
    for (Item item : AllItems)
        std::printf(" %d", SaveLoadManager::GetAmount(item));
    std::printf("\n");
    std::fflush(stdout);
}

} // namespace Harvest
