/*
 * Drives the pause screen through navigation commands, taps and drags, and checks what it does to
 * the pause, the input, the focus, the sound and the stored settings. Most tests start the game,
 * open the screen with one command, wait for the panel to fade, then walk the focus to a control
 * by name and confirm it. Window and quality controls show only when Screen has a handler for
 * them, so those tests install one first and run the menu's Start again. Those handlers are
 * reached through static calls and outlive a test body, so the fixture takes them out at the end.
 */
#include "Platform/Render/Screen.h"
#include "PlayerFixture.h"
#include "Scripts/Core/GameEvents.h"
#include "Scripts/Core/PauseMenu.h"
#include "Scripts/Core/PauseTracker.h"
#include "Scripts/Core/SaveLoadManager.h"
#include "Scripts/Core/ScreenFocus.h"

#include <optional>
#include <vector>

using namespace Harvest;
using namespace Platform;

namespace {

// Taking the command as a pointer to member lets tests pass it as a value, loop over several, and
// set just that one flag in an otherwise default state.
NavigationState Command(bool NavigationState::*command) {
    NavigationState state;
    state.*command = true;
    return state;
}

class PauseScreen : public PlayerFixture {
protected:
    PauseScreen() { focus = ui->gameObject().engine().FindObjectOfType<ScreenFocus>(); }
    // The handlers that tests install hold references to locals of the test body, so they must be
    // gone before a later call to Screen could reach them.
    ~PauseScreen() override {
        Screen::SetFullscreenHandler(nullptr, false);
        Screen::SetQualityHandler(nullptr);
    }

    /// One frame that sees the command, then the panel fades.
    void Press(bool NavigationState::*command, float settle = 0.f) {
        Pointer().Navigate(Command(command));
        Step();
        if (settle > 0) StepSeconds(settle);
    }
    // Leaves time for two fades one after the other, such as one panel out and the next in, with
    // 0.1 s to spare.
    void Settle() { StepSeconds(2 * tuning.ui.fadeTime + 0.1f); }
    /// The name of the focused control, or "" while no focus shows.
    std::string FocusedName() const {
        // A scene without a ScreenFocus reads the same as one whose focus is hidden.
        Button* focused = focus ? focus->Focused() : nullptr;
        return focused ? focused->gameObject().Name() : "";
    }
    /// Moves the focus down until it reaches `name`; false when it went round without finding it.
    bool FocusOn(const std::string& name) {
        // While no focus shows, the first press only reveals it where it is, so that press is
        // spent before the search begins.
        if (FocusedName().empty()) Press(&NavigationState::down);
        // The limit of twelve presses turns a control that is hidden or renamed into a false
        // result instead of an endless loop.
        for (int i = 0; i < 12 && FocusedName() != name; ++i)
            Press(&NavigationState::down);
        return FocusedName() == name;
    }

    ScreenFocus* focus = nullptr;
};

} // namespace

TEST_F(PauseScreen, EscapeAndStartPauseAndResumePlayAsTheOtherScreensDo) {
    StartGame();
    Press(&NavigationState::down);
    Press(&NavigationState::confirm);
    EXPECT_EQ(FocusedName(), "") << "in play the keys steer: no focus over the heads-up display";
    EXPECT_FALSE(PauseTracker::IsPaused());
    // Each command has to close what it opened, and the round ends in the state the next one
    // starts from, which the ASSERT at its top confirms. Pause and input switch within the frame
    // of the press, while the panel name is read only after the fades.
    for (auto command : {&NavigationState::back, &NavigationState::pause}) {
        ASSERT_TRUE(input->IsInputOn());
        Press(command);
        EXPECT_TRUE(PauseTracker::IsPaused());
        EXPECT_FALSE(input->IsInputOn());
        Settle();
        EXPECT_EQ(ui->ActivePanelName(), "Pause");
        EXPECT_TRUE(ui->panels.pause->interactable);
        Press(command);
        EXPECT_FALSE(PauseTracker::IsPaused());
        EXPECT_TRUE(input->IsInputOn());
        Settle();
        EXPECT_EQ(ui->ActivePanelName(), "InGame");
    }
}

