/*
 * Places a tagged trigger box in a running game and walks the player onto it, so that the gold
 * upgrade panel opens through play and not by a direct call. The first test closes the panel with
 * a tap and follows pause, input, camera and panel state until the ring opens it again. The second
 * closes a panel that was never open.
 */
#include "Platform/Physics/BoxCollider.h"
#include "Scripts/Core/GameEvents.h"
#include "Scripts/Core/PauseTracker.h"
#include "Scripts/Player/PlayerFixture.h"

using namespace Harvest;
using namespace Platform;

namespace {

class GoldUpgradeClose : public PlayerFixture {
protected:
    GoldUpgradeClose() {
        GameObject& ring = engine->CreateObject("Upgrade Point");
        ring.SetTag("UpgradePoint");
        ring.transform().SetPosition(RingAt);
        auto& box = ring.AddComponent<BoxCollider>();
        box.SetIsTrigger(true);
        box.SetSize({4, 2, 4});
        box.SetCenter({0, 1, 0});
        StartGame();
    }
    void StandOnTheRing() {
        playerObject->transform().SetPosition(RingAt);
        // The extra 0.1 s carries the stay past the time the player must stand there before the
        // ring acts.
        StepSeconds(player->tuning.needTimeForMakeAction + 0.1f);
    }
    void Leave() {
        playerObject->transform().SetPosition({0, 0, 30});
        Step(3);
    }
    void TapTheCloseControl() {
        Vector3 corners[4];
        RectTransform::Of(ui->buttons.closeGoldUpgrade->gameObject()).GetWorldCorners(corners);
        // Corners 0 and 2 are diagonally opposite, so their average is the control's centre.
        Pointer().Tap(Vector2{(corners[0] + corners[2]) * 0.5f});
        Step();
    }
    void WaitForTheFades() { StepSeconds(2 * ui->screens.uiFadeOutTime + 0.05f); }

    static constexpr Vector3 RingAt{-20, 0, 0};
};

} // namespace

TEST_F(GoldUpgradeClose, TappingCloseResumesPlayAndTheRingOpensThePanelAgainAfterLeaving) {
    StandOnTheRing();
    ASSERT_EQ(ui->ActivePanelName(), "GoldUpgrade");
    ASSERT_TRUE(PauseTracker::IsPaused());
    WaitForTheFades();
    ASSERT_TRUE(ui->buttons.closeGoldUpgrade->IsInteractable());

    TapTheCloseControl();
    // Play resumes on the frame of the tap, while the panel name is checked only after the fades.
    EXPECT_FALSE(PauseTracker::IsPaused());
    EXPECT_TRUE(input->IsInputOn());
    EXPECT_FALSE(camera->ShouldApplyPausedFollow);
    WaitForTheFades();
    EXPECT_EQ(ui->ActivePanelName(), "InGame");
    EXPECT_TRUE(ui->panels.inGame->interactable);

    StepSeconds(2.f); // staying on the ring does not reopen it
    EXPECT_EQ(ui->ActivePanelName(), "InGame");
    Leave();
    StandOnTheRing();
    EXPECT_EQ(ui->ActivePanelName(), "GoldUpgrade");
    EXPECT_TRUE(PauseTracker::IsPaused());
}

TEST_F(GoldUpgradeClose, ACloseWhileThePanelIsShutResumesNothing) {
    GameEvents::OnGamePaused.Raise(); // as a death does
    ui->CloseGoldUpgradeCanvas();
    // The pause came from elsewhere, so this close must not lift it.
    EXPECT_TRUE(PauseTracker::IsPaused());
    EXPECT_EQ(ui->ActivePanelName(), "InGame");
    GameEvents::OnGameResume.Raise();
}
