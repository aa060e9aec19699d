// StoreSystem: the engine's progress store. Owns one KeyValueStore and flushes it after every
// application pause, quit and save callback round, so closing the game from the background loses
// nothing; the flushes made during a round are put off to its end, so each round is one transaction.
// Depends on Platform/Core (EngineSystem) and KeyValueStore.
#pragma once

#include "Platform/Core/Engine.h"
#include "Platform/Store/KeyValueStore.h"

#include <filesystem>

namespace Platform {

class StoreSystem : public EngineSystem {
public:
    /// A store that lives only in memory (tests, runs that must not touch the player's progress).
    StoreSystem() = default;
    /// Opens the store file at `path` (see KeyValueStore for what happens to a bad or unwritable file).
    explicit StoreSystem(const std::filesystem::path& path,
                         KeyValueStore::Journal journal = KeyValueStore::Journal::WriteAhead)
        : _store(path, journal) {}

    /// The store; lives as long as the system (the engine's lifetime).
    KeyValueStore& Store() { return _store; }

    /// Gathers the writes of the pause, quit or save callbacks that follow.
    void BeforeLifecycle() override { _store.BeginBatch(); }
    /// Writes the changes made by the round's callbacks to disk, in one transaction.
    void AfterLifecycle() override { _store.EndBatch(); }

private:
    KeyValueStore _store;
};

} // namespace Platform