TEST_F(PauseScreen, TheHudButtonOpensItAndNothingOpensItOverAnotherScreenOrPause) {
    input->Initialize();
    StepSeconds(1.f);
    Press(&NavigationState::pause);
    EXPECT_EQ(ui->ActivePanelName(), "MainMenu") << "nothing to pause before play";
    GameManager::OnStartGame();
    Settle();
    // This pause is not the screen's own, so back must neither open the menu over it nor end it.
    // The resume below lifts it again before the button is tried.
    GameEvents::OnGamePaused.Raise(); // the player is respawning
    Press(&NavigationState::back);
    EXPECT_EQ(ui->ActivePanelName(), "InGame");
    GameEvents::OnGameResume.Raise();

    // The button is looked up by its object name under the in-game panel, so that name is part of
    // what this test relies on.
    auto* pauseButton = ui->panels.inGame->transform().Find("Pause");
    ASSERT_NE(pauseButton, nullptr);
    pauseButton->gameObject().GetComponent<Button>()->Click();
    Settle();
    EXPECT_EQ(ui->ActivePanelName(), "Pause");
    EXPECT_TRUE(PauseTracker::IsPaused());
}

TEST_F(PauseScreen, ArrowsMoveAVisibleFocusAndEnterPressesIt) {
    StartGame();
    Press(&NavigationState::back, 2 * tuning.ui.fadeTime + 0.1f);
    EXPECT_EQ(FocusedName(), "") << "no frame before the first key press";
    Press(&NavigationState::down);
    EXPECT_EQ(FocusedName(), "Resume") << "the first press shows the focus where it is";
    Press(&NavigationState::down);
    EXPECT_EQ(FocusedName(), "Volume");
    // From Volume the first press returns to Resume and the second wraps to the last control that
    // shows. That is Start Afresh here, since fullscreen and quit are hidden.
    Press(&NavigationState::up);
    Press(&NavigationState::up);
    EXPECT_EQ(FocusedName(), "Start Afresh") << "the focus wraps round, past the window's controls";
    EXPECT_FALSE(PauseMenu::I->fullscreenButton->ActiveSelf()) << "no window headless";
    EXPECT_FALSE(PauseMenu::I->quitButton->ActiveSelf());
    // One more press down wraps from the last control back to Resume, which the confirm then
    // triggers.
    Press(&NavigationState::down);
    Press(&NavigationState::confirm);
    EXPECT_FALSE(PauseTracker::IsPaused()) << "Enter on RESUME resumes";
    Pointer().Tap({10, 10});
    Step();
    EXPECT_EQ(FocusedName(), "") << "a finger hides the frame";
}

TEST_F(PauseScreen, VolumeMuteAndHapticsAreStoredAndApplied) {
    SaveLoadManager::SetMasterVolume(0.5f);
    StartGame();
    Press(&NavigationState::back, 2 * tuning.ui.fadeTime + 0.1f);
    ASSERT_TRUE(FocusOn("Volume"));
    // Each press to the right adds 0.1, so two of them take 0.5 to 0.7.
    Press(&NavigationState::right);
    Press(&NavigationState::right);
    EXPECT_FLOAT_EQ(SaveLoadManager::GetMasterVolume(), 0.7f);
    EXPECT_FLOAT_EQ(Audio().MasterVolume(), 0.7f);
    EXPECT_EQ(FocusedName(), "Volume") << "left and right change the value, not the focus";
    // Seven steps of 0.1 already bring 0.7 to zero; the other five check that the volume stops
    // there and does not go negative.
    for (int i = 0; i < 12; ++i)
        Press(&NavigationState::left);
    EXPECT_FLOAT_EQ(SaveLoadManager::GetMasterVolume(), 0.f);

    PauseMenu& menu = *PauseMenu::I;
    // The volume is raised from zero first, so that the silence measured below can come only from
    // the mute, and the stored 0.8 can be seen to survive it.
    menu.SetVolume(0.8f);
    Press(&NavigationState::down);
    ASSERT_EQ(FocusedName(), "Mute");
    Press(&NavigationState::confirm);
    EXPECT_TRUE(SaveLoadManager::IsMuted());
    EXPECT_FLOAT_EQ(Audio().MasterVolume(), 0.f);
    EXPECT_EQ(menu.muteLabel->text, tuning.ui.pause.texts.soundOff);
    EXPECT_FLOAT_EQ(SaveLoadManager::GetMasterVolume(), 0.8f)
        << "the volume waits for the sound to come back";
    Press(&NavigationState::right); // a toggle: right moves the focus on
    EXPECT_EQ(FocusedName(), "Haptics");
    Press(&NavigationState::confirm);
    EXPECT_FALSE(SaveLoadManager::HasVibration());
    EXPECT_EQ(menu.hapticsLabel->text, tuning.ui.pause.texts.hapticsOff);
    // With haptics off, the first vibration image is drawn at an opacity of 0.1.
    EXPECT_FLOAT_EQ(ui->images.vibrations[0]->GetColor().a, 0.1f);

    // Nothing here calls Save, so the empty list of pending changes has to come from closing the
    // screen.
    Press(&NavigationState::back);
    EXPECT_TRUE(Store().HasKey("muted"));
    EXPECT_FALSE(Store().HasPendingChanges()) << "closing the screen saves the settings";
}

