// LandTuning: the timings shared by every land connection and loot pile: how long the player stands at
// a connection before paying, how far its highlight fades in, how long the player stands on a loot
// pile, and how long the last land of a level pops in before the level is won, what a connection's
// board says while the player stands in its ring, and how an opening land is celebrated: its fences
// burst away and a banner names it. Read from the "lands" section of Content/tuning.json.
#pragma once

#include <cstddef>
#include <string>

namespace Harvest {

class ContentNode;

/// The line a price board shows over its price while the player stands in the ring.
struct StayTexts {
    /// The stay will take something.
    std::string keepStandingToPay = "KEEP STANDING TO PAY";
    /// The stay will open the land.
    std::string keepStandingToOpen = "KEEP STANDING TO OPEN";
    /// The player holds nothing the land still asks for, or is below its level.
    std::string nothingToPay = "NOTHING TO PAY YET";
};

/// How the pieces of an opening land's fences fly apart: each leaves along the way from the paid ring
/// to the piece, arcs up, spins and fades out.
struct FenceBurstLook {
    /// Ground distance a piece flies (world units), and the height of its arc at the middle.
    float distance = 5.f, height = 2.5f;
    /// Degrees a piece turns over its flight.
    float spinDegrees = 270.f;
    /// Seconds of the flight; the piece has faded out by its end.
    float time = 1.1f;
};

/// The most characters the banner shows: its own words, or a land's name from the level file.
inline constexpr std::size_t MaxBannerWords = 40;

/// The banner that names a land as it opens: it pops in, stays a while and fades out.
struct LandBannerLook {
    /// What the banner says for a land the level file gives no name.
    std::string text = "NEW LAND!";
    float popTime = 0.35f, holdTime = 1.8f, fadeTime = 0.5f;
};

struct LandTuning {
    /// Seconds of stay at a land connection before a payment; also its indicators' animation time.
    float needTimeForUnlock = 1.5f;
    /// Alpha the connection's highlight fades to during a stay, 0 to 1.
    float indicateTransparency = 0.6f;
    /// Seconds the player must stand on a loot pile.
    float timeToLoot = 1.f;
    /// Seconds from the last land of a level opening to the success panel.
    float levelCompleteDelay = 1.5f;
    StayTexts stayTexts;
    FenceBurstLook fenceBurst;
    LandBannerLook banner;
};

/// Reads and checks the lands' section; fails with a ContentError naming the field.
LandTuning ReadLandTuning(const ContentNode& node);

} // namespace Harvest
