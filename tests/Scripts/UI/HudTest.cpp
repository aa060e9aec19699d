/*
 * Drives the in-game display through its public operations and the experience event, advances time
 * with StepSeconds, then reads back texts, positions, scales and colours. The sample times are
 * picked to fall in the middle of an animation or after its end, so a changed tween length can
 * move a check onto the wrong phase. Where a delay matters, the test writes ui->hud.tuning before
 * making the change that starts the countdown. Expected rest positions come from the same tuning
 * or from literals set in the test.
 */
#include "Scripts/Core/GameEvents.h"
#include "Scripts/Core/SaveLoadManager.h"
#include "Scripts/Player/PlayerFixture.h"

#include <climits>

using namespace Harvest;
using namespace Platform;

namespace {

class Hud : public PlayerFixture {
protected:
    // Reads x alone as a measure of the bar: 1 is fully grown, shrinkScale.x is the hidden size.
    float HealthScale() const { return ui->hud.healthBarHolder->LocalScale().x; }
    float GoldX() const {
        return ui->hud.counters[Index(Item::Gold)].barHolder->transform().LocalPosition().x;
    }
    // Comes from the fixture's tuning, not from ui->hud.tuning. A test that changes the hide
    // position there has to compare with its own number, as the slide test does with -400.
    float HideX() const { return tuning.ui.hud.holderHidePosition; }
};

struct CounterCase {
    Item item;
    // A pointer to member, so one loop can run five differently named operations; it is called as
    // (manager.*change)(amount).
    void (UIManager::*change)(int);
    // Multiplies a tuned x: 1 keeps it and -1 mirrors it. With a hide position of -400, gold hides
    // at -400 and wheat at 400.
    float side;
};

// Each kind's named display operation, and the side of the screen its counter sits on.
const CounterCase Counters[] = {
    {Item::Gold, &UIManager::ChangeGoldAmount, 1},     {Item::Eggplant, &UIManager::ChangeEggplantAmount, 1},
    {Item::Tomato, &UIManager::ChangeTomatoAmount, 1}, {Item::Wheat, &UIManager::ChangeWheatAmount, -1},
    {Item::Corn, &UIManager::ChangeCornAmount, -1},
};

} // namespace

TEST_F(Hud, AtSceneStartTheBarsAreHiddenAndFilledFromThePlayer) {
    EXPECT_EQ(ui->texts.level->text, "LEVEL 1");
    EXPECT_FLOAT_EQ(HealthScale(), tuning.ui.hud.shrinkScale.x);
    EXPECT_FLOAT_EQ(ui->hud.healthBar->maxValue, stats->maxHealth);
    // Compared with the player's own stats instead of a number, so retuning the starting health
    // does not break the test.
    EXPECT_FLOAT_EQ(ui->hud.healthBar->Value(), stats->currentHealth);
    // A fresh store: level 1 with 0 of 100.
    EXPECT_FLOAT_EQ(ui->hud.expBar->maxValue, 100.f);
    EXPECT_FLOAT_EQ(ui->hud.expBar->Value(), 0.f);
    EXPECT_EQ(ui->hud.levelText->text, "1");
    for (const CounterCase& counter : Counters) {
        SCOPED_TRACE(NameOf(counter.item));
        EXPECT_FLOAT_EQ(ui->hud.counters[Index(counter.item)].barHolder->transform().LocalPosition().x,
                        counter.side * HideX());
    }
}

