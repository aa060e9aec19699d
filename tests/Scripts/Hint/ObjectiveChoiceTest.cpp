// Where the hint points, from what the player holds and what the scene offers.
#include "Scripts/Game/Utility/ObjectiveChoice.h"

#include <gtest/gtest.h>
#include <vector>

using namespace Harvest;
using Platform::Vector3;

namespace {

// Counts in the ledger's order: gold, eggplant, tomato, wheat, corn.
constexpr ItemCounts Counts(int gold, int eggplant = 0, int tomato = 0, int wheat = 0, int corn = 0) {
    return {gold, eggplant, tomato, wheat, corn};
}

// Measured from the origin, the lands are 10 and 30 away, the ring 8, and the crops 5 and about
// 12.7. The rows that expect the nearer of two places rest on these distances, so keep their order
// when moving a point.
const Vector3 NearLand{10, 0, 0}, FarLand{-30, 0, 0}, Ring{0, 0, -8}, NearCrop{3, 0, 4}, FarCrop{-9, 0, 9};

// A LandOffer holds the land's position, its price and whether the player's level is high enough
// for it. The sale value is given directly as gold, so a row need not match it to the produce
// held.
struct Case {
    const char* name;
    ItemCounts held;
    long long saleValue;
    std::vector<LandOffer> lands;
    bool sellRing;
    std::vector<Vector3> crops;
    ObjectiveKind expected;
    Vector3 at;
};

} // namespace

// A payable land wins over a sale, and a sale over a crop. The rows that expect a land therefore
// offer the crops as well, to prove that they are passed over.
TEST(ObjectiveChoice, PointsToTheCheapestPayableLandElseAWorthwhileSaleElseTheNearestCrop) {
    const LandOffer wheatLand{NearLand, Counts(60, 0, 0, 20), true};
    const LandOffer dearLand{FarLand, Counts(250, 0, 40, 0, 60), true};
    const LandOffer cheapFarLand{FarLand, Counts(10), true};
    // The farther crop stands first, so taking the first entry instead of the nearest one would
    // fail.
    const std::vector<Vector3> crops{FarCrop, NearCrop};
    // A land is payable when its level is reached and the holdings cover its price item by item;
    // 10 gold and 10 wheat count as equal prices. A sale is worth the walk when gold is short and
    // the gold held plus the sale reaches the gold asked. For the 60 gold of wheatLand, 40 + 20 =
    // 60 leads to the ring but 40 + 19 = 59 does not. From a debt, -50 + 60 = 10 fails and -50 +
    // 110 = 60 is enough.
    const std::vector<Case> cases{
        {"can pay a land",
         Counts(60, 0, 0, 20),
         0,
         {wheatLand, dearLand},
         true,
         crops,
         ObjectiveKind::Land,
         NearLand},
        {"the cheapest of two payable lands, however far",
         Counts(400, 0, 40, 20, 60),
         0,
         {wheatLand, dearLand, cheapFarLand},
         true,
         crops,
         ObjectiveKind::Land,
         FarLand},
        {"of two equal prices the nearer",
         Counts(100, 0, 0, 10),
         0,
         {LandOffer{FarLand, Counts(10), true}, LandOffer{NearLand, Counts(0, 0, 0, 10), true}},
         true,
         crops,
         ObjectiveKind::Land,
         NearLand},
        {"the level is too low",
         Counts(1000),
         0,
         {LandOffer{NearLand, Counts(10), false}},
         true,
         crops,
         ObjectiveKind::Crop,
         NearCrop},
        {"a land paid off waits only for the level, now reached",
         Counts(0),
         0,
         {LandOffer{FarLand, Counts(0), true}},
         true,
         crops,
         ObjectiveKind::Land,
         FarLand},
        {"a sale covers the gold still short",
         Counts(40, 0, 0, 20),
         20,
         {wheatLand},
         true,
         crops,
         ObjectiveKind::Sell,
         Ring},
        {"a sale falls one gold short",
         Counts(40, 0, 0, 20),
         19,
         {wheatLand},
         true,
         crops,
         ObjectiveKind::Crop,
         NearCrop},
        {"the gold is there, the produce is not",
         Counts(60, 0, 0, 5),
         500,
         {wheatLand},
         true,
         crops,
         ObjectiveKind::Crop,
         NearCrop},
        {"a sale for a land above the player's level",
         Counts(0),
         500,
         {LandOffer{NearLand, Counts(10), false}},
         true,
         crops,
         ObjectiveKind::Crop,
         NearCrop},
        {"no sell ring in the scene",
         Counts(0),
         500,
         {wheatLand},
         false,
         crops,
         ObjectiveKind::Crop,
         NearCrop},
        {"a sale must make up a debt of gold too",
         Counts(-50),
         60,
         {wheatLand},
         true,
         crops,
         ObjectiveKind::Crop,
         NearCrop},
        {"a sale that makes up the debt and the price",
         Counts(-50),
         110,
         {wheatLand},
         true,
         crops,
         ObjectiveKind::Sell,
         Ring},
        {"a debt of gold on a land that asks for none",
         Counts(-50, 0, 0, 0),
         500,
         {LandOffer{NearLand, Counts(0, 0, 0, 30), true}},
         true,
         crops,
         ObjectiveKind::Crop,
         NearCrop},
        {"negative produce cannot pay what is owed",
         Counts(100, 0, 0, -5),
         0,
         {wheatLand},
         true,
         crops,
         ObjectiveKind::Crop,
         NearCrop},
        {"no land on offer", Counts(1000), 500, {}, true, crops, ObjectiveKind::Crop, NearCrop},
        {"nothing to do", Counts(0), 0, {wheatLand}, true, {}, ObjectiveKind::None, Vector3{0}},
    };
    for (const Case& c : cases) {
        // A fresh world per row keeps the offers of one row out of the next.
        ObjectiveWorld world;
        world.held = c.held;
        world.saleValue = c.saleValue;
        world.lands = c.lands;
        // Without a ring the sell point stays unset, which must rule out the sale even though its
        // 500 gold would cover the 60 asked.
        if (c.sellRing) world.sellPoint = Ring;
        world.grownCrops = c.crops;
        Objective chosen = ChooseObjective(world);
        // Kinds are compared by name, so a failure prints words instead of enum numbers.
        EXPECT_STREQ(ObjectiveName(chosen.kind), ObjectiveName(c.expected)) << c.name;
        EXPECT_EQ(chosen.position, c.at) << c.name;
    }
}
