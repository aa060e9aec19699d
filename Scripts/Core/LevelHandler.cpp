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
    std::size_t index = 0;
    if (!allLevels.empty()) {
        // A counter made negative by a damaged store still picks a level in range.
        long long count = static_cast<long long>(allLevels.size());
        long long counter = SaveLoadManager::GetLevel();
        index = static_cast<std::size_t>(((counter % count) + count) % count);
    }
    const Platform::Template& level = testLevel ? *testLevel : allLevels[index];
    _level = &gameObject().engine().Instantiate(level, pool.Get());
}

} // namespace Harvest
