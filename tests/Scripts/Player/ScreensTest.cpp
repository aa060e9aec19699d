/*
 * Checks the screens' timing and touch rules, the joystick highlights, the faces and the haptics
 * icons on the real panels. A panel switch blocks touches at once, fades the old panel out and
 * then the new one in, and a press guard keeps a fresh panel from taking touches too early. The
 * tests step to fractions of the fade time and the guard read from the screens' own settings, so
 * they follow the tuning.
 */
#include "Platform/UI/RectTransform.h"
#include "PlayerFixture.h"
#include "Scripts/Core/GameEvents.h"
#include "Scripts/Game/LevelSystem/Base/ToolLevelHandler.h"
#include "Scripts/Helpers/UI/CanvasFixer.h"

using namespace Harvest;
using namespace Platform;

namespace {

class Screens : public PlayerFixture {
public:
    // Public because the tests are derived classes and take its address as &Screens::CountPick,
    // which C++ refuses for a protected member.
    void CountPick(int) { ++picks; }

protected:
    // Read anew on each call, so a test that changes the fade time sees the change.
    float fade() const { return ui->screens.uiFadeOutTime; }
    int picks = 0;
};

// A panel needs both flags: one lets its controls react, the other lets it catch the touch.
bool TakesTouches(const CanvasGroup& panel) {
    return panel.interactable && panel.blocksRaycasts;
}

} // namespace

TEST_F(Screens, TheFirstSwitchFadesTheMainMenuInAndOnlyThenTakesTouches) {
    // Its one fade is shorter than the press guard: fully shown, it still waits for the guard.
    ASSERT_LT(fade() + 0.02f, ui->screens.pressGuard);
    // Called without StartGame, so the very first switch can be watched from its beginning.
    input->Initialize();
    CanvasGroup& menu = *ui->panels.mainMenu;
    EXPECT_TRUE(ui->images.tapToStart->gameObject().ActiveSelf());
    StepSeconds(fade() * 0.5f);
    EXPECT_GT(menu.Alpha(), 0.f);
    EXPECT_LT(menu.Alpha(), 1.f);
    EXPECT_FALSE(TakesTouches(menu));
    StepSeconds(fade() * 0.5f + 0.02f);
    EXPECT_FLOAT_EQ(menu.Alpha(), 1.f);
    EXPECT_FALSE(TakesTouches(menu));
    // The waits add up to the guard plus 0.02 s, just after touches are let through.
    StepSeconds(ui->screens.pressGuard - fade());
    EXPECT_TRUE(TakesTouches(menu));
    EXPECT_EQ(ui->ActivePanelName(), "MainMenu");
}

TEST_F(Screens, ATapInAScreensFirstMomentsIsNoTapAndADragOntoItPicksNothing) {
    StartGame();
    ui->screens.uiFadeOutTime = 0; // the guard alone keeps the taps off
    GameEvents::OnGoldGained.Subscribe(this, &Screens::CountPick);
    ToolLevelHandler& tools = *ToolLevelHandler::I;
    const Button& offer = *tools.sickleUpgradeButton;
    Vector3 corners[4];
    RectTransform::Of(offer.gameObject()).GetWorldCorners(corners);
    // Corners 0 and 2 lie diagonally opposite, so their midpoint is the centre of the button.
    const Vector2 onOffer{(corners[0] + corners[2]) * 0.5f};

    // A drag under way when the screen opens, ending on an offer.
    Pointer().Press({270, 200});
    Step();
    tools.OpenUpgradeCanvas();
    // Waits out the guard, so that it cannot be what stops the pick: the press began before the
    // screen opened.
    StepSeconds(ui->screens.pressGuard + 0.1f);
    Pointer().MoveTo(onOffer);
    Step();
    Pointer().Release();
    Step();
    EXPECT_TRUE(tools.IsOpen());

    // A tap in the first moments of the next opening, then one after them.
    tools.CloseUpgradeCanvas();
    picks = 0;
    // Grants exactly the experience missing for the next level, and the level-up opens the upgrade
    // screen.
    GameEvents::OnEntityKilled.Raise(player->Leveling()->ExpToNextLevel());
    ASSERT_TRUE(tools.IsOpen());
    // Two frames after the opening the guard still holds, so the first tap leaves the screen open.
    Step(2);
    Pointer().Tap(onOffer);
    Step();
    EXPECT_TRUE(tools.IsOpen());
    StepSeconds(ui->screens.pressGuard);
    Pointer().Tap(onOffer);
    Step();
    EXPECT_FALSE(tools.IsOpen());
    // The accepted tap raises OnGoldGained once; the tap inside the guard and the drag added
    // nothing.
    EXPECT_EQ(picks, 1);
    GameEvents::OnGoldGained.Unsubscribe(this, &Screens::CountPick);
}

