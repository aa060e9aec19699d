/*
 * Puts single crops through damage, death, drops, regrowth and hit flashes, and checks what the
 * rest of the game would notice. A test plants a crop with a small hand-made tuning, hits it,
 * steps the simulated time and compares recorded events, active drops, sounds, colours and scales.
 * Table tests run their rows in one engine, so what one row leaves behind must be cleared,
 * destroyed, kept at a distance or subtracted before the next row is judged.
 */
#include "Scripts/Game/Plants/Wheat/WheatBlock.h"
#include "Scripts/Helpers/GameLayers.h"
#include "Scripts/Plants/PlantFixture.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace Harvest;
using namespace Platform;

namespace {

// Used as a hit. Subtracting it would turn a durability into NaN for good, and NaN compares false
// with every number.
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

// A health of 10 falls to a single hit of 10, and the short respawn and flash times keep the
// simulated waits short. Wet and dry are far enough apart for Near to tell them from each other.
CropTuning QuickCrop(int dropCount = 3, int gainValue = 3) {
    CropTuning crop;
    crop.dropCount = dropCount;
    crop.gainValue = gainValue;
    crop.baseHealth = 10;
    crop.expDrop = 4;
    crop.respawnTime = 2;
    crop.hitEffectDuration = 0.1f;
    crop.hitColor = Color(1, 1, 1, 1);
    crop.wetColor = Color::Hex(0x402010);
    crop.dryColor = Color::Hex(0xc0a070);
    return crop;
}

// Blended colours need not land on the exact bits, so each channel may be off by 1e-4. Alpha is
// not compared.
bool Near(Color a, Color b) {
    return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f && std::abs(a.b - b.b) < 1e-4f;
}

// Every renderer that flashes with a hit: the plant meshes and, for wheat, the extra stalks.
std::vector<MeshRenderer*> FlashingMeshes(PlantBlock& block) {
    // The order is fixed, plant meshes first and stalks after, so the lists of two like crops can
    // be compared index by index.
    std::vector<MeshRenderer*> out;
    for (auto& mesh : block.plantMesh)
        out.push_back(mesh.Get());
    if (auto* wheat = dynamic_cast<WheatBlock*>(&block))
        for (auto& mesh : wheat->otherWheatMeshes)
            out.push_back(mesh.Get());
    return out;
}

// The sphere reaches from the block's origin to one unit above it. Any collider on the Plant layer
// counts, not just this block's own, so other crops must stand clear of it.
bool FoundByPlantQuery(const PlantBlock& block) {
    std::vector<Collider*> found;
    Physics::OverlapSphere(block.transform().Position() + Vector3{0, 0.5f, 0}, 0.5f,
                           GameLayers::Mask({"Plant"}), found);
    return !found.empty();
}

using PlantBlocks = PlantFixture;

} // namespace

TEST_F(PlantBlocks, DamageKillsOnceDurabilityIsNoLongerAboveZero) {
    struct Case {
        const char* name;
        std::vector<float> hits;
        float heaviness;
        bool killed;
        float durability; // left when not killed
    };
    // Durability starts at 10: a hit of 9.5 leaves 0.5 and the plant lives, while 4 and then 6
    // leave exactly 0, which already kills.
    const Case cases[] = {
        {"just short of the durability", {9.5f}, 1, false, 0.5f},
        {"exactly the durability", {10}, 1, true, 0},
        {"two hits adding up to it", {4, 6}, 1, true, 0},
        {"the water's blast", {2000}, 0, true, 0},
        {"heaviness changes nothing", {9.5f}, 1000, false, 0.5f},
        {"a damage that is not a number takes nothing", {NaN, 9.5f}, 1, false, 0.5f},
    };
    // Crops of earlier rows stay in the scene, so each row plants three units further on: x runs
    // -9, -6, -3, 0, 3, 6.
    float x = -12;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlantBlock& block = Crop(Item::Tomato, QuickCrop(0), {x += 3, 0, 8});
        // The recorder is not cleared between rows, so only the growth of the list counts.
        std::size_t kills = events.kills.size();
        for (float hit : c.hits)
            block.TakeDamage(hit, c.heaviness);
        EXPECT_EQ(events.kills.size() - kills, c.killed ? 1u : 0u);
        EXPECT_EQ(block.IsGrown(), !c.killed);
        // The durability of 0 in the killed rows is only a filler and is not compared.
        if (!c.killed) {
            EXPECT_FLOAT_EQ(block.Durability(), c.durability);
        }
    }
}

