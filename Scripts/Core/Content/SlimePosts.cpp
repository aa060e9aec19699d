#include "Scripts/Core/Content/SlimePosts.h"

#include "Scripts/Core/Content/ContentError.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

namespace Harvest {

namespace {

// Bodies written in the file as just touching must pass whatever the rounding of their sizes.
constexpr float RoundingSlack = 1e-3f;

std::string Distance(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    return text;
}

// Ground distance from `point` to the nearest crop of `field`: to the rectangle its patches span.
float DistanceToField(Platform::Vector3 point, const CropField& field) {
    const Platform::Vector3 first = field.PatchPosition(0, 0);
    const Platform::Vector3 last = field.PatchPosition(field.count - 1, field.rows - 1);
    const float dx =
        std::max({std::min(first.x, last.x) - point.x, 0.f, point.x - std::max(first.x, last.x)});
    const float dz =
        std::max({std::min(first.z, last.z) - point.z, 0.f, point.z - std::max(first.z, last.z)});
    return std::sqrt(dx * dx + dz * dz);
}

// A slime on the start ground keeps its zone clear of that ground's fields: the first crops are farmed
// in peace.
void CheckFieldsClear(const LevelLayout& level, const EnemyTuning& enemies) {
    const float least = enemies.detectionRadius + enemies.fieldClearance;
    for (std::size_t i = 0; i < level.enemies.size(); ++i) {
        const Platform::Vector3 post = level.enemies[i].position;
        if (level.LandAt(post)) continue;
        // The nearest field is the one named.
        std::size_t nearest = 0;
        float distance = std::numeric_limits<float>::infinity();
        for (std::size_t f = 0; f < level.fields.size(); ++f)
            if (float d = DistanceToField(post, level.fields[f]); d < distance) {
                distance = d;
                nearest = f;
            }
        if (distance >= least - RoundingSlack) continue;
        const std::string entry = level.entry.empty() ? std::string() : level.entry + ".";
        throw ContentError(level.file, entry + "enemies[" + std::to_string(i) + "].position",
                           "lies " + Distance(distance) + " from the crops of fields[" +
                               std::to_string(nearest) + "], closer than the " + Distance(least) +
                               " its detection zone and the clearance need: the slime would chase the farmer "
                               "through the start ground's fields");
    }
}

void CheckLevel(const LevelLayout& level, const EnemyTuning& enemies) {
    CheckFieldsClear(level, enemies);
    const std::vector<EnemyPlacement>& posts = level.enemies;
    // Each pair once; a level holds at most MaxSlimesPerLevel slimes.
    for (std::size_t later = 1; later < posts.size(); ++later) {
        const float laterRadius = enemies.Of(posts[later].kind).BodyRadius();
        for (std::size_t earlier = 0; earlier < later; ++earlier) {
            const float dx = posts[later].position.x - posts[earlier].position.x;
            const float dz = posts[later].position.z - posts[earlier].position.z;
            const float apart = laterRadius + enemies.Of(posts[earlier].kind).BodyRadius();
            const float least = apart - RoundingSlack;
            if (dx * dx + dz * dz >= least * least) continue;
            const std::string entry = level.entry.empty() ? std::string() : level.entry + ".";
            throw ContentError(level.file, entry + "enemies[" + std::to_string(later) + "].position",
                               "lies " + Distance(std::sqrt(dx * dx + dz * dz)) + " from enemies[" +
                                   std::to_string(earlier) + "], closer than the " + Distance(apart) +
                                   " their bodies need: the two slimes would start inside one another");
        }
    }
}

} // namespace

void CheckSlimePosts(const LevelFile& levels, const EnemyTuning& enemies) {
    for (const LevelLayout& level : levels.levels)
        CheckLevel(level, enemies);
}

} // namespace Harvest
