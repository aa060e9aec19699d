/*
 * Turns a produce kind into a template that assembles a dirt patch and a plant out of primitive
 * shapes. MakeCropTemplate looks up the kind's builder and collider height in a table and stores
 * them in a callback that runs on a copy's root. The callback lays the dirt, lets the builder add
 * the kind's block with its meshes, and then fills in the parts common to every kind: tuning, dirt
 * and collider. The builders list their meshes in the block as they go.
 */
#include "Scripts/Game/Plants/CropTemplates.h"

#include "Platform/Core/Engine.h"
#include "Platform/Physics/BoxCollider.h"
#include "Scripts/Game/Plants/Corn/CornBlock.h"
#include "Scripts/Game/Plants/Eggplant/EggplantBlock.h"
#include "Scripts/Game/Plants/Tomato/TomatoBlock.h"
#include "Scripts/Game/Plants/Wheat/WheatBlock.h"
#include "Scripts/Helpers/GameLayers.h"
#include "Scripts/Helpers/SceneParts.h"

namespace Harvest {

using namespace Platform;
using SceneParts::Block;
using SceneParts::Part;

namespace {

// The dirt is centred at half this height, so it rests on the ground, and the plant's origin is
// raised by all of it to stand on top.
constexpr float DirtHeight = 0.12f;

const Color Straw = Color::Hex(0xd9b44a);
const Color Ear = Color::Hex(0xf2cf5b);
// Shared by the tomato bush and the corn stalk, so a change here recolours both.
const Color Leaf = Color::Hex(0x3f9b3a);
const Color DarkLeaf = Color::Hex(0x2e7d32);
const Color LightLeaf = Color::Hex(0x6abf3b);
const Color TomatoRed = Color::Hex(0xe8322c);
const Color EggplantPurple = Color::Hex(0x6a2c91);
const Color CornYellow = Color::Hex(0xf5d33b);
const Color Tassel = Color::Hex(0xe8d27a);

// A plant mesh of the block: drawn, and flashed with every hit.
void Mesh(PlantBlock& block, GameObject& parent, const char* name, MeshShape shape, Vector3 position,
          Vector3 scale, Color color, Vector3 euler = {0, 0, 0}) {
    block.plantMesh.push_back(&Block(parent, name, shape, position, scale, color, euler));
}

// One stalk with its ear on top, standing at the origin of `parent`.
void Stalk(GameObject& parent, std::vector<Ref<MeshRenderer>>& meshes) {
    // The centre is at half the 1.1 height, which puts the foot at the parent's origin; a tilted
    // group therefore leans about its foot.
    meshes.push_back(
        &Block(parent, "Stalk", MeshShape::Cylinder, {0, 0.55f, 0}, {0.09f, 1.1f, 0.09f}, Straw));
    meshes.push_back(&Block(parent, "Ear", MeshShape::Capsule, {0, 1.25f, 0}, {0.2f, 0.24f, 0.2f}, Ear));
}

// A sheaf: a stalk in the middle and three more around it, each its own group at the block's scale
// (regrowth brings the groups back to the block's start scale).
PlantBlock& BuildWheat(GameObject& plant) {
    auto& block = plant.AddComponent<WheatBlock>();
    // The middle stalk goes into the list common to all crops; the outer ones go into the wheat's
    // own lists.
    Stalk(plant, block.plantMesh);
    const Vector3 spots[] = {{0.42f, 0, 0.3f}, {-0.4f, 0, 0.32f}, {0.02f, 0, -0.45f}};
    const float leans[] = {9.f, -8.f, 6.f};
    for (int i = 0; i < 3; ++i) {
        GameObject& group = Part(plant, "Extra Stalk", spots[i]);
        // The group turns, not its meshes, so stalk and ear lean as one. For i = 1 that is -8
        // degrees about x and z with a 40 degree turn.
        group.transform().SetLocalEulerAngles({leans[i], 40.f * i, leans[i]});
        Stalk(group, block.otherWheatMeshes);
        // One transform per group but two meshes: group i owns otherWheatMeshes 2i and 2i + 1.
        block.otherWheatTransforms.push_back(&group.transform());
    }
    return block;
}

PlantBlock& BuildTomato(GameObject& plant) {
    auto& block = plant.AddComponent<TomatoBlock>();
    Mesh(block, plant, "Bush", MeshShape::Sphere, {0, 0.6f, 0}, {1.3f, 1.05f, 1.3f}, Leaf);
    const Vector3 fruit[] = {{0.45f, 0.7f, -0.42f}, {-0.42f, 0.85f, -0.3f}, {0.08f, 1.05f, 0.25f}};
    for (Vector3 at : fruit)
        Mesh(block, plant, "Tomato", MeshShape::Sphere, at, Vector3{0.38f}, TomatoRed);
    return block;
}

PlantBlock& BuildEggplant(GameObject& plant) {
    auto& block = plant.AddComponent<EggplantBlock>();
    Mesh(block, plant, "Stem", MeshShape::Cylinder, {0, 0.5f, 0}, {0.12f, 1.f, 0.12f}, DarkLeaf);
    // Each leaf is one bar through the stem, so turns of 0, 60 and 120 degrees give six tips
    // spread evenly around it.
    for (int i = 0; i < 3; ++i)
        Mesh(block, plant, "Leaf", MeshShape::BevelledBox, {0, 0.95f, 0}, {1.2f, 0.07f, 0.42f}, DarkLeaf,
             {0, 60.f * i, 14.f});
    // Two long fruits hanging under the leaves, tilted apart.
    Mesh(block, plant, "Eggplant", MeshShape::Capsule, {0.36f, 0.48f, -0.2f}, {0.32f, 0.34f, 0.32f},
         EggplantPurple, {0, 0, 14.f});
    Mesh(block, plant, "Eggplant", MeshShape::Capsule, {-0.34f, 0.52f, -0.12f}, {0.32f, 0.34f, 0.32f},
         EggplantPurple, {0, 0, -14.f});
    return block;
}

// The tallest crop: its tassel is centred at 2.6, which is why the table gives corn a 2.8 collider
// and the others 1.6.
PlantBlock& BuildCorn(GameObject& plant) {
    auto& block = plant.AddComponent<CornBlock>();
    Mesh(block, plant, "Stalk", MeshShape::Cylinder, {0, 1.2f, 0}, {0.2f, 2.4f, 0.2f}, Leaf);
    Mesh(block, plant, "Leaf", MeshShape::BevelledBox, {0.3f, 1.0f, 0}, {0.8f, 0.06f, 0.24f}, LightLeaf,
         {0, 0, 32.f});
    Mesh(block, plant, "Leaf", MeshShape::BevelledBox, {-0.3f, 1.65f, 0}, {0.8f, 0.06f, 0.24f}, LightLeaf,
         {0, 0, -32.f});
    Mesh(block, plant, "Cob", MeshShape::Capsule, {0.16f, 1.3f, -0.14f}, {0.26f, 0.3f, 0.26f}, CornYellow,
         {0, 0, -18.f});
    Mesh(block, plant, "Cob", MeshShape::Capsule, {-0.16f, 1.9f, -0.12f}, {0.24f, 0.27f, 0.24f}, CornYellow,
         {0, 0, 18.f});
    Mesh(block, plant, "Tassel", MeshShape::Cone, {0, 2.6f, 0}, {0.32f, 0.45f, 0.32f}, Tassel);
    return block;
}

// The trigger the sickle, the nearby-plant query and the water's blast find the plant by.
void AddCollider(GameObject& plant, PlantBlock& block, float height) {
    plant.SetTag("PlantBlock");
    plant.SetLayer(GameLayers::Of(GameLayers::Plant));
    auto& collider = plant.AddComponent<BoxCollider>();
    collider.SetIsTrigger(true);
    collider.SetSize({1.6f, height, 1.6f});
    // Half the height up, so the box starts at the plant's origin: corn's 2.8 is centred at 1.4
    // and spans 0 to 2.8 above the dirt.
    collider.SetCenter({0, height / 2, 0});
    block.plantCollider = &collider;
}

} // namespace

Template MakeCropTemplate(Item kind, const CropTuning& tuning) {
    struct Look {
        PlantBlock& (*build)(GameObject& plant);
        float height;
    };
    // Each produce kind's look, indexed by ProduceIndex.
    static constexpr PerProduce<Look> Looks{
        {{&BuildEggplant, 1.6f}, {&BuildTomato, 1.6f}, {&BuildWheat, 1.6f}, {&BuildCorn, 2.8f}}};
    // Must come before the lookup, since only produce has an entry in the table; other items get
    // an empty template.
    if (!IsProduce(kind)) return {};
    const Look& look = Looks[ProduceIndex(kind)];
    const std::string name(NameOf(kind));
    // The callback can outlive this call: `look` refers to the static table, while the name and
    // tuning are captured as copies.
    return Template{name + " Crop", [&look, name, tuning](GameObject& root) {
                        auto& dirt = Block(root, "Dirt", MeshShape::BevelledBox, {0, DirtHeight / 2, 0},
                                           {1.9f, DirtHeight, 1.9f}, tuning.wetColor, {0, 0, 0}, false);
                        // A sibling of the dirt, not its parent, so whatever hides or scales the
                        // plant leaves the dirt alone.
                        GameObject& plant = Part(root, name.c_str(), {0, DirtHeight, 0});
                        PlantBlock& block = look.build(plant);
                        block.tuning = tuning;
                        block.dirtMesh = &dirt;
                        AddCollider(plant, block, look.height);
                    }};
}

} // namespace Harvest