TEST_F(PlantBlocks, AKillSharesItsWorthOverItsDropsAndEveryCollectedDropRaisesOneEvent) {
    struct Case {
        int dropCount, gainValue;
        std::size_t drops;
        int share;
    };
    // The remainder of the integer share is not granted; a share of 0 still raises its events.
    const Case cases[] = {{3, 10, 3, 3}, {3, 2, 3, 0}, {4, 4, 4, 1}, {1, 7, 1, 7}, {0, 5, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.gainValue << " over " << c.dropCount);
        events = {};
        // Clearing the recorder does not clear the audio journal, so the plays are counted as a
        // difference.
        int collects = Plays("collect");
        PlantBlock& block = Crop(Item::Wheat, QuickCrop(c.dropCount, c.gainValue));
        block.TakeDamage(10, 1);
        std::vector<PlantDrop*> thrown = ActiveDrops(Item::Wheat);
        // The fixture's pool holds four drops of a kind, so the row with four uses them all; a
        // fifth would take over one already thrown.
        ASSERT_EQ(thrown.size(), c.drops);
        for (PlantDrop* drop : thrown) {
            EXPECT_TRUE(drop->IsCollectable);
            EXPECT_EQ(drop->GainValue, c.share);
            // No time has passed since the kill, so this is the height at which the drop was
            // thrown.
            float height = drop->transform().Position().y;
            EXPECT_TRUE(height >= PlantBlock::DropMinHeight && height <= PlantBlock::DropMaxHeight) << height;
        }
        StepSeconds(5);
        EXPECT_EQ(events.wheat, std::vector<int>(c.drops, c.share));
        EXPECT_EQ(events.Produce(), c.drops);
        EXPECT_EQ(Plays("collect") - collects, static_cast<int>(c.drops));
        EXPECT_TRUE(ActiveDrops(Item::Wheat).empty());
        // The next row plants at the same default spot.
        block.gameObject().Destroy();
    }
}

