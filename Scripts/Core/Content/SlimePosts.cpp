#include "Scripts/Core/Content/SlimePosts.h"

#include "Scripts/Core/Content/ContentError.h"

#include <cmath>
#include <cstdio>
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

void CheckLevel(const LevelLayout& level, const EnemyTuning& enemies) {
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
