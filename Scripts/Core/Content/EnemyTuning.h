// EnemyTuning: the slimes' content: the values every slime shares (turning, cooldowns, the water's
// slow, the hit tint, respawn) and the strengths of slime the level places (size, colour, health,
// damage, speed, gold and experience). Read from the "enemies" section of Content/tuning.json.
#pragma once

#include "Platform/Core/Math.h"

#include <array>

namespace Harvest {

class ContentNode;

/// The strengths of slime, weakest first.
enum class SlimeKind { Small = 0, Medium = 1, Large = 2 };
inline constexpr std::array<SlimeKind, 3> AllSlimeKinds{SlimeKind::Small, SlimeKind::Medium,
                                                        SlimeKind::Large};
/// "small", "medium", "large": the kind's name in content files.
const char* ContentName(SlimeKind kind);

/// Radius of a slime's round body at scale 1, world units.
inline constexpr float SlimeBodyRadius = 0.5f;

/// What sets one strength of slime apart.
struct SlimeTuning {
    Platform::Color bodyColor = Platform::Color::Hex(0x6fdc4a, 0.8f);
    /// Uniform scale of the slime (1: about a metre across).
    float originalScale = 1.f;
    /// Kilograms; a weapon's heaviness pushes a light slime further.
    float mass = 0.05f;
    float baseHealth = 15.f;
    /// Health taken off the player by one contact hit, and the push of that hit.
    float attackDamage = 10.f;
    float attackHeaviness = 300.f;
    /// Chase speed, world units per second.
    float movementSpeed = 4.f;
    /// Gold on death is drawn from [goldToDropLowLimit, goldToDropUpLimit); equal limits give that number.
    int goldToDropLowLimit = 3;
    int goldToDropUpLimit = 6;
    float expToDrop = 10.f;

    /// Radius of the body at full size, world units: how close another slime's post may be.
    float BodyRadius() const { return SlimeBodyRadius * originalScale; }
};

/// What every slime shares, whatever its strength.
struct SharedSlimeTuning {
    /// Turning rate while chasing (a slerp parameter per second).
    float rotateSpeed = 6.f;
    /// Least seconds between two contact hits on the player.
    float attackCooldownDuration = 1.f;
    /// Seconds one water contact keeps a slime slowed and safe from more water damage.
    float waterAttackCooldownDuration = 1.f;
    /// Speed taken off while slowed; never more than the slowest slime's speed.
    float slowPenalty = 2.f;
    /// Seconds from the end of the dissolve to the first respawn check, and between checks.
    float respawnTime = 12.f;
    /// Seconds of each half of the hit tint.
    float hitEffectDuration = 0.1f;
    /// Multiplier of the push and lift of a killing hit.
    float knockBackAmplitudeValueWhenDied = 3.f;
    Platform::Color hitColor = Platform::Color::Hex(0xff5050);
    /// Linear drag per second of a slime's body: how soon a push dies out.
    float drag = 4.f;
    /// At a game resume a slime chases a player in its zone, or within this distance (0: zone only).
    float resumeChaseRadius = 0.f;
    /// Radius of the detection zone around the spawn point, world units.
    float detectionRadius = 6.f;
};

struct EnemyTuning : SharedSlimeTuning {
    /// Indexed by SlimeKind.
    std::array<SlimeTuning, 3> slimes;

    const SlimeTuning& Of(SlimeKind kind) const { return slimes[static_cast<std::size_t>(kind)]; }
};

/// Reads and checks the enemies' section; fails with a ContentError naming the field.
EnemyTuning ReadEnemies(const ContentNode& node);

} // namespace Harvest
