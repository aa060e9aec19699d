// Fuzz target: the content loader. Every input is read both as a level file and as a tuning file; a
// bad file must end in a ContentError, never in a crash or another exception.
#include "FuzzFile.h"
#include "Platform/Core/Log.h"
#include "Scripts/Core/Content/ContentError.h"
#include "Scripts/Core/Content/LevelContent.h"
#include "Scripts/Core/Content/TuningContent.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Platform::Log::SetEcho(false);
    static const std::string path = (HarvestFuzz::ScratchFolder("content") / "content.json").string();
    HarvestFuzz::WriteInput(path, data, size);
    try {
        Harvest::LoadLevelFile(path);
    } catch (const Harvest::ContentError&) {
    }
    try {
        Harvest::LoadTuningFile(path);
    } catch (const Harvest::ContentError&) {
    }
    return 0;
}
