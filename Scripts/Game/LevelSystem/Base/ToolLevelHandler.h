// ToolLevelHandler: the level-up tool upgrade screen. At each level-up it pauses the game and offers
// one free level step for each of the three tools (sickle, water bottle, shoes) with the tool's name,
// icon, the level it would reach and what that level brings, plus a gold reward drawn at random.
// Picking an offer raises that tool one level, pays the reward and resumes play. A tool at its highest
// level shows a warning instead of its offer; when no tool can rise any more, a close control leaves
// with the reward only. Level-ups that arrive while the screen is open wait their turn: each one gets
// its own offer and reward, and play resumes only after the last. One that arrives while play is
// paused for something else (the gold upgrade panel, a respawn) opens the screen once play resumes,
// so the two pauses never end each other.
#pragma once

#include "Platform/UI/Button.h"
#include "Platform/UI/Graphic.h"
#include "Scripts/Core/Content/UpgradeScreensTuning.h"
#include "Scripts/Game/Interfaces/ILevelUpScreen.h"
#include "Scripts/Game/Interfaces/IUpgradable.h"
#include "Scripts/Helpers/Singleton.h"

#include <array>

namespace Harvest {

class ToolLevelHandler : public Singleton<ToolLevelHandler>, public ILevelUpScreen {
public:
    /// Picks the sickle's offer (bound to UpgradeSickle).
    Platform::Ref<Platform::Button> sickleUpgradeButton;
    Platform::Ref<Platform::Text> sickleUpgradeName;
    /// What the next level brings.
    Platform::Ref<Platform::Text> sickleUpgradeDescription;
    /// The level the tool would reach.
    Platform::Ref<Platform::Text> sickleNextLevel;
    Platform::Ref<Platform::GameObject> sickleNextLevelBackground;
    /// Shown instead of the offer at the highest level.
    Platform::Ref<Platform::Text> sickleMaxWarningText;
    Platform::Ref<Platform::Image> sickleUpgradeIcon;

    Platform::Ref<Platform::Button> waterBottleUpgradeButton;
    Platform::Ref<Platform::Text> waterBottleUpgradeName;
    Platform::Ref<Platform::Text> waterBottleUpgradeDescription;
    Platform::Ref<Platform::Text> waterBottleNextLevel;
    Platform::Ref<Platform::GameObject> waterBottleNextLevelBackground;
    Platform::Ref<Platform::Text> waterBottleMaxWarningText;
    Platform::Ref<Platform::Image> waterBottleUpgradeIcon;

    Platform::Ref<Platform::Button> shoesUpgradeButton;
    Platform::Ref<Platform::Text> shoesUpgradeName;
    Platform::Ref<Platform::Text> shoesUpgradeDescription;
    Platform::Ref<Platform::Text> shoesNextLevel;
    Platform::Ref<Platform::GameObject> shoesNextLevelBackground;
    Platform::Ref<Platform::Text> shoesMaxWarningText;
    Platform::Ref<Platform::Image> shoesUpgradeIcon;

    /// The drawn gold reward.
    Platform::Ref<Platform::Text> goldText;
    /// The reward is drawn from goldLowerLimit to goldUpperLimit, both included.
    int goldLowerLimit = UpgradeScreensTuning{}.goldLowerLimit;
    int goldUpperLimit = UpgradeScreensTuning{}.goldUpperLimit;
    /// Leaves without an upgrade; hidden until no tool can rise any more, then shown for good.
    Platform::Ref<Platform::Button> closeButton;

    /// Registers as the single instance and as the level-up screen the player opens.
    void Awake() override {
        Singleton::Awake();
        Registered<ILevelUpScreen>::Register(*this, *this);
    }
    /// Opens, fills the screen and pauses the game; called once per level gained. While the screen is
    /// already open the level-up waits and is offered as soon as the current one is answered; while the
    /// game is paused for something else, it is offered on the first frame after play resumes.
    void OpenUpgradeCanvas() override;
    /// The three offers: raise that tool one level, then close. A tool that cannot rise is left alone.
    void UpgradeSickle();
    void UpgradeWaterBottle();
    void UpgradeShoes();
    /// Pays the reward and closes: resumes play, or offers the next waiting level-up. Does nothing
    /// while the screen is shut.
    void CloseUpgradeCanvas();

    /// Whether the screen is showing an offer that waits for an answer.
    bool IsOpen() const override { return _isOpen; }
    /// The reward drawn at the last opening, paid when it closes.
    int GainedGold() const { return _gainedGold; }
    /// Level-ups that arrived while the screen was open or play was paused, still to be offered.
    int WaitingLevelUps() const override { return _waitingLevelUps; }

    void Update() override;

private:
    /// One offer's fields, as members of the handler.
    struct Offer {
        Platform::Ref<Platform::Button> ToolLevelHandler::*button;
        Platform::Ref<Platform::Text> ToolLevelHandler::*name;
        Platform::Ref<Platform::Text> ToolLevelHandler::*description;
        Platform::Ref<Platform::Text> ToolLevelHandler::*nextLevel;
        Platform::Ref<Platform::GameObject> ToolLevelHandler::*nextLevelBackground;
        Platform::Ref<Platform::Text> ToolLevelHandler::*maxWarning;
        Platform::Ref<Platform::Image> ToolLevelHandler::*icon;
    };
    static const std::array<Offer, 3> Offers;

    /// Pauses the game and shows the filled screen.
    void Open();
    /// Fills the offers, draws the reward and sets the close control.
    void FillScreen();
    void SetSickleUpgrade();
    void SetWaterBottleUpgrade();
    void SetShoesUpgrade();
    void SetOffer(const Offer& offer, const IUpgradable* tool);
    void GetRandomAmountOfGold();
    void HandleCloseButtonStatus();
    void Upgrade(const Offer& offer, IUpgradable* tool);
    /// Sends a copy of the offer's card flying to the farmer.
    void FlyCard(const Offer& offer) const;

    static IUpgradable* Sickle();
    static IUpgradable* WaterBottle();
    static IUpgradable* Shoes();
    /// A tool that is in the scene and below its highest level.
    static bool CanRise(const IUpgradable* tool) { return tool && !tool->IsMaxLevel(); }

    bool _isOpen = false;
    int _waitingLevelUps = 0;
    int _gainedGold = 0;
};

} // namespace Harvest
