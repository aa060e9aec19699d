// The game's own vocabulary lives on the game side: it names its physics layers in the engine's table
// beside the engine's built-in ones, and its scene's sound manager plays the clips it composes.
#include "Platform/Core/Layers.h"
#include "Platform/Physics/Physics.h"
#include "Scripts/Core/FeedbackSetup.h"
#include "Scripts/Core/GameClips.h"
#include "Scripts/Helpers/Extensions/RayExtentions.h"
#include "Scripts/Helpers/GameLayers.h"
#include "Support/GameFixture.h"

#include <set>
#include <string_view>

using namespace Harvest;
using namespace Platform;

namespace {
class GameVocabulary : public GameFixture {};
} // namespace

TEST_F(GameVocabulary, TheGameNamesItsOwnLayersAndItsSoundManagerPlaysItsOwnClips) {
    const std::string_view builtIn[] = {"Default", "TransparentFX", "Ignore Raycast", "Water", "UI"};
    std::set<int> taken;
    for (std::string_view name : builtIn)
        taken.insert(Layers::NameToLayer(name));
    EXPECT_EQ(taken.size(), 5u) << "the engine's own layers are named without the game";
    for (std::string_view name : {GameLayers::Player, GameLayers::Enemy, GameLayers::Plant, GameLayers::Drop,
                                  GameLayers::Ground, GameLayers::Detection}) {
        SCOPED_TRACE(name);
        int layer = GameLayers::Of(name);
        EXPECT_GE(layer, 0);
        EXPECT_TRUE(taken.insert(layer).second) << "a layer of its own";
        EXPECT_EQ(Layers::NameToLayer(name), layer) << "known to the engine's queries by name";
        EXPECT_EQ(GameLayers::Mask({name}), 1u << layer);
    }

    // Drops fly in crowds and never listen to one another, so their pairs are not even sensed.
    const int drop = GameLayers::Of(GameLayers::Drop);
    EXPECT_TRUE(Physics::GetIgnoreLayerTriggers(drop, drop));
    EXPECT_FALSE(Physics::GetIgnoreLayerTriggers(drop, GameLayers::Of(GameLayers::Player)));
    // A slime's detection zone senses the farmer alone, and no ray finds it.
    const int zone = GameLayers::Of(GameLayers::Detection);
    EXPECT_FALSE(Physics::GetIgnoreLayerTriggers(zone, GameLayers::Of(GameLayers::Player)));
    EXPECT_TRUE(Physics::GetIgnoreLayerTriggers(zone, GameLayers::Of(GameLayers::Enemy)));
    EXPECT_TRUE(Physics::GetIgnoreLayerTriggers(zone, drop));
    EXPECT_EQ(RayExtentions::DefaultLayerMask() & GameLayers::Mask({GameLayers::Detection}), 0u);

    SoundManager& sound = AddSoundAndFeedback(engine->CreateObject("Managers"), FeedbackTuning{}, 8000);
    const std::pair<const AudioClip*, const char*> wired[] = {
        {sound.hitSound, GameClips::Hit},         {sound.swingSound, GameClips::Swing},
        {sound.levelUpSound, GameClips::LevelUp}, {sound.upgradeSound, GameClips::Upgrade},
        {sound.collectSound, GameClips::Collect}, {sound.dropSound, GameClips::Drop},
        {sound.paymentSound, GameClips::Payment}, {sound.landOpenedSound, GameClips::LandOpened},
    };
    for (const auto& [clip, name] : wired) {
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_EQ(clip->name, name);
        EXPECT_FALSE(clip->samples.empty()) << name;
    }
}