TEST_F(Hud, EachCounterShowsItsTotalAndSlidesInAndOutOnItsOwnSide) {
    // Shown and hidden positions differ in both sign and size, so a counter that slides to the
    // wrong side cannot match by chance: wheat has to reach -30 and then 400.
    ui->hud.tuning.holderOriginalPosition = 30;
    ui->hud.tuning.holderHidePosition = -400;
    ui->hud.tuning.holderDisappearInterval = 1;
    for (const CounterCase& counter : Counters) {
        SCOPED_TRACE(NameOf(counter.item));
        const HeadsUpDisplay::ResourceCounter& parts = ui->hud.counters[Index(counter.item)];
        Transform& bar = parts.barHolder->transform();
        UIManager& manager = *ui; // through a reference: GCC's UBSan misreads ui->* with a member function
        (manager.*counter.change)(-7);
        // A negative total is printed as given; the display neither clamps it nor treats it as a
        // change to add.
        EXPECT_EQ(parts.text->text, "-7");
        // Long enough for the slide in, well short of the 1 s countdown. The next second brings
        // the total to 1.3 s, which covers the countdown and the slide out.
        StepSeconds(0.3f);
        EXPECT_NEAR(bar.LocalPosition().x, counter.side * 30, 1e-3);
        StepSeconds(1.f);
        EXPECT_NEAR(bar.LocalPosition().x, counter.side * -400, 1e-3);
    }
}

TEST_F(Hud, TwoChangesHalfASecondApartHideOnceTheIntervalAfterTheSecond) {
    ui->hud.tuning.holderDisappearInterval = 2;
    ui->ChangeGoldAmount(1);
    StepSeconds(0.5f);
    ui->ChangeGoldAmount(2);
    // Now 2.4 s after the first change, whose own countdown would have ended at 2.0 s, but 1.9 s
    // after the second. Still being shown proves that the second change replaced the first
    // countdown.
    StepSeconds(1.9f);
    EXPECT_FLOAT_EQ(GoldX(), ui->hud.tuning.holderOriginalPosition);
    // 2.3 s after the second change: the 2 s interval and the slide out are both over.
    StepSeconds(0.4f);
    EXPECT_FLOAT_EQ(GoldX(), HideX());
    // Put back by hand, it stays: the countdown ran out for good.
    ui->hud.counters[Index(Item::Gold)].barHolder->transform().SetLocalPosition(
        {ui->hud.tuning.holderOriginalPosition, 0, 0});
    // Longer than the 2 s interval, so a countdown that repeated would have hidden the bar again
    // by now.
    StepSeconds(3.f);
    EXPECT_FLOAT_EQ(GoldX(), ui->hud.tuning.holderOriginalPosition);
}

TEST_F(Hud, TheSameCountAgainStillPunchesRestartsTheCountdownAndSlidesIn) {
    ui->hud.tuning.holderDisappearInterval = 1;
    ui->ChangeGoldAmount(5);
    StepSeconds(1.5f);
    // Asserted, not just expected: the rest of the test means nothing unless the counter is hidden
    // and its holder is at rest before the same count arrives again.
    ASSERT_FLOAT_EQ(GoldX(), HideX());
    Transform& holder = ui->hud.counters[Index(Item::Gold)].holderTransform->transform();
    ASSERT_FLOAT_EQ(holder.LocalScale().x, 1.f);

    ui->ChangeGoldAmount(5);
    // Sampled near the peak of the punch, about 1.2; the 0.02 tolerance leaves room for the frame
    // not landing exactly on it. By 0.35 s the scale is back at 1.
    StepSeconds(0.15f);
    EXPECT_NEAR(holder.LocalScale().x, 1.2f, 0.02f);
    StepSeconds(0.2f);
    EXPECT_NEAR(holder.LocalScale().x, 1.f, 1e-4);
    EXPECT_FLOAT_EQ(GoldX(), ui->hud.tuning.holderOriginalPosition);
    // 0.85 s after the repeated count, still inside its 1 s interval. The following 0.6 s makes
    // 1.45 s, past the interval and the slide out.
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(GoldX(), ui->hud.tuning.holderOriginalPosition);
    StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(GoldX(), HideX());
}

