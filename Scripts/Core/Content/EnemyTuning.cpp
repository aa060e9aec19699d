/*
 * Turns the enemies' JSON into an EnemyTuning, giving each number its allowed range, so a missing,
 * mistyped or out-of-range value throws before a tuning is returned. The shared values are read
 * first, then one child object per slime kind, found by ContentName and stored at the kind's enum
 * value. Rules that compare two fields run once both are read.
 */
#include "Scripts/Core/Content/EnemyTuning.h"

#include "Scripts/Core/Content/ContentReader.h"

#include <algorithm>

namespace Harvest {

namespace {

SlimeTuning ReadSlime(const ContentNode& node) {
    SlimeTuning t;
    t.bodyColor = node.Color("bodyColor");
    t.originalScale = node.Number("originalScale", 0.2f, 5.f);
    t.mass = node.Number("mass", 0.001f, 1000.f);
    t.baseHealth = node.Number("baseHealth", 0.001f, 1000000.f);
    t.attackDamage = node.Number("attackDamage", 0.f, 1000000.f);
    t.attackHeaviness = node.Number("attackHeaviness", 0.f, 100000.f);
    t.movementSpeed = node.Number("movementSpeed", 0.f, 100.f);
    t.goldToDropLowLimit = node.Integer("goldToDropLowLimit", 0, 1000000);
    t.goldToDropUpLimit = node.Integer("goldToDropUpLimit", 0, 1000000);
    // Equal limits pass: 5 and 5 is accepted, 5 and 4 is refused.
    if (t.goldToDropUpLimit < t.goldToDropLowLimit)
        node.Fail("goldToDropUpLimit", "must not be below goldToDropLowLimit");
    t.expToDrop = node.Number("expToDrop", 0.f, 1000000.f);
    return t;
}

} // namespace

const char* ContentName(SlimeKind kind) {
    switch (kind) {
    case SlimeKind::Small:
        return "small";
    case SlimeKind::Medium:
        return "medium";
    case SlimeKind::Large:
        return "large";
    }
    // Reached for a value outside the three kinds, such as one cast from an int.
    return "small";
}

EnemyTuning ReadEnemies(const ContentNode& node) {
    EnemyTuning t;
    t.rotateSpeed = node.Number("rotateSpeed", 0.f, 100.f);
    t.attackCooldownDuration = node.Number("attackCooldownDuration", 0.05f, 60.f);
    t.waterAttackCooldownDuration = node.Number("waterAttackCooldownDuration", 0.05f, 60.f);
    t.slowPenalty = node.Number("slowPenalty", 0.f, 100.f);
    t.respawnTime = node.Number("respawnTime", 0.1f, 3600.f);
    t.hitEffectDuration = node.Number("hitEffectDuration", 0.f, 5.f);
    t.knockBackAmplitudeValueWhenDied = node.Number("knockBackAmplitudeValueWhenDied", 0.f, 100.f);
    t.hitColor = node.Color("hitColor");
    t.drag = node.Number("drag", 0.f, 50.f);
    t.resumeChaseRadius = node.Number("resumeChaseRadius", 0.f, 1000.f);
    t.detectionRadius = node.Number("detectionRadius", 0.5f, 100.f);
    t.fieldClearance = node.Number("fieldClearance", 0.f, 100.f);
    ContentNode slimes = node.Child("slimes");
    for (SlimeKind kind : AllSlimeKinds)
        t.slimes[static_cast<std::size_t>(kind)] = ReadSlime(slimes.Child(ContentName(kind)));
    // A slow bigger than a slime's speed would send it backwards, away from the player.
    float slowest = t.slimes[0].movementSpeed;
    for (const SlimeTuning& slime : t.slimes)
        slowest = std::min(slowest, slime.movementSpeed);
    if (t.slowPenalty > slowest)
        node.Fail("slowPenalty", "must not exceed the slowest slime's movementSpeed");
    return t;
}

} // namespace Harvest
