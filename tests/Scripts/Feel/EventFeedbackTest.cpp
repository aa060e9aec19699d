// Every event of the loop answers in the frame it happens: its clip sounds (counted by the audio
// device, as the state dump reports it) and its particles play. Each event is set up in the lands'
// small world with a crop, a slime, a sell point and a buyable sickle upgrade added.
#include "Platform/Physics/BoxCollider.h"
#include "Scripts/Core/FeedbackEffects.h"
#include "Scripts/Core/GameClips.h"
#include "Scripts/Game/Mob/FixedEnemy.h"
#include "Scripts/Game/Plants/CropTemplates.h"
#include "Scripts/Game/Plants/PlantBlock.h"
#include "Scripts/Game/Tools/Sickle/SickleHandler.h"
#include "Scripts/Game/Tools/WaterBottle/WaterBottleTemplates.h"
#include "Scripts/Game/Tools/WaterBottle/WaterCircle.h"
#include "Scripts/Lands/LandsFixture.h"
#include "Scripts/Scene/SlimeTemplate.h"
#include "Scripts/Scene/StateDump.h"

#include <cctype>
#include <ostream>
#include <string>

using namespace Harvest;
using namespace Platform;

namespace {

constexpr Vector3 CropPosition{-6, 0, 8};
constexpr Vector3 SlimePosition{10, 0, 12};
// The sell area is 3 by 3 around this point, so it spans x -13.5 to -10.5 and z 10.5 to 13.5. The
// crop at x -6, z 8 lies outside it, and a farmer sells there only when a test moves him in.
constexpr Vector3 SellPointPosition{-12, 0, 12};

// Adds the crop, slime and sell point to the lands' world and gives the tests their counters. The
// using lines make the fixture's members public because the table's functions are not members of
// this class and could not reach protected ones.
class Feel : public LandsFixture {
public:
    // The event table below reaches into the world as a test would.
    using LandsFixture::BuildLevel;
    using LandsFixture::connection;
    using LandsFixture::ConnectionPosition;
    using LandsFixture::Hold;
    using LandsFixture::Land;
    using LandsFixture::layout;
    using LandsFixture::ledger;
    using LandsFixture::MoveTo;
    using LandsFixture::pile;
    using LandsFixture::PilePosition;
    using LandsFixture::player;
    using LandsFixture::ui;

    Feel() {
        BuildLevel();
        GameObject& crop = engine->Instantiate(MakeCropTemplate(Item::Wheat, tuning.Of(Item::Wheat).crop));
        crop.transform().SetPosition(CropPosition);
        plant = crop.GetComponentInChildren<PlantBlock>();
        GameObject& slimeObject = engine->Instantiate(MakeSlimeTemplate(SlimeKind::Small, tuning.enemies));
        slimeObject.transform().SetPosition(SlimePosition);
        slime = slimeObject.GetComponentInChildren<FixedEnemy>(true);
        GameObject& sellPoint = engine->CreateObject("Sell Point");
        sellPoint.SetTag("SellPoint");
        sellPoint.transform().SetPosition(SellPointPosition);
        auto& area = sellPoint.AddComponent<BoxCollider>();
        area.SetIsTrigger(true);
        area.SetSize({3, 2, 3});
        // Runs the world once with the new objects in it before a test body starts.
        Step();
    }

    // Returns -1 when the effects or this burst are missing. A burst missing both before and after
    // an event then compares -1 with -1, which fails the check that the count grew.
    int Bursts(Feedback event) const {
        const FeedbackEffects* effects = FeedbackEffects::I.Get();
        const ParticleSystem* burst = effects ? effects->Burst(event) : nullptr;
        return burst ? burst->PlayCount() : -1;
    }
    std::int64_t Sounded(const char* clip) { return Audio().PlayCounts().Of(clip); }
    /// One frame as long as a physics step, so the areas notice the player within it.
    void Frame() { Step(1, StepTime); }

