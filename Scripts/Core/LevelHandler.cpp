#include "Scripts/Core/LevelHandler.h"

#include "Platform/Core/Engine.h"
#include "Scripts/Core/InputHandler.h"
#include "Scripts/Core/Level.h"
#include "Scripts/Core/SaveLoadManager.h"

namespace Harvest {

void LevelHandler::Start() {
    CreateLevel();
    if (auto* input = InputHandler::I.Get()) input->Initialize();
}

void LevelHandler::CreateLevel() {
    if (!testLevel && allLevels.empty()) return;
    std::size_t index = allLevels.empty() ? 0 : IndexFor(SaveLoadManager::GetLevel(), allLevels.size());
    const Platform::Template& level = testLevel ? *testLevel : allLevels[index];
    _level = &gameObject().engine().Instantiate(level, pool.Get());
}

std::size_t LevelHandler::IndexFor(int counter, std::size_t count) {
    // A counter made negative by a damaged store still picks a level in range.
    long long n = static_cast<long long>(count);
    return static_cast<std::size_t>(((counter % n) + n) % n);
}

} // namespace Harvest
