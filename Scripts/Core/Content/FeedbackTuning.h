// FeedbackTuning: how each answer of the loop looks and sounds: the volume of its voice, where it has
// one, and its burst of particles; how far and how quickly a hit crop leans; and the screen's own
// answers: coins flying to the gold counter, the picked level-up card flying to the farmer, the losses
// of a death. Read from the "feedback" section of Content/tuning.json, one entry per event.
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
    Splash,
};
inline constexpr std::size_t FeedbackCount = static_cast<std::size_t>(Feedback::Splash) + 1;
/// "cropHit", "cut", …: each event's entry in content files, indexed by Feedback.
inline constexpr std::array<const char*, FeedbackCount> FeedbackContentNames{
    "cropHit", "cut",       "pickup", "saleCoins", "payment",  "landOpened", "loot",
    "levelUp", "playerHit", "death",  "respawn",   "purchase", "splash"};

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

/// Coins flying on the screen from a sale to the gold counter: how many can fly at once, how long one
/// flies, its size (canvas reference units) and how high its arc bows (reference units).
struct CoinFlightLook {
    int coins = 12;
    float time = 0.65f, size = 72, lift = 160;
};

/// The picked level-up card: it pops up to `popScale` over `popTime`, then flies in `time` seconds to
/// the farmer along an arc bowed `lift` reference units, shrinking to `endScale`.
struct CardFlightLook {
    float popScale = 1.15f, popTime = 0.12f, time = 0.5f, endScale = 0.15f, lift = 240;
};

/// What a death shows: the share lost floating up `rise` reference units from each counter that lost
/// something over `time` seconds, in `color`; a notice says so until the farmer is back.
struct LossCountLook {
    float rise = 70, time = 1.8f;
    Platform::Color color = Platform::Color::Hex(0xff5a4a);
};

/// The shipped looks, for scenes built without the tuning file (tests).
std::array<FeedbackLook, FeedbackCount> DefaultFeedbackLooks();

struct FeedbackTuning {
    /// Indexed by Feedback.
    std::array<FeedbackLook, FeedbackCount> events = DefaultFeedbackLooks();
    WobbleLook wobble;
    CoinFlightLook coinFlight;
    CardFlightLook cardFlight;
    LossCountLook lossCount;

    const FeedbackLook& Of(Feedback event) const { return events[static_cast<std::size_t>(event)]; }
};

/// Reads and checks the feedback section; fails with a ContentError naming the field.
FeedbackTuning ReadFeedbackTuning(const ContentNode& node);

} // namespace Harvest
