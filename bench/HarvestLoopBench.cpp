// The harvest loop under load: a headless frame of a stress farm (2,000 crops of the four kinds, the
// farmer running, 500 drops in flight towards it) beside the bare Bullet step of the same bodies in the
// same run, with their ratio and the heap allocations per frame after warm-up.
#include "BareStepComparison.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Random.h"
#include "Platform/Haptics/Haptics.h"
#include "Platform/Input/Input.h"
#include "Platform/Input/ScriptedPointer.h"
#include "Platform/Render/Screen.h"
#include "Platform/Store/StoreSystem.h"
#include "Scripts/Core/GameManager.h"
#include "Scripts/Core/GameSystems.h"
#include "Scripts/Game/Plants/Corn/CornDropPoolObject.h"
#include "Scripts/Game/Plants/Eggplant/EggplantDropPoolObject.h"
#include "Scripts/Game/Plants/PlantBlock.h"
#include "Scripts/Game/Plants/PlantDrop.h"
#include "Scripts/Game/Plants/PlantDropPoolObject.h"
#include "Scripts/Game/Plants/Tomato/TomatoDropPoolObject.h"
#include "Scripts/Game/Plants/Wheat/WheatDropPoolObject.h"
#include "Scripts/Helpers/Pooling/PoolManager.h"
#include "Scripts/Scene/GameScene.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

using namespace Platform;

constexpr int DropsInFlight = 500;

// The shipped meadow widened and sown with 500 patches of each kind, 2.2 units apart.
Harvest::GameContent StressContent() {
    Harvest::GameContent content;
    content.levels = Harvest::LoadLevelFile(HARVEST_CONTENT_DIR "/levels/meadow.json");
    content.tuning = Harvest::LoadTuningFile(HARVEST_CONTENT_DIR "/tuning.json");
    content.levels.levels.resize(1);
    Harvest::LevelLayout& level = content.levels.levels.front();
    level.groundSize = {130, 110};
    level.spawnPoint = {0, 0, -53};
    level.sellPoint.position = {-8, 0, -50};
    level.upgradePoint.position = {8, 0, -50};
    level.fields.clear();
    const Harvest::Item kinds[] = {Harvest::Item::Wheat, Harvest::Item::Tomato, Harvest::Item::Eggplant,
                                   Harvest::Item::Corn};
    const Vector3 corners[] = {{-60, 0, -45}, {3, 0, -45}, {-60, 0, 3}, {3, 0, 3}};
    for (int i = 0; i < 4; ++i)
        level.fields.push_back({kinds[i], corners[i], 25, 20, 2.2f, 2.2f});
    return content;
}

class StressFarm {
public:
    StressFarm() {
        Harvest::GameManager::ResetForNewRun();
        _engine.AddSystem<InputSystem>(std::make_unique<ScriptedPointer>());
        _pointer = static_cast<ScriptedPointer*>(&_engine.GetSystem<InputSystem>()->Source());
        _engine.AddSystem<AudioSystem>(std::make_unique<HeadlessAudioDevice>());
        _engine.AddSystem<HapticsSystem>(std::make_unique<HeadlessHapticDevice>());
        _engine.AddSystem<StoreSystem>();
        Harvest::InstallGameSystems(_engine);
        Harvest::GameScene::Register(_engine, StressContent());
        _engine.LoadScene(Harvest::GameManager::SceneName);
        Harvest::GameManager::OnStartGame();
        // The farmer runs: a finger down, dragged up and to the right.
        Vector2 centre{static_cast<float>(Screen::Width()) / 2, static_cast<float>(Screen::Height()) / 3};
        _pointer->Press(centre);
        Frame();
        // The fields are switched on as play starts, so they are found after its first frame.
        _engine.FindObjectsOfType<Harvest::PlantBlock>(_crops);
        _pointer->MoveTo(centre + Vector2{60, 70});
        // Warm-up with the drops flying: pools handed out, tweens and contacts at their working size.
        for (int i = 0; i < 180; ++i) {
            Prepare();
            Frame();
        }
    }
    ~StressFarm() { Harvest::GameManager::ResetForNewRun(); }

    /// Tops the drops in flight up to 500 as crops would throw them; not part of the measured frame.
    void Prepare() {
        auto* pools = Harvest::PoolManager::I.Get();
        if (!pools || _crops.empty()) return;
        int flying = 0;
        for (const Harvest::Pool& pool : pools->pools)
            for (const auto& entry : pool.pooledObjects)
                if (auto* object = entry.Get(); object && object->gameObject().ActiveSelf()) ++flying;
        for (int i = flying; i < DropsInFlight; ++i) {
            Harvest::PlantBlock* crop = _crops[Random::Index(_crops.size())];
            auto* object = static_cast<Harvest::PlantDropPoolObject*>(Take(i));
            Harvest::PlantDrop* drop = object ? object->GetDropController() : nullptr;
            if (!drop) continue;
            Vector3 at = crop->transform().Position();
            drop->transform().SetPosition({at.x, 6, at.z});
            drop->InitializePlantDropAsCollectable(crop->transform(), 1);
        }
    }

    void Frame() { _engine.Frame(1.f / 60.f); }

private:
    static Harvest::PoolObject* Take(int i) {
        auto* pools = Harvest::PoolManager::I.Get();
        switch (i % 4) {
        case 0:
            return pools->GetObject<Harvest::WheatDropPoolObject>();
        case 1:
            return pools->GetObject<Harvest::TomatoDropPoolObject>();
        case 2:
            return pools->GetObject<Harvest::EggplantDropPoolObject>();
        default:
            return pools->GetObject<Harvest::CornDropPoolObject>();
        }
    }

    Engine _engine;
    ScriptedPointer* _pointer = nullptr;
    std::vector<Harvest::PlantBlock*> _crops;
};

void HeadlessFrameOfTheStressFarm(benchmark::State& state) {
    auto farm = std::make_unique<StressFarm>();
    BareBulletFarm bare({.crops = 2000, .drops = DropsInFlight}, 2.2f);
    CompareWithBareStep(state, *farm, bare);
}
BENCHMARK(HeadlessFrameOfTheStressFarm)->Unit(benchmark::kMillisecond)->Iterations(300);

} // namespace
