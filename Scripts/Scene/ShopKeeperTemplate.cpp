/*
 * Builds the sell stall's staff from primitive blocks: a keeper with two looping clips, a chest
 * with a hinged cover, a trigger volume and a named target point. The template's function puts a
 * ShopperAnimationController on the root first, because the later steps fill in its animator,
 * chest and cover references. BuildKeeper returns a rig of transforms, and the clips pose that rig
 * through the Animator. PlaceShopKeeper instantiates the template, positions it and then looks up
 * the target by name to give it to the ledger.
 */
#include "Scripts/Scene/ShopKeeperTemplate.h"

#include "Platform/Animation/Animator.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Layers.h"
#include "Platform/Physics/BoxCollider.h"
#include "Scripts/Game/ShopperAnimationController.h"
#include "Scripts/Game/Utility/ResourceHandler.h"
#include "Scripts/Helpers/SceneParts.h"

#include <cmath>
#include <memory>

namespace Harvest {

using namespace Platform;
using SceneParts::Block;
using SceneParts::Part;
using SceneParts::Pose;

namespace {

const Color Skin = Color::Hex(0xf1c08e);
const Color Shirt = Color::Hex(0x3c9d5d);
const Color Apron = Color::Hex(0xf5f1e6);
const Color Trousers = Color::Hex(0x5a4632);
const Color Hat = Color::Hex(0x3b2a20);
const Color Moustache = Color::Hex(0x6b4226);
const Color ChestWood = Color::Hex(0xa0622d);
const Color ChestIron = Color::Hex(0x4b4f58);
const Color Coins = Color::Hex(0xffd34d);

constexpr float Tau = 2.f * Math::Pi;
// Height of the body's origin that puts the soles on the model's floor: hips 0.42 below it and
// legs 0.7 long give 1.12 - 0.42 - 0.7 = 0.
constexpr float BodyRestY = 1.12f;
/// The chest's blocks are made in units of its resting scale, so that a local scale of 9 is its size.
constexpr float ChestRestScale = 9.f;
// Cancels the resting scale: the box's height of 0.72 becomes 0.08 in local units, and the scale
// of 9 brings it back to 0.72.
constexpr float ChestUnit = 1.f / ChestRestScale;

// The limbs and the head are children of the body, so their poses add to the body's own tilt and
// lift.
struct KeeperRig {
    Ref<Transform> body, head, leftArm, rightArm, leftLeg, rightLeg;
};

// Supplies the keeper's rest height, so that the clips state only their offset from it.
void Lift(const Ref<Transform>& part, float offset) {
    SceneParts::Lift(part, BodyRestY, offset);
}

// The keeper faces +z of its model: a green shirt under a white apron, a moustache and a bowler hat.
KeeperRig BuildKeeper(GameObject& model) {
    KeeperRig rig;
    GameObject& body = Part(model, "Body", {0, BodyRestY, 0});
    rig.body = &body.transform();
    Block(body, "Shirt", MeshShape::BevelledBox, {0, 0, 0}, {0.9f, 0.85f, 0.6f}, Shirt);
    // The layers in front overlap in depth but end further out each time, so none is hidden: the
    // shirt's front is at z 0.3, the apron's at 0.33 and the pocket's at 0.345.
    Block(body, "Apron", MeshShape::Box, {0, -0.1f, 0.31f}, {0.7f, 0.8f, 0.04f}, Apron);
    Block(body, "Apron Strap", MeshShape::Box, {0, 0.36f, 0.31f}, {0.5f, 0.08f, 0.04f}, Apron);
    Block(body, "Pocket", MeshShape::Box, {0, -0.22f, 0.335f}, {0.32f, 0.16f, 0.02f}, Color::Hex(0xd9cdb4));

    GameObject& head = Part(body, "Head", {0, 0.8f, 0});
    rig.head = &head.transform();
    Block(head, "Face", MeshShape::BevelledBox, {0, 0, 0}, {0.6f, 0.58f, 0.58f}, Skin);
    Block(head, "Eye", MeshShape::Box, {0.13f, 0.07f, 0.29f}, {0.08f, 0.1f, 0.03f}, Color::Hex(0x2a2a2a));
    Block(head, "Eye", MeshShape::Box, {-0.13f, 0.07f, 0.29f}, {0.08f, 0.1f, 0.03f}, Color::Hex(0x2a2a2a));
    Block(head, "Nose", MeshShape::Sphere, {0, -0.03f, 0.31f}, Vector3{0.12f}, Color::Hex(0xe59f7a));
    Block(head, "Moustache", MeshShape::Box, {0, -0.13f, 0.3f}, {0.36f, 0.08f, 0.05f}, Moustache);
    Block(head, "Brim", MeshShape::Cylinder, {0, 0.3f, 0}, {0.82f, 0.05f, 0.82f}, Hat);
    Block(head, "Crown", MeshShape::Sphere, {0, 0.42f, 0}, {0.56f, 0.4f, 0.56f}, Hat);
    Block(head, "Band", MeshShape::Cylinder, {0, 0.35f, 0}, {0.58f, 0.06f, 0.58f}, Color::Hex(0xc0392b));

    // Hangs a block from a joint at its top end, so that turning the joint swings the limb from
    // the shoulder or hip. A leg 0.7 long has its block centred 0.35 below the pivot.
    auto limb = [&](const char* name, Vector3 pivot, Vector3 size, Color color) -> GameObject& {
        GameObject& joint = Part(body, name, pivot);
        Block(joint, "Limb", MeshShape::BevelledBox, {0, -size.y / 2, 0}, size, color);
        return joint;
    };
    GameObject& leftArm = limb("Left Arm", {-0.57f, 0.36f, 0}, {0.24f, 0.66f, 0.26f}, Shirt);
    GameObject& rightArm = limb("Right Arm", {0.57f, 0.36f, 0}, {0.24f, 0.66f, 0.26f}, Shirt);
    GameObject& leftLeg = limb("Left Leg", {-0.22f, -0.42f, 0}, {0.3f, 0.7f, 0.32f}, Trousers);
    GameObject& rightLeg = limb("Right Leg", {0.22f, -0.42f, 0}, {0.3f, 0.7f, 0.32f}, Trousers);
    // The hands belong to the arm joints and not to the blocks, so they swing with the arm without
    // taking on the block's stretched size. Their centre lies 0.06 past the end of the 0.66 arm.
    Block(leftArm, "Hand", MeshShape::Sphere, {0, -0.72f, 0}, Vector3{0.22f}, Skin);
    Block(rightArm, "Hand", MeshShape::Sphere, {0, -0.72f, 0}, Vector3{0.22f}, Skin);
    rig.leftArm = &leftArm.transform();
    rig.rightArm = &rightArm.transform();
    rig.leftLeg = &leftLeg.transform();
    rig.rightLeg = &rightLeg.transform();
    return rig;
}

// A slow sway from side to side with a little breath.
AnimationClip IdleClip(const KeeperRig& rig) {
    // The clip outlives the caller's local rig, so the pose function keeps its own copy; copies of
    // the clip share it.
    auto r = std::make_shared<KeeperRig>(rig);
    AnimationClip clip;
    clip.duration = 2.4f;
    clip.loop = true;
    // The sines complete whole periods as t goes from 0 to 1, so the loop closes without a jump.
    // Breath runs at twice the sway's rate.
    clip.pose = [r](float t) {
        float sway = std::sin(t * Tau);
        Lift(r->body, 0.02f * std::sin(2 * t * Tau));
        Pose(r->body, {0, 0, 3 * sway});
        // The head leans against the body it hangs from: at full sway the body tilts 3 degrees and
        // the head -2, leaving a net tilt of 1.
        Pose(r->head, {2 * std::sin(2 * t * Tau), 0, -2 * sway});
        Pose(r->leftArm, {0, 0, -5 - 2 * sway});
        Pose(r->rightArm, {0, 0, 5 - 2 * sway});
        // The legs are reset though they don't move here, because the happy clip bends them and
        // could be left in mid-hop. Both clips pose all six parts for this reason; a part added to
        // one needs a pose in the other.
        Pose(r->leftLeg, {0, 0, 0});
        Pose(r->rightLeg, {0, 0, 0});
    };
    return clip;
}

// Hops on the spot with both arms thrown up and waving.
AnimationClip HappyClip(const KeeperRig& rig) {
    auto r = std::make_shared<KeeperRig>(rig);
    AnimationClip clip;
    clip.duration = 0.5f;
    clip.loop = true;
    clip.pose = [r](float t) {
        // Half a sine period makes one hop per loop: 0 at both ends and 1 at t = 0.5, where the
        // body is 0.45 up and the legs are bent by 25 degrees.
        float hop = std::sin(t * Math::Pi);
        float wave = 15 * std::sin(t * Tau);
        Lift(r->body, 0.45f * hop);
        Pose(r->body, {0, 0, 0});
        Pose(r->head, {-10 * hop, 0, 0});
        // The arms mirror each other about the body's middle. At t = 0.25 the wave is 15, which
        // gives -170 on the left and 170 on the right.
        Pose(r->leftArm, {0, 0, -155 - wave});
        Pose(r->rightArm, {0, 0, 155 + wave});
        Pose(r->leftLeg, {-25 * hop, 0, 0});
        Pose(r->rightLeg, {-25 * hop, 0, 0});
    };
    return clip;
}

// Both clips loop and the transitions have no condition but a trigger, so the keeper goes on
// hopping until the idle trigger is set.
void BuildAnimator(Animator& animator, const KeeperRig& rig) {
    using Shop = ShopperAnimationController;
    animator.AddTrigger(Shop::IdleTrigger);
    animator.AddTrigger(Shop::HappyTrigger);
    animator.AddState("Idle", IdleClip(rig));
    animator.AddState("Happy", HappyClip(rig));
    animator.AddTransition("Idle", "Happy", {AnimatorCondition::Trigger(Shop::HappyTrigger)});
    animator.AddTransition("Happy", "Idle", {AnimatorCondition::Trigger(Shop::IdleTrigger)});
}

// A treasure chest whose blocks are sized in chest units; its front faces +z of the chest, and its cover
// is hinged along the back edge, so turning the cover to a negative x angle lifts the front.
void BuildChest(GameObject& chest, ShopperAnimationController& controller) {
    chest.transform().SetLocalScale(Vector3{ChestRestScale});
    // Takes positions and sizes at their final size and converts both, so the numbers below read
    // as if the chest had a scale of 1.
    auto chestBlock = [&](GameObject& parent, const char* name, MeshShape shape, Vector3 at, Vector3 size,
                          Color color, Vector3 euler = {0, 0, 0}) {
        Block(parent, name, shape, at * ChestUnit, size * ChestUnit, color, euler);
    };
    chestBlock(chest, "Box", MeshShape::BevelledBox, {0, 0.36f, 0}, {1.3f, 0.72f, 0.9f}, ChestWood);
    chestBlock(chest, "Coins", MeshShape::Box, {0, 0.69f, 0}, {1.16f, 0.08f, 0.78f}, Coins);
    // The bands are 0.02 taller and deeper than the box, which keeps their faces 0.01 outside the
    // wood instead of in the same plane.
    chestBlock(chest, "Band", MeshShape::Box, {-0.45f, 0.36f, 0}, {0.1f, 0.74f, 0.92f}, ChestIron);
    chestBlock(chest, "Band", MeshShape::Box, {0.45f, 0.36f, 0}, {0.1f, 0.74f, 0.92f}, ChestIron);

    // The hinge sits on the box's top back edge: 0.72 is the box's height and -0.45 half its
    // depth. The cover's blocks are offset by 0.45 in z to lie over the box again, so a change to
    // the box's size must be carried over here.
    GameObject& cover = Part(chest, "Chest Cover", Vector3{0, 0.72f, -0.45f} * ChestUnit);
    chestBlock(cover, "Lid", MeshShape::BevelledBox, {0, 0.1f, 0.45f}, {1.32f, 0.2f, 0.92f}, ChestWood);
    // The rounded top: a cylinder lying along x.
    chestBlock(cover, "Lid Top", MeshShape::Cylinder, {0, 0.2f, 0.45f}, {0.3f, 1.3f, 0.92f}, ChestWood,
               {0, 0, 90});
    // Hangs from the cover, so it rises with the lid; 0.93 - 0.45 puts it at z 0.48, just in front
    // of the box.
    chestBlock(cover, "Lock", MeshShape::Box, {0, 0, 0.93f}, {0.18f, 0.22f, 0.06f}, Coins);

    controller.chest = &chest.transform();
    controller.chestCover = &cover.transform();
}

// Sells every drop that touches the counter, and marks where sell drops head for.
void BuildSellShop(GameObject& root) {
    GameObject& shop = Part(root, "Sell Shop", {0, 0, 0});
    shop.SetTag("SellShop");
    shop.SetLayer(Layers::NameToLayer("Ignore Raycast"));
    auto& volume = shop.AddComponent<BoxCollider>();
    volume.SetIsTrigger(true);
    volume.SetSize({4.2f, 5.5f, 2.f});
    // Half the height of 5.5, so that the volume stands on the ground.
    volume.SetCenter({0, 2.75f, 0});
    // The name is the key by which PlaceShopKeeper finds this point, as a child of the root. It
    // lies inside the sell volume, so a drop that reaches it is also within the trigger.
    Part(root, "Sell Target", {0, 1.2f, 0});
}

} // namespace

Template MakeShopKeeperTemplate() {
    return Template{"Shop Keeper", [](GameObject& root) {
                        auto& controller = root.AddComponent<ShopperAnimationController>();

                        // Beside the counter, where the camera sees past the roof, turned to the player.
                        GameObject& keeper = Part(root, "Keeper", {-2.8f, 0, 0.1f});
                        // Turns the model's +z to about (0.34, -0.94) in x and z: towards the
                        // player's side and slightly inwards to the counter. The chest on the
                        // other side mirrors this with 200 degrees.
                        keeper.transform().SetLocalEulerAngles({0, 160, 0});
                        KeeperRig rig = BuildKeeper(keeper);
                        auto& animator = keeper.AddComponent<Animator>();
                        BuildAnimator(animator, rig);
                        controller.shopperAnimator = &animator;

                        // Beside the stall, clear of its roof, so it can jump.
                        GameObject& chest = Part(root, "Chest", {2.8f, 0, 0.2f});
                        chest.transform().SetLocalEulerAngles({0, 200, 0});
                        BuildChest(chest, controller);

                        BuildSellShop(root);
                    }};
}

// The ledger must exist before this call: without one the shop is still placed and returned, but
// no sell point is set. A further shop placed later replaces the sell point of the earlier one.
GameObject& PlaceShopKeeper(GameObject& parent, Vector3 stallPosition) {
    GameObject& shop = parent.engine().Instantiate(MakeShopKeeperTemplate(), &parent.transform());
    shop.transform().SetLocalPosition(stallPosition);
    if (ResourceHandler* ledger = ResourceHandler::I.Get())
        ledger->sellPoint = shop.transform().Find("Sell Target");
    return shop;
}

} // namespace Harvest
