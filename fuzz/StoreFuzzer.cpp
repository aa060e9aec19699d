// Fuzz target: the progress store's file opener. Each input becomes the store file; opening it, reading,
// writing and flushing must never crash, whatever the file holds. A file that is moved aside as damaged
// is cleared away before the next input.
#include "FuzzFile.h"
#include "Platform/Core/Log.h"
#include "Platform/Store/KeyValueStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Platform::Log::SetEcho(false);
    const std::filesystem::path& folder = HarvestFuzz::ScratchFolder("store");
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        std::filesystem::remove_all(entry.path());
    const std::filesystem::path path = folder / "progress.db";
    HarvestFuzz::WriteInput(path, data, size);
    Platform::KeyValueStore store(path);
    const std::int32_t gold = store.GetInt("GoldAmount", 0);
    const float speed = store.GetFloat("MovementSpeed", 1.f);
    (void)store.HasKey("Level");
    store.SetInt("GoldAmount", gold / 2);
    store.SetFloat("MovementSpeed", speed);
    store.SetInt("FuzzKey", 1);
    store.Flush();
    return 0;
}
