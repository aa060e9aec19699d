// Progress store benchmark: one flush of 50 changed keys to a real file, as a pause or quit save does.
#include "Platform/Store/KeyValueStore.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Rewrites 50 integer keys and flushes them to a database in a temporary folder named after the
// process id, and reports the transactions used per flush. The store lives in an inner block so
// that it is destroyed before its folder is removed.
void StoreFlushOf50ChangedKeys(benchmark::State& state) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("harvest_store_bench_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    {
        Platform::KeyValueStore store(dir / "progress.db");
        std::vector<std::string> keys;
        keys.reserve(50);
        for (int i = 0; i < 50; ++i)
            keys.push_back("Key" + std::to_string(i));
        std::int32_t round = 0;
        const std::uint64_t transactionsBefore = store.FlushTransactionCount();
        for (auto _ : state) {
            ++round;
            // The values never repeat from one round to the next: round 1 writes 50 to 99 and
            // round 2 writes 100 to 149, so every key differs from what was last flushed.
            for (std::size_t i = 0; i < keys.size(); ++i)
                store.SetInt(keys[i], round * 50 + static_cast<std::int32_t>(i));
            if (!store.Flush()) {
                state.SkipWithError("the store could not be written");
                break;
            }
        }
        if (state.iterations() > 0)
            state.counters["transactions_per_flush"] =
                static_cast<double>(store.FlushTransactionCount() - transactionsBefore) /
                static_cast<double>(state.iterations());
        state.counters["keys_per_flush"] = static_cast<double>(keys.size());
    }
    fs::remove_all(dir);
}
BENCHMARK(StoreFlushOf50ChangedKeys);

} // namespace