    PlantBlock* plant = nullptr;
    FixedEnemy* slime = nullptr;
};

// One row of the event table. The test calls prepare once, then for each try reads the clip's
// count and particles, calls happen, and reads both again if it returned true. The members are
// plain function pointers, so the lambdas given for them cannot capture anything and get the world
// through their argument.
struct EventCase {
    const char* event;
    const char* clip;
    /// How many times the event's particles have played (or are showing) so far.
    int (*particles)(Feel&);
    /// What the event needs before it happens; frames may pass.
    void (*prepare)(Feel&);
    /// One try at the event: a direct call, or one frame; true once the event has happened.
    bool (*happen)(Feel&);
};

int BurstOf(Feel& f, Feedback event) {
    return f.Bursts(event);
}

const EventCase Cases[] = {
    {"swing", GameClips::Swing, [](Feel& f) { return f.player->sickleParticle->ActiveSelf() ? 1 : 0; },
     [](Feel&) {},
     [](Feel& f) {
         // The swing's particles are an object switched on and off, so the count here is 0 or 1
         // and can grow only if the object was off before.
         f.player->EnableSickleParticle();
         return true;
     }},
    {"hit on a crop", GameClips::Hit, [](Feel& f) { return BurstOf(f, Feedback::CropHit); }, [](Feel&) {},
     [](Feel& f) {
         // Too little damage to cut the crop, so the hit is heard and seen without a cut.
         f.plant->TakeDamage(0.01f, 0);
         return true;
     }},
    {"cut", GameClips::Drop, [](Feel& f) { return BurstOf(f, Feedback::Cut); }, [](Feel&) {},
     [](Feel& f) {
         // Far more damage than the crop can take, and IsGrown() confirms that the cut took place.
         f.plant->TakeDamage(1e6f, 0);
         return !f.plant->IsGrown();
     }},
    {"hit on a slime", GameClips::Hit, [](Feel& f) { return f.slime->hitParticle->PlayCount(); },
     [](Feel&) {},
     [](Feel& f) {
         f.slime->TakeDamage(0.01f, 1);
         return true;
     }},
    {"drop picked up", GameClips::Collect, [](Feel& f) { return BurstOf(f, Feedback::Pickup); },
     [](Feel& f) { f.plant->TakeDamage(1e6f, 0); },
     [](Feel& f) {
         // The crop was cut in prepare, and its drops may need many frames to reach the farmer.
         // Each try is one frame, until the first wheat is in the ledger.
         f.Frame();
         return f.ledger->Wheat() > 0;
     }},
    {"sale", GameClips::Drop, [](Feel& f) { return f.player->sellParticle->PlayCount(); },
     [](Feel& f) {
         f.Hold(Item::Wheat, 12);
         f.MoveTo(SellPointPosition);
     },
     [](Feel& f) {
         f.Frame();
         // The event counts from the frame in which the last of the 12 wheat has left the ledger.
         return f.ledger->Wheat() == 0;
     }},
    {"sold drop paid at the shop", GameClips::Collect,
     [](Feel& f) { return BurstOf(f, Feedback::SaleCoins); },
     [](Feel& f) {
         f.Hold(Item::Wheat, 12);
         // Selling starts directly from the ledger, away from the sell point. Gold comes later,
         // when a sold drop is paid for, so happen waits for it frame by frame.
         f.ledger->StartSelling();
     },
     [](Feel& f) {
         f.Frame();
         return f.ledger->Gold() > 0;
     }},
    {"payment", GameClips::Payment, [](Feel& f) { return BurstOf(f, Feedback::Payment); },
     [](Feel& f) {
         // Index 3 is the wheat price. The farmer holds 12 of the 30 asked, so paying leaves 18
         // owing and the land stays shut, which keeps this case apart from the opening below. The
         // level is built again after the price is set.
         f.Land().price[3] = 30;
         f.BuildLevel();
         f.Hold(Item::Wheat, 12);
         f.MoveTo(Feel::ConnectionPosition);
     },
     [](Feel& f) {
         f.Frame();
         return f.ledger->Wheat() == 0;
     }},
    {"land opening", GameClips::LandOpened, [](Feel& f) { return BurstOf(f, Feedback::LandOpened); },
     [](Feel& f) {
         // The 10 gold held covers the price exactly, so this payment opens the land.
         f.Land().price[0] = 10;
         f.BuildLevel();
         f.Hold(Item::Gold, 10);
         f.MoveTo(Feel::ConnectionPosition);
     },
     [](Feel& f) {
         f.Frame();
         return f.connection->IsOpen();
     }},
    {"loot pile paying out", GameClips::Collect, [](Feel& f) { return BurstOf(f, Feedback::Loot); },
     [](Feel& f) {
         f.layout.lootPiles[0].contents = {40, 0, 5, 0, 0};
         f.BuildLevel();
         f.MoveTo(Feel::PilePosition);
     },
     [](Feel& f) {
         f.Frame();
         return f.pile->IsLooted();
     }},
    {"level-up", GameClips::LevelUp, [](Feel& f) { return BurstOf(f, Feedback::LevelUp); }, [](Feel&) {},
     [](Feel&) {
         // No mob has to die: the kill event is raised by hand with a value large enough for a
         // level-up. As no frame runs, the clip and the burst must come from within the call.
         GameEvents::OnEntityKilled.Raise(1000.f);
         return true;
     }},
    {"farmer hit", GameClips::Hit, [](Feel& f) { return BurstOf(f, Feedback::PlayerHit); }, [](Feel&) {},
     [](Feel& f) {
         f.player->TakeDamage(1, {0, 0, 1}, 0);
         return true;
     }},
    {"death", GameClips::Drop, [](Feel& f) { return BurstOf(f, Feedback::Death); }, [](Feel&) {},
     [](Feel& f) {
         f.player->TakeDamage(1e6f, {0, 0, 1}, 0);
         return f.player->IsRespawning();
     }},
    // The farmer reappears at the spawn point when the journey there ends, before growing back.
    {"respawn", GameClips::Upgrade, [](Feel& f) { return BurstOf(f, Feedback::Respawn); },
     [](Feel& f) {
         // Dying away from the spawn point keeps the distance check below from being met before
         // the journey back.
         f.MoveTo({20, 0, 0});
         f.player->TakeDamage(1e6f, {0, 0, 1}, 0);
     },
     [](Feel& f) {
         f.Frame();
         return glm::distance(f.player->transform().Position(), f.player->spawnPosition) < 1e-4f;
     }},
    {"purchase", GameClips::Upgrade, [](Feel& f) { return BurstOf(f, Feedback::Purchase); },
     [](Feel& f) {
         SickleHandler::Instance()->tuning.specialUpgrades.push_back(
             {"feel_whetstone", false, 2, "Whetstone", 100});
         f.Hold(Item::Gold, 300);
     },
     [](Feel& f) {
         // Buys through the row's button as a player would, and the drop in gold shows that the
         // purchase went through.
         f.ui->goldUpgrade.Row(ShopTool::Sickle).button->Click();
         return f.ledger->Gold() < 300;
     }},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// EventCase. Failures then print the event's name instead of raw bytes.
void PrintTo(const EventCase& c, std::ostream* out) {
    *out << c.event;
}

class EventFeedback : public Feel, public ::testing::WithParamInterface<EventCase> {};

// GoogleTest accepts only letters, digits and underscores in these names, and they must be unique.
// "level-up" becomes "level_up", so two events that differ only in punctuation would clash.
std::string CaseName(const ::testing::TestParamInfo<EventCase>& info) {
    std::string name;
    for (const char* c = info.param.event; *c; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
}

} // namespace

TEST_P(EventFeedback, SoundsAndShowsParticlesInTheFrameItHappens) {
    const EventCase& c = GetParam();
    c.prepare(*this);
    // A bound on the tries, so an event that never comes fails the test instead of hanging it.
    constexpr int MostFrames = 600;
    for (int frame = 0; frame < MostFrames; ++frame) {
        // Both counts are taken afresh before each try. Only what plays during the successful try
        // counts, so feedback that comes a frame early or late fails.
        const std::int64_t sounded = Sounded(c.clip);
        const int shown = c.particles(*this);
        if (!c.happen(*this)) continue;
        EXPECT_GT(Sounded(c.clip), sounded) << "the " << c.clip << " clip sounds";
        EXPECT_GT(c.particles(*this), shown) << "its particles play";
        return;
    }
    FAIL() << c.event << " never happened";
}

INSTANTIATE_TEST_SUITE_P(Events, EventFeedback, ::testing::ValuesIn(Cases), CaseName);

TEST_F(Feel, AHitCropLeansAndSettlesBackUpright) {
    const Quaternion rest = plant->transform().LocalRotation();
    plant->TakeDamage(0.01f, 0);
    // The lean is caught at 0.05 s, and by 0.45 s after the hit the crop must be within 0.01
    // degrees of its rest.
    StepSeconds(0.05f);
    EXPECT_GT(Math::Angle(plant->transform().LocalRotation(), rest), 3.f) << "leaning";
    StepSeconds(0.4f);
    EXPECT_LT(Math::Angle(plant->transform().LocalRotation(), rest), 0.01f) << "back upright";
    EXPECT_TRUE(plant->IsGrown());
}

// A thrown bottle's circle lands with a burst of droplets on the ground where it lands.
TEST_F(Feel, AWaterCircleSplashesWhereItLands) {
    GameObject& circle = engine->Instantiate(MakeWaterCircleTemplate(tuning.waterBottle));
    const int before = Bursts(Feedback::Splash);
    circle.GetComponent<WaterCircle>()->EnableWaterCircle({4, 3, -2});
    // No frame runs in between, so the splash has to play within EnableWaterCircle() itself.
    EXPECT_EQ(Bursts(Feedback::Splash), before + 1);
    const Vector3 at = FeedbackEffects::I->Burst(Feedback::Splash)->transform().Position();
    EXPECT_NEAR(at.x, 4, 1e-4f);
    EXPECT_NEAR(at.z, -2, 1e-4f);
    EXPECT_LT(at.y, 1.f) << "on the ground, not where the bottle flew";
}

TEST_F(Feel, TheStateDumpCountsEveryPlayOfEachClipPastTheJournalsLimit) {
    player->EnableSickleParticle();
    // Switching the particles off in between makes the next call a second swing, which gives the 2
    // expected below.
    player->DisableSickleParticle();
    player->EnableSickleParticle();
    // More plays than the journal can hold, so the right total cannot come from counting journal
    // entries.
    const int many = static_cast<int>(HeadlessAudioDevice::MaxJournal) + 500;
    for (int i = 0; i < many; ++i) {
        SoundManager::I->PlayCollectSound();
        if (i % 100 == 0) StepSeconds(1.f); // earlier plays end and leave the journal
    }
    nlohmann::json sounds = DumpState(*engine)["sounds"];
    EXPECT_EQ(sounds[GameClips::Swing], 2);
    EXPECT_EQ(sounds[GameClips::Collect], many);
    EXPECT_FALSE(sounds.contains(GameClips::LevelUp)) << "a clip never played is not listed";
}
