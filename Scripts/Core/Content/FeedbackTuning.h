// FeedbackTuning: how each answer of the loop looks and sounds: the volume of its voice, where it has
// one, and its burst of particles; and how far and how quickly a hit crop leans. Read from the
// "feedback" section of Content/tuning.json, one entry per event.
#pragma once

#include "Platform/Core/Math.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace Harvest {

class ContentNode;

/// The events of the loop that answer with a voice and a burst.
enum class Feedback : std::uint8_t {
    CropHit,
    Cut,
    Pickup,
    SaleCoins,
    Payment,
    LandOpened,
    Loot,
    LevelUp,
    PlayerHit,
    Death,
    Respawn,
    Purchase,
};
inline constexpr std::size_t FeedbackCount = static_cast<std::size_t>(Feedback::Purchase) + 1;
/// "cropHit", "cut", …: each event's entry in content files, indexed by Feedback.
inline constexpr std::array<const char*, FeedbackCount> FeedbackContentNames{
    "cropHit", "cut",     "pickup",    "saleCoins", "payment", "landOpened",
    "loot",    "levelUp", "playerHit", "death",     "respawn", "purchase"};

/// A burst of particles: how many, how fast and large they leave, their colour from start to end, how
/// they fall and how long they live.
struct BurstLook {
    int count = 0;
    float speed = 0, size = 0;
    Platform::Color from{1, 1, 1, 1}, to{1, 1, 1, 0};
    /// Downward pull; below zero they float up.
    float gravity = 0;
    float lifetime = 0;
    /// Height above the event's position at which the burst starts.
    float height = 0;
    /// Radius of the sphere they leave from, and the upward share of their directions (0: a flat ring).
    float emitRadius = 0.2f, verticalSpread = 1;
};

struct FeedbackLook {
    /// Volume of the event's voice; unused by an event without one.
    float volume = 1;
    BurstLook burst;
};

/// The lean of a crop answering a hit: how far it leans, the time to lean and the time to settle.
struct WobbleLook {
    float leanDegrees = 12, leanTime = 0.06f, settleTime = 0.14f;
};

/// The shipped looks, for scenes built without the tuning file (tests).
std::array<FeedbackLook, FeedbackCount> DefaultFeedbackLooks();

struct FeedbackTuning {
    /// Indexed by Feedback.
    std::array<FeedbackLook, FeedbackCount> events = DefaultFeedbackLooks();
    WobbleLook wobble;

    const FeedbackLook& Of(Feedback event) const { return events[static_cast<std::size_t>(event)]; }
};

/// Reads and checks the feedback section; fails with a ContentError naming the field.
FeedbackTuning ReadFeedbackTuning(const ContentNode& node);

} // namespace Harvest
