/*
 * Checks how the screens fade, when they accept touches, and what their icons, highlights and
 * controls show. A switch blocks touches at once, fades the old panel out and the new one in, and
 * only then opens the new panel to touches. Tests therefore step by parts of the fade time and
 * look just before or after a change is due.
 */
#include "PlayerFixture.h"
#include "Scripts/Core/GameEvents.h"
#include "Scripts/Helpers/UI/CanvasFixer.h"

using namespace Harvest;
using namespace Platform;

namespace {

class Screens : public PlayerFixture {
protected:
    float fade() const { return ui->uiFadeOutTime; }
};

// Both flags are needed, so a false result means that at least one of them is off.
bool TakesTouches(const CanvasGroup& panel) {
    return panel.interactable && panel.blocksRaycasts;
}

} // namespace

TEST_F(Screens, TheFirstSwitchFadesTheMainMenuInAndOnlyThenTakesTouches) {
    input->Initialize();
    CanvasGroup& menu = *ui->panels.mainMenu;
    EXPECT_TRUE(ui->images.tapToStart->gameObject().ActiveSelf());
    // Halfway through the fade the panel is partly visible but must still refuse touches.
    StepSeconds(fade() * 0.5f);
    EXPECT_GT(menu.Alpha(), 0.f);
    EXPECT_LT(menu.Alpha(), 1.f);
    EXPECT_FALSE(TakesTouches(menu));
    StepSeconds(fade() * 0.5f + 0.02f);
    EXPECT_FLOAT_EQ(menu.Alpha(), 1.f);
    EXPECT_TRUE(TakesTouches(menu));
    EXPECT_EQ(ui->ActivePanelName(), "MainMenu");
}

TEST_F(Screens, ASwitchStopsTouchesAtOnceAndShowsTheNewPanelAfterTwoFades) {
    StartGame();
    CanvasGroup& inGame = *ui->panels.inGame;
    CanvasGroup& success = *ui->panels.success;
    ASSERT_TRUE(TakesTouches(inGame));
    GameManager::OnLevelCompleted();
    EXPECT_FALSE(TakesTouches(inGame));
    EXPECT_TRUE(ui->buttons.nextLevel->gameObject().ActiveSelf());
    // The first fade only removes the old panel; the new one needs a second fade before it can be
    // used.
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
    ui->OnGameStarted();
    EXPECT_FALSE(TakesTouches(inGame));
    // Stops 0.05 s before the panel is fully faded out, hence a low alpha instead of zero. The
    // next wait ends 0.05 s after the fade back in.
    StepSeconds(fade() - 0.05f);
    EXPECT_LT(inGame.Alpha(), 0.2f);
    StepSeconds(fade() + 0.1f);
    EXPECT_FLOAT_EQ(inGame.Alpha(), 1.f);
    EXPECT_TRUE(TakesTouches(inGame));
}

TEST_F(Screens, TheStartControlStartsTheGameByAClick) {
    input->Initialize();
    // A tap during the fade would be lost, because the menu takes touches only at its end.
    StepSeconds(fade() + 0.05f);
    Pointer().Tap({270, 480});
    Step();
    EXPECT_TRUE(GameManager::IsGameRunning());
    EXPECT_TRUE(input->IsInputOn());
}

TEST_F(Screens, JoystickHighlightsShowOneAndIgnoreAnOutOfRangeArea) {
    auto& lights = ui->images.joystickHighlights;
    ASSERT_EQ(lights.size(), 4u);
    // Writes the row as digits, first highlight on the left, so index 2 alone gives 0010. An empty
    // entry reads as 0.
    auto shown = [&] {
        std::string s;
        for (auto& light : lights)
            s += light && light->gameObject().ActiveSelf() ? '1' : '0';
        return s;
    };
    ui->ShowJoystickHighlights(2);
    EXPECT_EQ(shown(), "0010");
    ui->ShowJoystickHighlights(5);
    EXPECT_EQ(shown(), "0000");
    ui->ShowJoystickHighlights(-1);
    EXPECT_EQ(shown(), "0000");
    for (auto& light : lights)
        light->gameObject().SetActive(true);
    // Keeps hold of the image after its slot is emptied, so its state can still be checked.
    Ref<Image> second = lights[1];
    lights[1] = nullptr;
    // Hiding works along the list and ends at the first empty slot: 0 goes dark, while 3, behind
    // the gap, stays lit.
    ui->HideJoystickHighlights();
    EXPECT_FALSE(lights[0]->gameObject().ActiveSelf());
    EXPECT_TRUE(second->gameObject().ActiveSelf());
    EXPECT_TRUE(lights[3]->gameObject().ActiveSelf());
}

TEST_F(Screens, TheAngryFaceEndsAtTheHappyFacesRestingScaleAfterOneTurn) {
    StartGame();
    Vector3 rest = ui->images.happyFace->transform().LocalScale();
    // A scale unlike the happy face's, so the end value cannot be one the angry face simply kept.
    ui->images.angryFace->transform().SetLocalScale({3, 3, 3});
    GameManager::OnLevelFailed();
    Step();
    // One frame in, the face is already at or below about twice the resting scale, so the
    // animation does not begin from the 3 set above.
    EXPECT_LT(ui->images.angryFace->transform().LocalScale().x, rest.x * 2.01f);
    StepSeconds(0.6f);
    Transform& face = ui->images.angryFace->transform();
    EXPECT_NEAR(glm::distance(face.LocalScale(), rest), 0, 1e-4);
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped.
    EXPECT_NEAR(std::abs(Math::Dot(face.LocalRotation(), Math::Identity())), 1.f, 1e-4);
}

TEST_F(Screens, TheHapticsControlFlipsTheSwitchAndDimsItsIcons) {
    StartGame();
    ui->ChangeHapticStatus();
    for (auto& icon : ui->images.vibrations)
        EXPECT_FLOAT_EQ(icon->GetColor().a, 0.1f);
    // The second flip also puts the switch back to where the test found it.
    ui->ChangeHapticStatus();
    for (auto& icon : ui->images.vibrations)
        EXPECT_FLOAT_EQ(icon->GetColor().a, 1.f);
}

TEST(CanvasFitting, AspectRatiosPickTheMatchAndTheFieldOfView) {
    struct Case {
        float width, height, match, fovBonus;
    };
    // The widths over heights are about 0.46, 0.56 and 0.75: the tallest screen matches 0 and
    // widens the view by 8, the middle one matches 0.5, and the widest matches 1.
    for (Case c : {Case{1080, 2340, 0.f, 8.f}, Case{1080, 1920, 0.5f, 0.f}, Case{1536, 2048, 1.f, 0.f}}) {
        float aspect = c.width / c.height;
        EXPECT_FLOAT_EQ(CanvasFixer::MatchFor(aspect), c.match) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(CanvasFixer::FieldOfViewBonusFor(aspect), c.fovBonus);
    }
}
