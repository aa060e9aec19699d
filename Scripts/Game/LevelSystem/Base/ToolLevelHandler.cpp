#include "Scripts/Game/LevelSystem/Base/ToolLevelHandler.h"

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Random.h"
#include "Scripts/Core/AutoSaveHandler.h"
#include "Scripts/Core/CardFlight.h"
#include "Scripts/Core/GameEvents.h"
#include "Scripts/Core/GameManager.h"
#include "Scripts/Core/PauseTracker.h"
#include "Scripts/Core/SaveLoadManager.h"
#include "Scripts/Core/SoundManager.h"
#include "Scripts/Core/UIManager.h"
#include "Scripts/Game/Player/PlayerController.h"
#include "Scripts/Game/Tools/Shoe/ShoeHandler.h"
#include "Scripts/Game/Tools/Sickle/SickleHandler.h"
#include "Scripts/Game/Tools/WaterBottle/WaterBottleHandler.h"
#include "Scripts/Game/Utility/ResourceHandler.h"

#include <charconv>
#include <climits>
#include <cstdint>

namespace Harvest {

using namespace Platform;

namespace {

void SetShown(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

template <typename T> void SetShown(const Ref<T>& element, bool shown) {
    if (T* found = element.Get()) SetShown(&found->gameObject(), shown);
}

void SetShown(const Ref<GameObject>& object, bool shown) {
    SetShown(object.Get(), shown);
}

// Written in place, so a label whose text fits its reserve never reaches the heap.
void WriteNumber(Text* label, std::int64_t value) {
    if (!label) return;
    char digits[24];
    char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    label->text.assign(digits, end);
}

} // namespace

const std::array<ToolLevelHandler::Offer, 3> ToolLevelHandler::Offers = {{
    {&ToolLevelHandler::sickleUpgradeButton, &ToolLevelHandler::sickleUpgradeName,
     &ToolLevelHandler::sickleUpgradeDescription, &ToolLevelHandler::sickleNextLevel,
     &ToolLevelHandler::sickleNextLevelBackground, &ToolLevelHandler::sickleMaxWarningText,
     &ToolLevelHandler::sickleUpgradeIcon},
    {&ToolLevelHandler::waterBottleUpgradeButton, &ToolLevelHandler::waterBottleUpgradeName,
     &ToolLevelHandler::waterBottleUpgradeDescription, &ToolLevelHandler::waterBottleNextLevel,
     &ToolLevelHandler::waterBottleNextLevelBackground, &ToolLevelHandler::waterBottleMaxWarningText,
     &ToolLevelHandler::waterBottleUpgradeIcon},
    {&ToolLevelHandler::shoesUpgradeButton, &ToolLevelHandler::shoesUpgradeName,
     &ToolLevelHandler::shoesUpgradeDescription, &ToolLevelHandler::shoesNextLevel,
     &ToolLevelHandler::shoesNextLevelBackground, &ToolLevelHandler::shoesMaxWarningText,
     &ToolLevelHandler::shoesUpgradeIcon},
}};

void ToolLevelHandler::OpenUpgradeCanvas() {
    // Experience still counts after the level is won, but its result panel stays: the player's way on
    // is its control, and a screen over it would resume play inside a finished level.
    if (GameManager::IsLevelOver()) return;
    if (_isOpen || PauseTracker::IsPaused()) {
        // Answered later, so no level-up loses its step or its reward, and the resume at its end
        // cannot end another pause early.
        if (_waitingLevelUps < INT_MAX) ++_waitingLevelUps;
        return;
    }
    Open();
}

void ToolLevelHandler::Update() {
    if (_waitingLevelUps <= 0 || _isOpen || PauseTracker::IsPaused() || GameManager::IsLevelOver()) return;
    --_waitingLevelUps;
    Open();
}

void ToolLevelHandler::Open() {
    _isOpen = true;
    GameEvents::OnGamePaused.Raise();
    if (auto* ui = UIManager::I.Get()) ui->OpenUpgradeMenu();
    if (auto* sound = SoundManager::I.Get()) sound->PlayLevelUpSound();
    FillScreen();
}

void ToolLevelHandler::UpgradeSickle() {
    Upgrade(Offers[0], Sickle());
}

void ToolLevelHandler::UpgradeWaterBottle() {
    Upgrade(Offers[1], WaterBottle());
}

void ToolLevelHandler::UpgradeShoes() {
    Upgrade(Offers[2], Shoes());
}

void ToolLevelHandler::CloseUpgradeCanvas() {
    // A stray close (a second tap, a close while shut) would pay twice or resume a game paused for
    // something else.
    if (!_isOpen) return;
    bool offerNext = _waitingLevelUps > 0;
    if (!offerNext) {
        _isOpen = false;
        GameEvents::OnGameResume.Raise();
        if (auto* ui = UIManager::I.Get()) ui->OnGameStarted();
    }
    if (auto* player = PlayerController::I.Get()) player->PlayLevelUpParticle();
    if (auto* sound = SoundManager::I.Get()) sound->PlayUpgradeSound();
    if (AutoSaveHandler::Tracing()) {
        ResourceHandler* ledger = ResourceHandler::I.Get();
        AutoSaveHandler::TraceMoment("picked", "%d %d", ledger ? ledger->RecordedAmount(Item::Gold) : 0,
                                     _gainedGold);
    }
    GameEvents::OnGoldGained.Raise(_gainedGold);
    if (offerNext) {
        // Still paused: the screen fades out and back in with the next level-up's offer.
        --_waitingLevelUps;
        if (auto* ui = UIManager::I.Get()) ui->OpenUpgradeMenu();
        if (auto* sound = SoundManager::I.Get()) sound->PlayLevelUpSound();
        FillScreen();
    }
    // The tool's new level and the reward reach the store at once, the level-ups still unanswered not.
    SaveLoadManager::SaveProgress();
}

void ToolLevelHandler::FillScreen() {
    SetSickleUpgrade();
    SetWaterBottleUpgrade();
    SetShoesUpgrade();
    GetRandomAmountOfGold();
    HandleCloseButtonStatus();
}

void ToolLevelHandler::SetSickleUpgrade() {
    SetOffer(Offers[0], Sickle());
}

void ToolLevelHandler::SetWaterBottleUpgrade() {
    SetOffer(Offers[1], WaterBottle());
}

void ToolLevelHandler::SetShoesUpgrade() {
    SetOffer(Offers[2], Shoes());
}

void ToolLevelHandler::SetOffer(const Offer& offer, const IUpgradable* tool) {
    if (!CanRise(tool)) {
        // Switched off for good: a tool never leaves its highest level. A tool missing from the scene
        // offers nothing and warns of nothing.
        if (Button* button = (this->*offer.button).Get()) button->interactable = false;
        SetShown(this->*offer.nextLevelBackground, false);
        SetShown(this->*offer.nextLevel, false);
        SetShown(this->*offer.name, false);
        SetShown(this->*offer.description, false);
        SetShown(this->*offer.maxWarning, tool != nullptr);
        return;
    }
    SetShown(this->*offer.nextLevelBackground, true);
    SetShown(this->*offer.nextLevel, true);
    SetShown(this->*offer.name, true);
    SetShown(this->*offer.description, true);
    SetShown(this->*offer.maxWarning, false);
    WriteNumber((this->*offer.nextLevel).Get(), std::int64_t{tool->CurrentLevel()} + 1);
    if (Text* name = (this->*offer.name).Get()) name->text = tool->ItemName();
    if (Text* description = (this->*offer.description).Get()) description->text = tool->ItemDescription();
    if (Image* icon = (this->*offer.icon).Get()) icon->sprite = tool->ItemIcon();
}

void ToolLevelHandler::GetRandomAmountOfGold() {
    // Both limits included; an upper limit below the lower one gives the lower.
    int upper = goldUpperLimit < INT_MAX ? goldUpperLimit + 1 : INT_MAX;
    _gainedGold = goldUpperLimit <= goldLowerLimit ? goldLowerLimit : Random::Range(goldLowerLimit, upper);
    WriteNumber(goldText.Get(), _gainedGold);
}

void ToolLevelHandler::HandleCloseButtonStatus() {
    // Once no offer can be picked the screen must still be left; the control then stays shown.
    if (!CanRise(Sickle()) && !CanRise(WaterBottle()) && !CanRise(Shoes())) SetShown(closeButton, true);
}

void ToolLevelHandler::Upgrade(const Offer& offer, IUpgradable* tool) {
    if (!_isOpen || !CanRise(tool)) return;
    tool->UpgradeItem();
    // The flight is only a show over the closing screen: play resumes at once, whatever becomes of it.
    FlyCard(offer);
    CloseUpgradeCanvas();
}

void ToolLevelHandler::FlyCard(const Offer& offer) const {
    const Button* button = (this->*offer.button).Get();
    const PlayerController* player = PlayerController::I.Get();
    if (!button || !player) return;
    CardFlight::Picked picked;
    picked.card = button->GetComponent<Image>();
    picked.icon = (this->*offer.icon).Get();
    if (picked.icon)
        if (const Transform* disc = picked.icon->transform().Parent())
            picked.disc = disc->gameObject().GetComponent<Image>();
    picked.name = (this->*offer.name).Get();
    picked.nextLevel = (this->*offer.nextLevel).Get();
    CardFlight::Launch(picked, player->transform().Position());
}

IUpgradable* ToolLevelHandler::Sickle() {
    return SickleHandler::Instance();
}

IUpgradable* ToolLevelHandler::WaterBottle() {
    return WaterBottleHandler::Instance();
}

IUpgradable* ToolLevelHandler::Shoes() {
    return ShoeHandler::I.Get();
}

} // namespace Harvest