TEST_F(Hud, AHealthChangeWhileShrinkingGrowsBackAndStaysWhileTheValueTweens) {
    ui->hud.tuning.holderDisappearInterval = 0.5f;
    stats->currentHealth = 80;
    ui->UpdateHealthBar();
    // Fully grown, with 0.05 s of the 0.5 s countdown left. The loop below then steps frame by
    // frame to catch the shrink at its very start.
    StepSeconds(0.45f);
    ASSERT_FLOAT_EQ(HealthScale(), 1.f);
    // Just after the countdown runs out, the shrink has begun.
    for (int frame = 0; frame < 10 && HealthScale() == 1.f; ++frame)
        Step();
    ASSERT_GT(HealthScale(), 0.8f);

    stats->currentHealth = 50;
    ui->UpdateHealthBar();
    // Mid-tween: the value is on its way from 80 to 50. The scale is back at 1 by 0.22 s, and the
    // value arrives by 0.27 s.
    StepSeconds(0.12f);
    EXPECT_GT(ui->hud.healthBar->Value(), 50.f);
    EXPECT_LT(ui->hud.healthBar->Value(), 80.f);
    StepSeconds(0.1f);
    EXPECT_FLOAT_EQ(HealthScale(), 1.f);
    StepSeconds(0.05f);
    EXPECT_FLOAT_EQ(ui->hud.healthBar->Value(), 50.f);
    // The earlier shrink would have run out by now; the bar is still shown.
    StepSeconds(0.1f);
    EXPECT_FLOAT_EQ(HealthScale(), 1.f);
}

TEST_F(Hud, AnIntervalShorterThanTheGrowthLeavesTheHealthBarShownUntilTheNextChange) {
    // At 0.1 s the bar is still growing, and a hide that falls due then does not take effect: a
    // whole second later the scale is still 1.
    ui->hud.tuning.holderDisappearInterval = 0.1f;
    ui->UpdateHealthBar();
    StepSeconds(1.f);
    EXPECT_FLOAT_EQ(HealthScale(), 1.f);
    // This time the bar starts at full size, so the same 0.1 s interval does lead to a shrink,
    // finished within 0.4 s.
    ui->UpdateHealthBar();
    StepSeconds(0.4f);
    EXPECT_FLOAT_EQ(HealthScale(), tuning.ui.hud.shrinkScale.x);
}

TEST_F(Hud, AGainAtTheShownLevelMovesAndFlashesTheBarButLeavesTheLevelAlone) {
    // The arguments are the experience, the maximum and the level as text. At 0.1 s the bar is
    // between 0 and 60, at 0.26 s it has arrived, and by 0.56 s the flash has returned to the
    // original colour.
    GameEvents::OnExpGained.Raise(60.f, 100.f, std::string("1"));
    StepSeconds(0.1f);
    EXPECT_GT(ui->hud.expBar->Value(), 0.f);
    EXPECT_LT(ui->hud.expBar->Value(), 60.f);
    // The level text must not fade when the reported level equals the shown one.
    EXPECT_FLOAT_EQ(ui->hud.levelText->GetColor().a, 1.f);
    StepSeconds(0.16f);
    EXPECT_FLOAT_EQ(ui->hud.expBar->Value(), 60.f);
    StepSeconds(0.3f);
    EXPECT_EQ(ui->hud.levelText->text, "1");
    EXPECT_FLOAT_EQ(ui->hud.levelText->GetColor().a, 1.f);
    Color fill = ui->hud.fillImage->GetColor();
    EXPECT_NEAR(fill.r, ui->hud.tuning.originalBarColor.r, 1e-4);
    EXPECT_NEAR(fill.g, ui->hud.tuning.originalBarColor.g, 1e-4);
    EXPECT_NEAR(fill.b, ui->hud.tuning.originalBarColor.b, 1e-4);
}

