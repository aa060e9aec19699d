/*
 * Makes the template that assembles the farmer: physics body, stats, handlers, jointed model,
 * animator, hit volume and effects. Most parts are wired by raw pointers into the
 * PlayerController, so that component is added before the model and the animator are built. The
 * model's joints come back in a FarmerRig, from which the animation clips are made, and the attack
 * clip calls back into the controller to time the trail and the end of the swing. The health bar
 * is a separate object outside the farmer's own hierarchy.
 */
#include "Scripts/Scene/PlayerTemplate.h"

#include "Platform/Animation/Animator.h"
#include "Platform/Core/Engine.h"
#include "Platform/Physics/BoxCollider.h"
#include "Platform/Physics/CapsuleCollider.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Render/MeshRenderer.h"
#include "Platform/Render/ParticleSystem.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Slider.h"
#include "Scripts/Game/Player/Handlers/PlayerHealthHandler.h"
#include "Scripts/Game/Player/Handlers/PlayerMovementHandler.h"
#include "Scripts/Game/Player/PlayerController.h"
#include "Scripts/Game/Player/PlayerStats.h"
#include "Scripts/Game/Tools/Shoe/ShoeHandler.h"
#include "Scripts/Game/Tools/Sickle/SickleCollisionHandler.h"
#include "Scripts/Game/Tools/Sickle/SickleHandler.h"
#include "Scripts/Game/Tools/WaterBottle/WaterBottleHandler.h"
#include "Scripts/Game/Utility/HealthbarController.h"
#include "Scripts/Helpers/GameLayers.h"
#include "Scripts/Helpers/SceneParts.h"
#include "Scripts/Helpers/UI/UIFactory.h"