TEST_F(PauseScreen, DraggingOnTheVolumeBarSetsTheVolume) {
    StartGame();
    Press(&NavigationState::back, 2 * tuning.ui.fadeTime + 0.1f);
    // Corners 0 and 1 are the ends of the left edge and corner 2 lies on the right one. The mean
    // of the first two heights is thus the bar's middle line, and a quarter of the way from corner
    // 0 to corner 2 must read as a volume of 0.25.
    Vector3 corners[4];
    RectTransform::Of(PauseMenu::I->volumeBar->gameObject()).GetWorldCorners(corners);
    float y = (corners[0].y + corners[1].y) * 0.5f;
    Pointer().Press({corners[0].x + (corners[2].x - corners[0].x) * 0.25f, y});
    Step();
    EXPECT_NEAR(SaveLoadManager::GetMasterVolume(), 0.25f, 0.01f);
    Pointer().MoveTo({corners[2].x + 100, y});
    Step();
    EXPECT_FLOAT_EQ(SaveLoadManager::GetMasterVolume(), 1.f) << "past the end is the end";
    // The release gets a frame of its own before the pointer moves to the left end. Were the bar
    // still held, that move would set the volume to 0.
    Pointer().Release();
    Step();
    Pointer().MoveTo({corners[0].x, y});
    Step();
    EXPECT_FLOAT_EQ(SaveLoadManager::GetMasterVolume(), 1.f) << "a lifted finger drags nothing";
}

TEST_F(PauseScreen, FullscreenIsSwitchedAndRememberedWhereThereIsAWindow) {
    bool window = false;
    // The handler returns the state the window ended up in; this one grants whatever is asked. It
    // has to be in place before Start, which decides whether the controls show.
    Screen::SetFullscreenHandler([&window](bool on) { return window = on; }, false);
    PauseMenu::I->Start(); // shows the window's controls
    StartGame();
    Press(&NavigationState::back, 2 * tuning.ui.fadeTime + 0.1f);
    ASSERT_TRUE(FocusOn("Fullscreen"));
    Press(&NavigationState::confirm);
    EXPECT_TRUE(window);
    EXPECT_TRUE(SaveLoadManager::GetFullscreen());
    EXPECT_EQ(PauseMenu::I->fullscreenLabel->text, tuning.ui.pause.texts.fullscreenOn);
    // This change does not pass through the menu, yet one frame later both the stored choice and
    // the label must have followed it.
    Screen::SetFullscreen(false); // the window's own switch, F11
    Step();
    EXPECT_FALSE(SaveLoadManager::GetFullscreen());
    EXPECT_EQ(PauseMenu::I->fullscreenLabel->text, tuning.ui.pause.texts.fullscreenOff);
    Press(&NavigationState::down);
    ASSERT_EQ(FocusedName(), "Start Afresh");
    Press(&NavigationState::down);
    ASSERT_EQ(FocusedName(), "Quit");
    Press(&NavigationState::confirm);
    EXPECT_TRUE(engine->QuitRequested());
}