TEST_F(Hud, ALevelUpRaisesTheMaximumAtOnceAndSwapsTheLevelBehindAFade) {
    // Fills the bar to 90 first, so that the level-up's 20 lies below it and the downward run can
    // be seen.
    GameEvents::OnExpGained.Raise(90.f, 100.f, std::string("1"));
    StepSeconds(0.3f);
    GameEvents::OnExpGained.Raise(20.f, 200.f, std::string("2"));
    EXPECT_FLOAT_EQ(ui->hud.expBar->maxValue, 200.f);
    // Caught during the fade out: the old text is still there, with its alpha already below 1. At
    // 0.35 s the new text is fully visible.
    StepSeconds(0.1f);
    EXPECT_EQ(ui->hud.levelText->text, "1");
    EXPECT_LT(ui->hud.levelText->GetColor().a, 1.f);
    EXPECT_GT(ui->hud.expBar->Value(), 20.f); // runs down from the old value
    StepSeconds(0.25f);
    EXPECT_EQ(ui->hud.levelText->text, "2");
    EXPECT_FLOAT_EQ(ui->hud.levelText->GetColor().a, 1.f);
    EXPECT_FLOAT_EQ(ui->hud.expBar->Value(), 20.f);
}

TEST_F(Hud, TheExperienceMaximumIsOnlyEverRaised) {
    struct Case {
        float shown, reported, expected;
    };
    // Lower, higher and equal reports: 150 leaves 200 alone, 250 raises it, and 200 changes
    // nothing. The shown maximum is set by hand each time, so no case depends on the one before.
    for (Case c : {Case{200, 150, 200}, Case{200, 250, 250}, Case{200, 200, 200}}) {
        SCOPED_TRACE(c.reported);
        ui->hud.expBar->maxValue = c.shown;
        GameEvents::OnExpGained.Raise(10.f, c.reported, std::string("1"));
        EXPECT_FLOAT_EQ(ui->hud.expBar->maxValue, c.expected);
    }
}

TEST_F(Hud, HapticsIconsKeepTheirColourAndShowTheSwitch) {
    ASSERT_FALSE(ui->images.vibrations.empty());
    std::vector<Color> before;
    for (auto& icon : ui->images.vibrations)
        before.push_back(icon->GetColor());
    // Off dims the icons to alpha 0.1 and on restores 1. Red, green and blue are compared with the
    // values taken before either switch, so a drift over both would show.
    for (auto [on, alpha] : {std::pair{false, 0.1f}, std::pair{true, 1.f}}) {
        SCOPED_TRACE(on);
        SaveLoadManager::SetVibrationStatus(on);
        for (std::size_t i = 0; i < before.size(); ++i) {
            Color now = ui->images.vibrations[i]->GetColor();
            EXPECT_FLOAT_EQ(now.a, alpha);
            EXPECT_FLOAT_EQ(now.r, before[i].r);
            EXPECT_FLOAT_EQ(now.g, before[i].g);
            EXPECT_FLOAT_EQ(now.b, before[i].b);
        }
    }
}

TEST_F(Hud, TheLevelLabelReadsOneAboveTheStoredCounter) {
    // INT_MAX is the edge: adding one in int would overflow, so the label has to be computed in a
    // wider type to read 2147483648.
    for (auto [stored, label] :
         {std::pair{0, "LEVEL 1"}, std::pair{4, "LEVEL 5"}, std::pair{INT_MAX, "LEVEL 2147483648"}}) {
        Store().SetInt(SaveLoadManager::KEY_LEVEL, stored);
        ui->UpdateTexts();
        EXPECT_EQ(ui->texts.level->text, label);
    }
}

TEST_F(Hud, ADisabledDisplayNoLongerHearsExperienceGains) {
    ui->gameObject().SetActive(false);
    // Were the display still subscribed, this would raise the maximum to 500 and swap the level to
    // 4; the half second gives both time to show.
    GameEvents::OnExpGained.Raise(30.f, 500.f, std::string("4"));
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(ui->hud.expBar->maxValue, 100.f);
    EXPECT_EQ(ui->hud.levelText->text, "1");
}