namespace Harvest {

using namespace Platform;
using SceneParts::Block;
using SceneParts::Part;

namespace {

// Fixed colours of the model; the overalls and straps take theirs from the player's tuning
// instead.
const Color Skin = Color::Hex(0xf4c59a);
const Color Shirt = Color::Hex(0xe8533f);
const Color Trousers = Color::Hex(0x35508a);
const Color Straw = Color::Hex(0xf0c75e);
const Color Wood = Color::Hex(0x9a6236);
const Color Steel = Color::Hex(0xdfe6ee);

// Puts the system on a new child of the parent and replaces its settings whole, so a field the
// caller leaves out falls back to the default of ParticleSettings.
ParticleSystem& Particles(GameObject& parent, const char* name, Vector3 position, ParticleSettings settings) {
    auto& particles = Part(parent, name, position).AddComponent<ParticleSystem>();
    particles.settings = settings;
    return particles;
}

// The farmer faces +z: legs hang from the hips, arms from the shoulders, the sickle in the right hand.
FarmerRig BuildFarmer(GameObject& root, const PlayerTuning& tuning, PlayerController& controller) {
    FarmerRig rig;
    GameObject& model = Part(root, "Model", {0, 0, 0});
    rig.model = &model.transform();
    // The head, arms and legs are all children of Body, so their positions are offsets from its
    // centre at height 1.2, and a clip that moves Body carries them along.
    GameObject& body = Part(model, "Body", {0, 1.2f, 0});
    rig.body = &body.transform();
    // The controller is handed this one piece only. The straps start in the same colour but are
    // not reachable through playerMesh.
    controller.playerMesh = &Block(body, "Overalls", MeshShape::BevelledBox, {0, 0, 0}, {0.95f, 0.9f, 0.62f},
                                   tuning.originalColor);
    Block(body, "Shirt", MeshShape::BevelledBox, {0, 0.38f, 0}, {0.98f, 0.32f, 0.66f}, Shirt);
    Block(body, "Strap", MeshShape::Box, {0.24f, 0.25f, 0.32f}, {0.12f, 0.5f, 0.04f}, tuning.originalColor);
    Block(body, "Strap", MeshShape::Box, {-0.24f, 0.25f, 0.32f}, {0.12f, 0.5f, 0.04f}, tuning.originalColor);

    GameObject& head = Part(body, "Head", {0, 0.9f, 0});
    rig.head = &head.transform();
    Block(head, "Face", MeshShape::BevelledBox, {0, 0, 0}, {0.62f, 0.6f, 0.6f}, Skin);
    Block(head, "Eye", MeshShape::Box, {0.14f, 0.05f, 0.3f}, {0.08f, 0.12f, 0.03f}, Color::Hex(0x2a2a2a));
    Block(head, "Eye", MeshShape::Box, {-0.14f, 0.05f, 0.3f}, {0.08f, 0.12f, 0.03f}, Color::Hex(0x2a2a2a));
    Block(head, "Nose", MeshShape::Box, {0, -0.07f, 0.32f}, {0.1f, 0.1f, 0.08f}, Color::Hex(0xe9a983));
    Block(head, "Brim", MeshShape::Cylinder, {0, 0.33f, 0}, {1.05f, 0.07f, 1.05f}, Straw);
    Block(head, "Crown", MeshShape::Cylinder, {0, 0.5f, 0}, {0.6f, 0.3f, 0.6f}, Straw);
    Block(head, "Band", MeshShape::Cylinder, {0, 0.4f, 0}, {0.62f, 0.07f, 0.62f}, Shirt);

    // The joint sits at the pivot and the block hangs half its length below it, so turning the
    // joint swings the limb from its top end. For an arm of length 0.72 the block's centre is at
    // -0.36 and its lower end at -0.72, just above the hand's centre at -0.78.
    auto limb = [&](const char* name, Vector3 pivot, Vector3 size, Color color) -> GameObject& {
        GameObject& joint = Part(body, name, pivot);
        Block(joint, "Limb", MeshShape::BevelledBox, {0, -size.y / 2, 0}, size, color);
        return joint;
    };
    GameObject& leftArm = limb("Left Arm", {-0.6f, 0.42f, 0}, {0.26f, 0.72f, 0.28f}, Shirt);
    GameObject& rightArm = limb("Right Arm", {0.6f, 0.42f, 0}, {0.26f, 0.72f, 0.28f}, Shirt);
    // The hip is at 1.2 - 0.42 = 0.78 above the ground and the leg is 0.7 long, so it ends at
    // 0.08. Changing Body's height or the leg's length lifts the feet or sinks them.
    GameObject& leftLeg = limb("Left Leg", {-0.23f, -0.42f, 0}, {0.32f, 0.7f, 0.34f}, Trousers);
    GameObject& rightLeg = limb("Right Leg", {0.23f, -0.42f, 0}, {0.32f, 0.7f, 0.34f}, Trousers);
    rig.leftArm = &leftArm.transform();
    rig.rightArm = &rightArm.transform();
    rig.leftLeg = &leftLeg.transform();
    rig.rightLeg = &rightLeg.transform();
    Block(leftArm, "Hand", MeshShape::Sphere, {0, -0.78f, 0}, Vector3{0.24f}, Skin);
    Block(rightArm, "Hand", MeshShape::Sphere, {0, -0.78f, 0}, Vector3{0.24f}, Skin);

    // The sickle: a wooden grip and a curved blade made of three steel pieces.
    GameObject& sickle = Part(rightArm, "Sickle", {0, -0.8f, 0.12f});
    // The quarter turn lays the sickle's own y axis, along which the grip and blade are placed,
    // along the farmer's z axis while the arm hangs straight.
    sickle.transform().SetLocalEulerAngles({90, 0, 0});
    Block(sickle, "Grip", MeshShape::Cylinder, {0, 0.2f, 0}, {0.09f, 0.45f, 0.09f}, Wood);
    // The tilts of 15, -30 and -70 degrees turn three straight pieces into a hook.
    Block(sickle, "Blade", MeshShape::Box, {0.12f, 0.46f, 0}, {0.28f, 0.07f, 0.03f}, Steel, {0, 0, 15});
    Block(sickle, "Blade", MeshShape::Box, {0.33f, 0.4f, 0}, {0.2f, 0.07f, 0.03f}, Steel, {0, 0, -30});
    Block(sickle, "Blade", MeshShape::Box, {0.43f, 0.25f, 0}, {0.16f, 0.06f, 0.03f}, Steel, {0, 0, -70});

    // Shoes and their dust, hidden until the shoes are bought.
    ParticleSettings dust{.burstCount = 0,
                          .ratePerSecond = 14,
                          .loop = true,
                          .lifetime = 0.45f,
                          .startSpeed = 1.2f,
                          .startSize = 0.18f,
                          .startColor = Color::Hex(0xfff2c2),
                          .endColor = Color(1, 1, 1, 0),
                          .gravity = -1.f,
                          .emitRadius = 0.1f,
                          .maxParticles = 24};
    // The shoe is a child of the leg's joint, so it swings with the step without a clip of its
    // own. It is wider and longer than the leg, 0.36 by 0.5 against 0.32 by 0.34, and so encloses
    // the leg's end.
    auto shoe = [&](GameObject& leg, const char* name) -> GameObject& {
        GameObject& shoeModel = Block(leg, name, MeshShape::BevelledBox, {0, -0.72f, 0.06f},
                                      {0.36f, 0.16f, 0.5f}, Color::Hex(0xff8a1e))
                                    .gameObject();
        shoeModel.SetActive(false);
        return shoeModel;
    };
    controller.shoeLeftObject = &shoe(leftLeg, "Left Shoe");
    controller.shoeRightObject = &shoe(rightLeg, "Right Shoe");
    // The offset of -0.78 from a hip at 0.78 puts the dust at ground height while the leg hangs
    // straight. At 14 particles a second living 0.45 seconds, about 6 are alive at once, well
    // under the cap of 24.
    GameObject& leftDust = Particles(leftLeg, "Left Shoe Dust", {0, -0.78f, 0}, dust).gameObject();
    GameObject& rightDust = Particles(rightLeg, "Right Shoe Dust", {0, -0.78f, 0}, dust).gameObject();
    leftDust.SetActive(false);
    rightDust.SetActive(false);
    controller.leftShoeParticle = &leftDust;
    controller.rightShoeParticle = &rightDust;
    return rig;
}

void BuildAnimator(Animator& animator, const FarmerRig& rig, PlayerController& controller) {
    animator.AddBool(PlayerController::IdleKey, true);
    animator.AddBool(PlayerController::RunningKey, false);
    animator.AddBool(PlayerController::AttackKey, false);
    // Idle, Run and Twist each name a trigger here and a state below; the bools stand under the
    // controller's own keys.
    animator.AddTrigger("Idle");
    animator.AddTrigger("Run");
    animator.AddTrigger("Twist");
    // Bound to the Attack state alone, so it changes the pace of the swing and leaves the other
    // clips as they are.
    animator.AddFloat("SpeedMultiplier", 1.f);

    AnimationClip swing = FarmerSwingClip(rig);
    // The events hold a Ref and test it each time they fire, so one that comes after the
    // controller is gone does nothing.
    Ref<PlayerController> player = &controller;
    swing.events.push_back({0.3f, [player] {
                                if (auto* p = player.Get()) p->EnableSickleParticle();
                            }});
    swing.events.push_back({0.78f, [player] {
                                if (auto* p = player.Get()) p->DisableSickleParticle();
                            }});
    // Comes last, after the trail has been switched off at 0.78, so the attack does not end with
    // the trail still showing.
    swing.events.push_back({0.99f, [player] {
                                if (auto* p = player.Get()) p->StopSickleAttack();
                            }});
    animator.AddState("Idle", FarmerIdleClip(rig));
    animator.AddState("Run", FarmerRunClip(rig));
    animator.AddState("Twist", FarmerTwistClip(rig));
    // The clip is moved into its state, so its events have to be added before this line.
    animator.AddState("Attack", std::move(swing), "SpeedMultiplier");

    using C = AnimatorCondition;
    // Starts from any state, so a swing can cut into idling, running or a twist.
    animator.AddAnyStateTransition("Attack", {C::Bool(PlayerController::AttackKey, true)});
    // Both ways out of Attack wait for the attack key to turn false, and then for the running or
    // the idle key. If neither of those is true the farmer stays in Attack, so one of them has to
    // be set when a swing ends.
    animator.AddTransition(
        "Attack", "Run",
        {C::Bool(PlayerController::AttackKey, false), C::Bool(PlayerController::RunningKey, true)});
    animator.AddTransition(
        "Attack", "Idle",
        {C::Bool(PlayerController::AttackKey, false), C::Bool(PlayerController::IdleKey, true)});
    // Needs the trigger and the bool together: a Run trigger alone does not start the run while
    // the running key is false. The way back to Idle works the same.
    animator.AddTransition("Idle", "Run", {C::Trigger("Run"), C::Bool(PlayerController::RunningKey, true)});
    animator.AddTransition("Run", "Idle", {C::Trigger("Idle"), C::Bool(PlayerController::IdleKey, true)});
    animator.AddTransition("Idle", "Twist", {C::Trigger("Twist")});
    animator.AddTransition("Run", "Twist", {C::Trigger("Twist")});
    // With no condition to meet, Twist ends on its own, and in Idle even when it cut into a run.
    // Getting back to Run then takes the trigger and the running key again.
    animator.AddTransition("Twist", "Idle", {}, 1.f);
}

// The holder has no parent, so it does not inherit the farmer's turns; following him is left to
// its HealthbarController. No pointer to it is kept here, and PlayerReadout finds it by that
// component.
void BuildHealthBarHolder(Engine& engine) {
    GameObject& holder = engine.CreateObject("Health Bar Holder");
    holder.transform().SetPosition({0, 3.4f, 0});
    holder.transform().SetEulerAngles({54, 0, 0});
    holder.AddComponent<Canvas>().renderMode = RenderMode::WorldSpace;
    RectTransform::Of(holder).SetSizeDelta({1.8f, 0.28f});
    holder.AddComponent<HealthbarController>();
    UIFactory::Image(holder.transform(), "Back", UIFactory::Fill(), Color::Hex(0x2b2b2b, 0.85f));
    auto& fillArea = UIFactory::Element(holder.transform(), "Fill Area", UIFactory::Fill());
    Image& fill = UIFactory::Image(fillArea.transform(), "Fill", UIFactory::Fill(), Color::Hex(0x6fdc4a));
    auto& slider = holder.AddComponent<Slider>();
    slider.fillRect = &RectTransform::Of(fill.gameObject());
    // The range makes the slider's value a share: 0.5 fills half of the bar. It starts full.
    slider.minValue = 0;
    slider.maxValue = 1;
    slider.SetValue(1);
}

} // namespace

// The four tunings are copied into the template, so it does not depend on the content's lifetime,
// and later changes to the content do not reach it.
Template MakePlayerTemplate(const Tuning& content) {
    return Template{
        "Player", [tuning = content.player, sickleTuning = content.sickle, shoesTuning = content.shoes,
                   bottleTuning = content.waterBottle](GameObject& root) {
            Engine& engine = root.engine();
            root.SetTag("Player");
            root.SetLayer(GameLayers::Of(GameLayers::Player));

            auto& body = root.AddComponent<Rigidbody>();
            body.SetUseGravity(false);
            // Slimes pressing in, knock-backs and fences push sideways only: the farmer's feet stay on the
            // ground, where his hit volume meets the crops and the rings meet him.
            body.SetFreezeHeight(true);
            body.SetMass(1.f);
            auto& capsule = root.AddComponent<CapsuleCollider>();
            // The centre at half the height makes the capsule stand on the ground, from 0 to 2.2.
            // The radius is tied to the stalls: a counter stands 1.2 beyond its ring, and a farmer
            // stopped by it reaches 2 x 0.55 = 1.1 from the counter, leaving 0.1 to the ring. From
            // a radius of 0.6 on, he would touch the ring while standing at the counter.
            capsule.SetRadius(0.55f);
            capsule.SetHeight(2.2f);
            capsule.SetCenter({0, 1.1f, 0});

            root.AddComponent<PlayerStats>().Configure(tuning);
            root.AddComponent<PlayerHealthHandler>().tuning = tuning.regeneration;
            auto& movement = root.AddComponent<PlayerMovementHandler>();
            movement.playerRigidBody = &body;
            movement.rotationSpeed = tuning.rotationSpeed;

            // Added once the body and the movement handler exist, since it points to both, and
            // before BuildFarmer, which writes the mesh, shoes and dust into it.
            auto& controller = root.AddComponent<PlayerController>();
            controller.playerRigidbody = &body;
            controller.movementHandler = &movement;
            controller.tuning = tuning;

            // The rig comes first because the animator's clips are built from its joints.
            FarmerRig rig = BuildFarmer(root, tuning, controller);
            auto& animator = root.AddComponent<Animator>();
            BuildAnimator(animator, rig, controller);
            controller.playerAnimator = &animator;

            // The sickle's hit volume in front of the farmer, on only during a swing.
            // It senses crops and slimes only (see the game's systems), never the rings.
            GameObject& hitVolume = Part(root, "Sickle Hit Volume", {0, 1.0f, 1.3f});
            hitVolume.SetLayer(GameLayers::Of(GameLayers::Sickle));
            auto& volume = hitVolume.AddComponent<BoxCollider>();
            volume.SetIsTrigger(true);
            // The volume hangs from the root and not from the swinging arm, so its reach does not
            // depend on the animation. Centred 1.3 ahead and 1.0 up, it covers 0.4 to 2.2 in front
            // of the farmer, 1.3 to each side, and heights from 0.2 to 1.8.
            volume.SetSize({2.6f, 1.6f, 1.8f});
            volume.SetEnabled(false);
            controller.sickleCollider = &volume;
            hitVolume.AddComponent<SickleCollisionHandler>();
            auto& sickle = root.AddComponent<SickleHandler>();
            sickle.tuning = sickleTuning;
            auto& shoes = root.AddComponent<ShoeHandler>();
            shoes.tuning = shoesTuning;
            auto& bottle = root.AddComponent<WaterBottleHandler>();
            bottle.tuning = bottleTuning;

            ParticleSettings trail{.burstCount = 0,
                                   .ratePerSecond = 60,
                                   .loop = true,
                                   .lifetime = 0.25f,
                                   .startSpeed = 0.6f,
                                   .startSize = 0.22f,
                                   .endSize = 0.02f,
                                   .startColor = Color(1, 1, 1, 0.9f),
                                   .endColor = Color(0.8f, 0.95f, 1, 0),
                                   .gravity = 0,
                                   .emitRadius = 0.6f,
                                   .maxParticles = 48};
            GameObject& trailObject = Particles(root, "Sickle Trail", {0, 1.0f, 1.1f}, trail).gameObject();
            // Started before its object is switched off. The controller is handed the object and
            // not the system, so it shows and hides the trail through the object's active state.
            trailObject.GetComponent<ParticleSystem>()->Play();
            trailObject.SetActive(false);
            controller.sickleParticle = &trailObject;

            ParticleSettings coins{.burstCount = 28,
                                   .duration = 0.8f,
                                   .lifetime = 0.9f,
                                   .startSpeed = 6,
                                   .startSize = 0.3f,
                                   .startColor = Color::Hex(0xffd34d),
                                   .endColor = Color::Hex(0xffb100, 0),
                                   .gravity = 9,
                                   .maxParticles = 32};
            // A single burst, handed over as the particle system itself. The cap of 32 leaves room
            // for all 28 coins; a burst raised above the cap would not fit.
            controller.sellParticle = &Particles(root, "Sell Particle", {0, 1.5f, 0}, coins);
            ParticleSettings sparkle{.burstCount = 40,
                                     .duration = 1.f,
                                     .lifetime = 1.1f,
                                     .startSpeed = 4,
                                     .startSize = 0.28f,
                                     .startColor = Color::Hex(0x9ff3ff),
                                     .endColor = Color::Hex(0xffffff, 0),
                                     .gravity = -2,
                                     .emitRadius = 0.8f,
                                     .maxParticles = 48};
            // Also one burst, 40 under a cap of 48. Its gravity has the opposite sign to the
            // coins', so the sparkles drift up where the coins drop.
            controller.levelUpParticle = &Particles(root, "Level Up Particle", {0, 1.2f, 0}, sparkle);

            // Runs with each farmer built from the template, so a second farmer would bring a
            // second bar, and PlayerReadout's search by type could then return either.
            BuildHealthBarHolder(engine);
        }};
}

} // namespace Harvest