TEST_F(Screens, ASwitchStopsTouchesAtOnceAndShowsTheNewPanelAfterTwoFades) {
    StartGame();
    CanvasGroup& inGame = *ui->panels.inGame;
    CanvasGroup& success = *ui->panels.success;
    ASSERT_TRUE(TakesTouches(inGame));
    GameManager::OnLevelCompleted();
    // No frame has passed since the switch was requested, so the old panel cannot take a stray tap
    // while it fades.
    EXPECT_FALSE(TakesTouches(inGame));
    EXPECT_TRUE(ui->buttons.nextLevel->gameObject().ActiveSelf());
    // After one fade the old panel is gone and the new one is yet to come, so neither takes
    // touches.
    StepSeconds(fade() + 0.02f);
    EXPECT_FLOAT_EQ(inGame.Alpha(), 0.f);
    EXPECT_FALSE(TakesTouches(success));
    StepSeconds(fade());
    EXPECT_FLOAT_EQ(success.Alpha(), 1.f);
    EXPECT_TRUE(TakesTouches(success));
}

TEST_F(Screens, RequestingTheActivePanelAgainFadesItOutAndIn) {
    StartGame();
    CanvasGroup& inGame = *ui->panels.inGame;
    // The in-game panel is already showing, so this requests the active one again.
    ui->OnGameStarted();
    EXPECT_FALSE(TakesTouches(inGame));
    // Stops just short of the end of the fade out, where the panel is nearly invisible.
    StepSeconds(fade() - 0.05f);
    EXPECT_LT(inGame.Alpha(), 0.2f);
    StepSeconds(fade() + 0.1f);
    EXPECT_FLOAT_EQ(inGame.Alpha(), 1.f);
    EXPECT_TRUE(TakesTouches(inGame));
}

TEST_F(Screens, TheStartControlStartsTheGameByAClick) {
    input->Initialize();
    StepSeconds(fade() + 0.05f);
    Pointer().Tap({270, 480});
    Step();
    EXPECT_TRUE(GameManager::IsGameRunning());
    EXPECT_TRUE(input->IsInputOn());
}

TEST_F(Screens, JoystickHighlightsShowOneAndIgnoreAnOutOfRangeArea) {
    auto& lights = ui->images.joystickHighlights;
    ASSERT_EQ(lights.size(), 4u);
    // Writes the highlights as a row of digits, 1 for a lit one and 0 for one that is dark or
    // missing.
    auto shown = [&] {
        std::string s;
        for (auto& light : lights)
            s += light && light->gameObject().ActiveSelf() ? '1' : '0';
        return s;
    };
    ui->ShowJoystickHighlights(2);
    EXPECT_EQ(shown(), "0010");
    // The valid areas are 0 to 3. A number past either end lights none and also puts out the one
    // lit before.
    ui->ShowJoystickHighlights(5);
    EXPECT_EQ(shown(), "0000");
    ui->ShowJoystickHighlights(-1);
    EXPECT_EQ(shown(), "0000");
    for (auto& light : lights)
        light->gameObject().SetActive(true);
    // Keeps hold of the highlight whose slot is emptied. It stays lit because the list no longer
    // leads to it, while those on both sides of the gap are still reached.
    Ref<Image> second = lights[1];
    lights[1] = nullptr;
    ui->HideJoystickHighlights();
    EXPECT_FALSE(lights[0]->gameObject().ActiveSelf());
    EXPECT_TRUE(second->gameObject().ActiveSelf());
    EXPECT_TRUE(lights[3]->gameObject().ActiveSelf());
}

TEST_F(Screens, TheAngryFaceEndsAtTheHappyFacesRestingScaleAfterOneTurn) {
    StartGame();
    Vector3 rest = ui->images.happyFace->transform().LocalScale();
    // A scale the animation has to overwrite, so that the resting size at the end is its own
    // doing.
    ui->images.angryFace->transform().SetLocalScale({3, 3, 3});
    GameManager::OnLevelFailed();
    Step();
    EXPECT_LT(ui->images.angryFace->transform().LocalScale().x, rest.x * 2.01f);
    StepSeconds(0.6f);
    Transform& face = ui->images.angryFace->transform();
    EXPECT_NEAR(glm::distance(face.LocalScale(), rest), 0, 1e-4);
    // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1 after
    // a full turn.
    EXPECT_NEAR(std::abs(Math::Dot(face.LocalRotation(), Math::Identity())), 1.f, 1e-4);
}

TEST_F(Screens, TheHapticsControlFlipsTheSwitchAndDimsItsIcons) {
    StartGame();
    // Vibration is on at the start, so the first call dims the icons and the second restores them.
    ui->ChangeHapticStatus();
    for (auto& icon : ui->images.vibrations)
        EXPECT_FLOAT_EQ(icon->GetColor().a, 0.1f);
    ui->ChangeHapticStatus();
    for (auto& icon : ui->images.vibrations)
        EXPECT_FLOAT_EQ(icon->GetColor().a, 1.f);
}

TEST(CanvasFitting, AspectRatiosPickTheMatchAndTheFieldOfView) {
    struct Case {
        float width, height, match, fovBonus;
    };
    // Width over height gives about 0.46, 0.56 and 0.75: a tall phone, a 9:16 phone and a 3:4
    // tablet. The tallest alone gets a wider field of view.
    for (Case c : {Case{1080, 2340, 0.f, 8.f}, Case{1080, 1920, 0.5f, 0.f}, Case{1536, 2048, 1.f, 0.f}}) {
        float aspect = c.width / c.height;
        EXPECT_FLOAT_EQ(CanvasFixer::MatchFor(aspect), c.match) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(CanvasFixer::FieldOfViewBonusFor(aspect), c.fovBonus);
    }
}
