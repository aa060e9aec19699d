/*
 * Builds slimes from tuning and places them in the scene. Each slime has a root that carries the
 * detection zone, and a child body with the enemy, its physics and its model, so the body can move
 * while the zone stays put. Configure must run before BuildModel, which copies the material that
 * Configure makes. PlaceSlimes makes one template per kind, instantiates one slime per placement
 * and then links it to its land by key.
 */
#include "Scripts/Scene/SlimeTemplate.h"

#include "Platform/Core/Engine.h"
#include "Platform/Physics/Physics.h"
#include "Platform/Render/MeshRenderer.h"
#include "Platform/Render/ParticleSystem.h"
#include "Scripts/Game/LandscapeConnectionHandler.h"
#include "Scripts/Game/Mob/FixedEnemy.h"
#include "Scripts/Game/Mob/PlayerChecker.h"
#include "Scripts/Game/Mob/SlimeBounce.h"
#include "Scripts/Helpers/GameLayers.h"
#include "Scripts/Helpers/SceneParts.h"

#include <vector>

namespace Harvest {

using namespace Platform;
using SceneParts::Block;
using SceneParts::Part;

namespace {

const Color EyeWhite = Color::Hex(0xffffff);
const Color Pupil = Color::Hex(0x1d1d2b);

/// Radius of the body collider in the body's own units (before the slime's scale).
constexpr float BodyRadius = SlimeBodyRadius;

// Starts the dissolve property at 0 on each material, so the body and its details begin from the
// same value.
Material DissolvingMaterial(Color color, BlendMode blend) {
    Material material(color, blend);
    material.SetFloat(FixedEnemy::DissolveProperty, 0.f);
    return material;
}

// A part of the model that dissolves with the body.
MeshRenderer& Detail(FixedEnemy& enemy, GameObject& parent, const char* name, MeshShape shape,
                     Vector3 position, Vector3 scale, Color color, BlendMode blend = BlendMode::Opaque) {
    // Block creates the renderer with a plain material, which the next line replaces with a
    // dissolving one. The enemy keeps a pointer to the renderer, so the part must not be destroyed
    // while the enemy still uses its list.
    MeshRenderer& renderer = Block(parent, name, shape, position, scale, color);
    renderer.GetMaterial() = DissolvingMaterial(color, blend);
    enemy.detailMeshes.push_back(&renderer);
    return renderer;
}

// The blob in the model's space, its base at the origin and its face towards +z.
void BuildModel(FixedEnemy& enemy, GameObject& model, const SlimeTuning& slime) {
    Color core = Color::Lerp(slime.bodyColor, Color(0, 0, 0, 1), 0.35f);
    // Set after the blend, which would otherwise mix the body's alpha with black's alpha of 1.
    core.a = 0.9f;
    Detail(enemy, model, "Core", MeshShape::Sphere, {0, 0.34f, 0}, {0.55f, 0.45f, 0.55f}, core,
           BlendMode::Transparent);
    MeshRenderer& body =
        Block(model, "Jelly", MeshShape::Sphere, {0, 0.42f, 0}, {1.1f, 0.85f, 1.1f}, slime.bodyColor);
    // The jelly is recorded as the enemy's main mesh and stays out of detailMeshes, so code that
    // changes the slime's look has to handle both.
    body.GetMaterial() = enemy.originalMaterial;
    enemy.enemyMesh = &body;
    // Mirrors one eye across x = 0. The pupil reaches z 0.605 and the eyeball 0.57, so the pupil
    // shows in front of the white.
    for (float side : {-1.f, 1.f}) {
        Detail(enemy, model, "Eye", MeshShape::Sphere, {0.2f * side, 0.56f, 0.46f}, Vector3{0.22f}, EyeWhite);
        Detail(enemy, model, "Pupil", MeshShape::Sphere, {0.21f * side, 0.55f, 0.55f}, Vector3{0.11f}, Pupil);
    }
}

ParticleSystem& HitParticle(GameObject& body, Color color) {
    auto& particles = Part(body, "Hit Particle", {0, 0, 0}).AddComponent<ParticleSystem>();
    // The start colour is made opaque even for a translucent slime, and the particles fade out to
    // clear white. The cap of 16 has room for one burst of 14 but not for two at once.
    particles.settings = {.burstCount = 14,
                          .duration = 0.5f,
                          .lifetime = 0.45f,
                          .startSpeed = 4.5f,
                          .startSize = 0.22f,
                          .startColor = Color(color.r, color.g, color.b, 1),
                          .endColor = Color(1, 1, 1, 0),
                          .gravity = 8,
                          .emitRadius = 0.3f,
                          .maxParticles = 16};
    return particles;
}

void Configure(FixedEnemy& enemy, const SlimeTuning& slime, const SharedSlimeTuning& shared) {
    enemy.tuning = slime;
    enemy.shared = shared;
    enemy.originalMaterial = DissolvingMaterial(slime.bodyColor, BlendMode::Transparent);
    Color faded = Color::Lerp(slime.bodyColor, Color(1, 1, 1, 1), 0.45f);
    // Keeps the body's own translucency, since the blend with opaque white also raises alpha: 0.6
    // would become 0.6 + 0.45 * 0.4 = 0.78.
    faded.a = slime.bodyColor.a;
    enemy.dissolveMaterial = DissolvingMaterial(faded, BlendMode::Transparent);
}

// Returns the first land with the key, so a duplicate further on is ignored. An unknown key gives
// null, and so does an empty one, even if some land has an empty key itself.
LandscapeConnectionHandler* LandWithKey(const std::vector<LandscapeConnectionHandler*>& lands,
                                        const std::string& key) {
    if (key.empty()) return nullptr;
    for (LandscapeConnectionHandler* land : lands)
        if (land->landscapeKey == key) return land;
    return nullptr;
}

} // namespace

Template MakeSlimeTemplate(SlimeKind kind, const EnemyTuning& tuning) {
    // The tuning is captured by value, because the function runs at instantiation, when the
    // caller's tuning may be gone.
    return Template{std::string("Slime ") + ContentName(kind),
                    [slime = tuning.Of(kind), tuning](GameObject& root) {
                        // The detection zone stays where the slime is posted; its trigger is found by nothing
                        // else.
                        root.SetLayer(GameLayers::Of(GameLayers::Detection));
                        auto& zone = root.AddComponent<SphereCollider>();
                        zone.SetIsTrigger(true);
                        zone.SetRadius(tuning.detectionRadius);
                        // The checker on the root and the enemy on the body refer to each other;
                        // both links are set once the two exist.
                        auto& checker = root.AddComponent<PlayerChecker>();

                        GameObject& bodyObject = Part(root, "Body", {0, FixedEnemy::RespawnHeight, 0});
                        bodyObject.SetTag("Enemy");
                        bodyObject.SetLayer(GameLayers::Of(GameLayers::Enemy));
                        const float scale = slime.originalScale;
                        bodyObject.transform().SetLocalScale(Vector3{scale});
                        auto& enemy = bodyObject.AddComponent<FixedEnemy>();
                        Configure(enemy, slime, tuning);
                        checker.enemyController = &enemy;
                        enemy.playerChecker = &checker;

                        auto& rigidbody = bodyObject.AddComponent<Rigidbody>();
                        rigidbody.SetMass(slime.mass);
                        rigidbody.SetDrag(tuning.drag);
                        enemy.enemyRigidbody = &rigidbody;
                        // The body's origin is RespawnHeight above the ground, whatever the slime's size.
                        const float base = -FixedEnemy::RespawnHeight / scale;
                        auto& collider = bodyObject.AddComponent<SphereCollider>();
                        collider.SetRadius(BodyRadius);
                        // Raised by its radius so that the sphere's lowest point is at the ground,
                        // where the model's base is too.
                        collider.SetCenter({0, base + BodyRadius, 0});
                        enemy.enemyCollider = &collider;

                        GameObject& model = Part(bodyObject, "Model", {0, base, 0});
                        BuildModel(enemy, model, slime);
                        auto& bounce = bodyObject.AddComponent<SlimeBounce>();
                        bounce.body = &rigidbody;
                        // The model is a separate child without a collider, so changing its
                        // transform leaves the physics shape as it is.
                        bounce.model = &model.transform();
                        enemy.hitParticle = &HitParticle(bodyObject, slime.bodyColor);
                    }};
}

// The lands must already be under the parent, as they are collected once at the start. With no
// placements nothing is created, not even the group object.
void PlaceSlimes(GameObject& parent, std::span<const EnemyPlacement> placements, const EnemyTuning& tuning) {
    if (placements.empty()) return;
    Engine& engine = parent.engine();
    std::vector<LandscapeConnectionHandler*> lands;
    parent.GetComponentsInChildren(lands, true);
    std::vector<Template> templates;
    templates.reserve(AllSlimeKinds.size());
    // The templates are looked up below by the kind's numeric value, so AllSlimeKinds must list
    // the kinds in enum order, starting from 0 and without gaps.
    for (SlimeKind kind : AllSlimeKinds)
        templates.push_back(MakeSlimeTemplate(kind, tuning));
    GameObject& slimes = engine.CreateObject("Slimes", &parent.transform());
    for (const EnemyPlacement& placement : placements) {
        GameObject& slime =
            engine.Instantiate(templates[static_cast<std::size_t>(placement.kind)], &slimes.transform());
        // The placement's height is ignored: the root goes to y 0 and the body hangs above it by
        // RespawnHeight.
        slime.transform().SetLocalPosition({placement.position.x, 0, placement.position.z});
        // The enemy sits on the body and not on the root, hence the search through the children.
        FixedEnemy* enemy = slime.GetComponentInChildren<FixedEnemy>(true);
        if (!enemy) continue;
        enemy->shouldRespawn = placement.shouldRespawn;
        enemy->connectedLandscape = LandWithKey(lands, placement.landscapeKey);
    }
}

} // namespace Harvest
