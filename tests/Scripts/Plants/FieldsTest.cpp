#include "Scripts/Game/Plants/Corn/CornBlock.h"
#include "Scripts/Game/Plants/Eggplant/EggplantBlock.h"
#include "Scripts/Game/Plants/Tomato/TomatoBlock.h"
#include "Scripts/Helpers/GameLayers.h"
#include "Scripts/Plants/PlantFixture.h"
#include "Scripts/Scene/LevelTemplates.h"

#include <gtest/gtest.h>

using namespace Harvest;
using namespace Platform;

namespace {

// The shipped level and tuning, with the level built and the shipped drop pools in place.
class Fields : public PlantFixture {
protected:
    Fields()
        : content(LoadTuningFile(HARVEST_TEST_CONTENT_DIR "/tuning.json")),
          levels(LoadLevelFile(HARVEST_TEST_CONTENT_DIR "/levels/meadow.json")) {
        // A second pool manager takes over as the single one, with the shipped pools.
        AddDropPools(engine->CreateObject("Shipped Pools").AddComponent<PoolManager>(), content, levels);
        level = &engine->Instantiate(MakeLevelTemplate(levels.levels.at(0), content));
        Step();
        level->GetComponentsInChildren(crops);
    }

    std::vector<PlantBlock*> CropsOf(Item kind) const {
        std::vector<PlantBlock*> out;
        for (PlantBlock* crop : crops)
            if (KindOf(*crop) == kind) out.push_back(crop);
        return out;
    }
    static Item KindOf(const PlantBlock& crop) {
        if (dynamic_cast<const EggplantBlock*>(&crop)) return Item::Eggplant;
        if (dynamic_cast<const TomatoBlock*>(&crop)) return Item::Tomato;
        if (dynamic_cast<const CornBlock*>(&crop)) return Item::Corn;
        return Item::Wheat;
    }

    Tuning content;
    LevelFile levels;
    GameObject* level = nullptr;
    std::vector<PlantBlock*> crops;
};

} // namespace

TEST_F(Fields, EveryPatchOfTheLevelGrowsAHittableCropOnWetDirt) {
    const LevelLayout& layout = levels.levels[0];
    std::size_t patches = 0;
    for (const CropField& field : layout.fields)
        patches += static_cast<std::size_t>(field.PatchCount());
    ASSERT_EQ(crops.size(), patches);
    for (Item kind : ProduceItems) {
        SCOPED_TRACE(ContentName(kind));
        std::vector<PlantBlock*> ofKind = CropsOf(kind);
        EXPECT_EQ(static_cast<int>(ofKind.size()), layout.CropCount(kind));
        for (PlantBlock* crop : ofKind) {
            EXPECT_TRUE(crop->IsGrown());
            EXPECT_EQ(crop->tuning.dropCount, content.Of(kind).crop.dropCount);
            // Damage sources find the block on the collider's own object.
            ASSERT_TRUE(crop->plantCollider);
            EXPECT_EQ(&crop->plantCollider->gameObject(), &crop->gameObject());
            EXPECT_TRUE(crop->plantCollider->IsTrigger());
            EXPECT_TRUE(crop->gameObject().CompareTag("PlantBlock"));
            EXPECT_EQ(crop->gameObject().Layer(), GameLayers::Of("Plant"));
            // The dirt stays in sight while the plant is gone, and starts wet.
            ASSERT_TRUE(crop->dirtMesh);
            EXPECT_FALSE(crop->dirtMesh->transform().IsChildOf(crop->transform()));
            EXPECT_EQ(crop->dirtMesh->GetMaterial().GetColor(), content.Of(kind).crop.wetColor);
        }
    }
}

TEST_F(Fields, CuttingEveryCropAtOnceTakesOverNoDropInFlight) {
    for (PlantBlock* crop : crops)
        crop->TakeDamage(1e9f, 1);
    // Every drop thrown is a drop of its own, still on its burst.
    for (Item kind : ProduceItems) {
        SCOPED_TRACE(ContentName(kind));
        const Pool& pool = PoolManager::I->pools[ProduceIndex(kind)];
        const int thrown = levels.levels[0].CropCount(kind) * content.Of(kind).crop.dropCount;
        int inFlight = 0;
        for (const auto& object : pool.pooledObjects)
            inFlight += static_cast<PlantDropPoolObject*>(object.Get())->GetDropController()->InFlight();
        EXPECT_EQ(inFlight, thrown);
        EXPECT_GE(pool.poolSize, thrown + content.economy.sellDropLimit);
    }
    // Each drop ends once: collected by the player, or sold where its flight crosses the sell shop.
    StepSeconds(8);
    std::size_t thrown = 0;
    for (Item kind : ProduceItems)
        thrown +=
            static_cast<std::size_t>(levels.levels[0].CropCount(kind) * content.Of(kind).crop.dropCount);
    EXPECT_EQ(events.Produce() + events.gold.size(), thrown);
    for (Item kind : ProduceItems)
        EXPECT_TRUE(ActiveDrops(kind).empty()) << ContentName(kind);
}