TEST_F(PauseScreen, ARememberedFullscreenAppliesUnlessTheRunChoseItsWindowAtLaunch) {
    // `startsFullscreen` is the window's state when the handler is installed and `expected` its
    // state after the menu has started; `stored` must come through unchanged either way.
    struct Case {
        bool chosenAtLaunch, startsFullscreen, stored, expected;
    };
    // Rows one and three both start windowed with fullscreen stored. Only the first switches to
    // fullscreen, because in the third the launch choice outranks the store.
    const Case cases[] = {
        {false, false, true, true}, // a plain start takes the remembered choice
        {false, true, false, false},
        {true, false, true, false}, // --window
        {true, true, false, true},  // --fullscreen
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "chosen at launch " << c.chosenAtLaunch << ", stored " << c.stored);
        // All cases share one menu object, so each begins with a reset to count as a run of its
        // own.
        PauseMenu::ResetForNewRun();
        SaveLoadManager::SetFullscreen(c.stored);
        bool window = c.startsFullscreen;
        Screen::SetFullscreenHandler([&window](bool on) { return window = on; }, window, c.chosenAtLaunch);
        PauseMenu::I->Start();
        Step();
        EXPECT_EQ(window, c.expected);
        EXPECT_EQ(Screen::IsFullscreen(), c.expected);
        EXPECT_EQ(SaveLoadManager::GetFullscreen(), c.stored) << "the run's own choice is not remembered";
    }
}

TEST_F(PauseScreen, QualityStepsFromAutoDownToLowAndBackAndIsRemembered) {
    EXPECT_FALSE(PauseMenu::I->qualityButton->ActiveInHierarchy()) << "no renderer to choose for";
    std::vector<std::optional<QualityLevel>> asked;
    // Records each level the menu asks for, in order; an empty optional stands for auto.
    Screen::SetQualityHandler([&asked](std::optional<QualityLevel> level) { asked.push_back(level); });
    PauseMenu::I->Start(); // shows the quality row and applies the stored choice
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], std::nullopt) << "nothing stored is auto";
    StartGame();
    Press(&NavigationState::back, 2 * tuning.ui.fadeTime + 0.1f);
    ASSERT_TRUE(FocusOn("Quality"));
    const auto& texts = tuning.ui.pause.texts;
    // One confirm leads to each row, starting from auto: high, medium, low, and on the fourth
    // press auto again, which is stored as no level at all.
    const struct {
        std::optional<QualityLevel> level;
        std::string label;
    } steps[] = {{QualityLevel::High, texts.qualityHigh},
                 {QualityLevel::Medium, texts.qualityMedium},
                 {QualityLevel::Low, texts.qualityLow},
                 {std::nullopt, texts.qualityAuto}};
    for (const auto& step : steps) {
        Press(&NavigationState::confirm);
        EXPECT_EQ(asked.back(), step.level);
        EXPECT_EQ(SaveLoadManager::GetQuality(), step.level);
        EXPECT_EQ(PauseMenu::I->qualityLabel->text, step.label);
    }
    // A fifth press stores High before the progress is cleared. With auto stored, a kept setting
    // and an erased one would look the same.
    Press(&NavigationState::confirm);
    SaveLoadManager::ClearProgress();
    EXPECT_EQ(SaveLoadManager::GetQuality(), QualityLevel::High) << "starting afresh keeps the settings";
}

TEST_F(PauseScreen, StartAfreshAsksFirstAndBackLeavesTheQuestion) {
    StartGame();
    Press(&NavigationState::back, 2 * tuning.ui.fadeTime + 0.1f);
    ASSERT_TRUE(FocusOn("Start Afresh"));
    Press(&NavigationState::confirm);
    EXPECT_TRUE(PauseMenu::I->IsAsking());
    // The question is up at once, but the focus is read only after a further frame.
    Step();
    EXPECT_EQ(FocusedName(), "Keep Playing") << "the safe answer takes the focus";
    Press(&NavigationState::down);
    Press(&NavigationState::up);
    EXPECT_EQ(FocusedName(), "Keep Playing") << "only the question's answers take the focus";
    Press(&NavigationState::back);
    EXPECT_FALSE(PauseMenu::I->IsAsking());
    EXPECT_TRUE(PauseTracker::IsPaused()) << "back leaves the question, not the screen";
}

// The keys and stick play the pointer as a joystick: their press lands on the screen's middle, where
// the main menu's start control lies, and must not start the game.
TEST_F(PauseScreen, ASteeredPressTapsNoScreenButEnterStartsTheGame) {
    // Initialize and a second of frames bring up the main menu; StartGame is left out because the
    // start itself is under test.
    input->Initialize();
    StepSeconds(1.f);
    NavigationState steering;
    steering.steering = true;
    // The tap and the steering state are both set before the same Step, so one frame sees them
    // together.
    Pointer().Tap({270, 300});
    Pointer().Navigate(steering);
    Step();
    EXPECT_FALSE(GameManager::IsGameRunning());
    Press(&NavigationState::confirm);
    EXPECT_TRUE(GameManager::IsGameRunning());
}