TEST_F(PlantBlocks, ACutPlantShrinksDriesIsOutOfReachAndGrowsBackAfterItsTime) {
    struct Case {
        Item kind;
        int dropCount;
    };
    // The wheat row without drops shows that the cycle of shrinking and regrowing does not hang on
    // a drop being thrown.
    const Case cases[] = {
        {Item::Wheat, 3}, {Item::Wheat, 0}, {Item::Tomato, 3}, {Item::Eggplant, 2}, {Item::Corn, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << ContentName(c.kind) << " throwing " << c.dropCount);
        events = {};
        // Twice the drop count as the worth makes each drop worth exactly 2, whatever the row,
        // which the check on the gained amounts relies on.
        const CropTuning crop = QuickCrop(c.dropCount, 2 * c.dropCount);
        PlantBlock& block = Crop(c.kind, crop);
        auto* wheat = dynamic_cast<WheatBlock*>(&block);
        EXPECT_EQ(wheat != nullptr, c.kind == Item::Wheat);
        EXPECT_TRUE(FoundByPlantQuery(block));
        int drops = Plays("drop");

        block.TakeDamage(25, 1);
        EXPECT_EQ(events.kills, std::vector<float>{crop.expDrop});
        EXPECT_EQ(Plays("drop") - drops, 1);
        EXPECT_EQ(ActiveDrops(c.kind).size(), static_cast<std::size_t>(c.dropCount));
        EXPECT_FALSE(FoundByPlantQuery(block));

        StepSeconds(PlantBlock::ShrinkDuration + 0.02f);
        EXPECT_NEAR(block.transform().LocalScale().x, 0.f, 1e-4f);
        EXPECT_TRUE(Near(block.dirtMesh->GetMaterial().GetColor(), crop.dryColor));
        // For the other kinds the conditional gives an empty list, so the loop runs for wheat
        // alone.
        for (auto& stalk : wheat ? wheat->otherWheatTransforms : std::vector<Ref<Transform>>{})
            EXPECT_NEAR(stalk->LocalScale().x, 0.f, 1e-4f);

        // Out of reach until the regrowth is over: hits then neither kill again nor throw drops.
        StepSeconds(crop.respawnTime + PlantBlock::RegrowDuration - 0.1f);
        // This moment is 0.08 s short of shrink, respawn and regrowth added up: 0.02 s past the
        // shrink, then 0.1 s less than the rest.
        EXPECT_FALSE(block.IsGrown());
        EXPECT_FALSE(FoundByPlantQuery(block));
        block.TakeDamage(2000, 1);
        EXPECT_EQ(events.kills.size(), 1u);

        // Moves from 0.08 s before the end of the regrowth to 0.07 s after it.
        StepSeconds(0.15f);
        EXPECT_TRUE(block.IsGrown());
        EXPECT_TRUE(Near(block.dirtMesh->GetMaterial().GetColor(), crop.wetColor));
        EXPECT_TRUE(FoundByPlantQuery(block));
        EXPECT_FLOAT_EQ(block.Durability(), crop.baseHealth);
        EXPECT_EQ(block.transform().LocalScale(), block.OriginalScale);
        for (auto& stalk : wheat ? wheat->otherWheatTransforms : std::vector<Ref<Transform>>{})
            EXPECT_EQ(stalk->LocalScale(), block.OriginalScale);

        // The drops were the kind's own, each collected once.
        EXPECT_EQ(events.Of(c.kind), std::vector<int>(static_cast<std::size_t>(c.dropCount), 2));
        // The total over all kinds equals this kind's count, so no other produce was gained.
        EXPECT_EQ(events.Produce(), static_cast<std::size_t>(c.dropCount));
        EXPECT_TRUE(events.gold.empty());
        block.gameObject().Destroy();
    }
}

TEST_F(PlantBlocks, OverlappingFlashesEndOnTheInitialColoursOfThatPlantOnly) {
    CropTuning crop = QuickCrop();
    // Enough health to survive both hits, which leave 98.
    crop.baseHealth = 100;
    PlantBlock& block = Crop(Item::Wheat, crop);
    PlantBlock& neighbour = Crop(Item::Wheat, crop, {3, 0, 6});
    std::vector<MeshRenderer*> meshes = FlashingMeshes(block);
    std::vector<MeshRenderer*> neighbourMeshes = FlashingMeshes(neighbour);
    ASSERT_GT(meshes.size(), 2u);
    std::vector<Color> initial;
    for (MeshRenderer* mesh : meshes)
        initial.push_back(mesh->GetMaterial().GetColor());

    block.TakeDamage(1, 1);
    StepSeconds(crop.hitEffectDuration);
    for (MeshRenderer* mesh : meshes)
        EXPECT_TRUE(Near(mesh->GetMaterial().GetColor(), crop.hitColor));
    // Both crops share one tuning and list their meshes in the same order, so the first crop's
    // colours serve for the second. A material shared between them would show here.
    for (std::size_t i = 0; i < neighbourMeshes.size(); ++i)
        EXPECT_TRUE(Near(neighbourMeshes[i]->GetMaterial().GetColor(), initial[i]));

    // A second hit while the first flash is on its way back.
    StepSeconds(crop.hitEffectDuration / 2);
    // The meshes now hold a blend of hit and initial colour. A flash that took this blend for its
    // starting colour would leave the plant tinted for good.
    block.TakeDamage(1, 1);
    StepSeconds(4 * crop.hitEffectDuration);
    for (std::size_t i = 0; i < meshes.size(); ++i)
        EXPECT_TRUE(Near(meshes[i]->GetMaterial().GetColor(), initial[i])) << i;
    EXPECT_FLOAT_EQ(block.Durability(), 98);
}
