#include "Scripts/Core/UIManager.h"

#include "Platform/Core/Engine.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Tween/Tween.h"
#include "Scripts/Core/CameraController.h"
#include "Scripts/Core/GameEvents.h"
#include "Scripts/Core/GameManager.h"
#include "Scripts/Core/SaveLoadManager.h"
#include "Scripts/Core/VibrationHandler.h"
#include "Scripts/Game/Player/PlayerController.h"
#include "Scripts/Game/Player/PlayerStats.h"
#include "Scripts/Game/Tools/Shoe/ShoeHandler.h"
#include "Scripts/Game/Tools/Sickle/SickleHandler.h"
#include "Scripts/Game/Tools/WaterBottle/WaterBottleHandler.h"
#include "Scripts/Game/Utility/HealthbarController.h"
#include "Scripts/Helpers/Extensions/ColorExtensions.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace Harvest {

using namespace Platform;

void UIManager::Awake() {
    Singleton::Awake();
    _pendingLevelText.reserve(16);
}

void UIManager::OnEnable() {
    // Subscribed whenever the component is switched on, so one switched off and on again hears its
    // events again.
    GameEvents::OnGameStarted.Subscribe(this, &UIManager::OnGameStarted);
    GameEvents::OnWon.Subscribe(this, &UIManager::OnSuccess);
    GameEvents::OnLose.Subscribe(this, &UIManager::OnFail);
    GameEvents::OnExpGained.Subscribe(this, &UIManager::OnExpGained);
    Progress::Current().AddListener(*this);
}

void UIManager::OnDisable() {
    GameEvents::OnGameStarted.Unsubscribe(this, &UIManager::OnGameStarted);
    GameEvents::OnWon.Unsubscribe(this, &UIManager::OnSuccess);
    GameEvents::OnLose.Unsubscribe(this, &UIManager::OnFail);
    GameEvents::OnExpGained.Unsubscribe(this, &UIManager::OnExpGained);
    Progress::Current().RemoveListener(*this);
}

void UIManager::Start() {
    if (!healthBarHolder) BindFloatingHealthBar();
    UpdateTexts();
    UpdateHapticStatus();
    InitializeHealthBar();
    if (auto* player = PlayerController::I.Get()) player->SetCurrentLevelInfoForUI();
    if (auto* face = images.happyFace.Get()) _emojiImageOriginalScale = face->transform().LocalScale();
}

void UIManager::Initialize() {
    if (auto* tap = images.tapToStart.Get()) tap->gameObject().SetActive(true);
    if (auto* menu = panels.mainMenu.Get()) FadeInAndOutPanels(*menu);
}

void UIManager::OnGameStarted() {
    if (auto* panel = panels.inGame.Get()) FadeInAndOutPanels(*panel);
}

void UIManager::OnSuccess() {
    if (auto* next = buttons.nextLevel.Get()) next->gameObject().SetActive(true);
    if (auto* panel = panels.success.Get()) FadeInAndOutPanels(*panel);
    if (auto* face = images.happyFace.Get()) EnableEmoji(RectTransform::Of(face->gameObject()));
}

void UIManager::OnFail() {
    if (auto* panel = panels.fail.Get()) FadeInAndOutPanels(*panel);
    if (auto* face = images.angryFace.Get()) EnableEmoji(RectTransform::Of(face->gameObject()));
}

void UIManager::OpenUpgradeMenu() {
    if (auto* panel = panels.upgrade.Get()) FadeInAndOutPanels(*panel);
}

void UIManager::ReloadScene(bool isSuccess) {
    GameManager::ReloadScene(isSuccess);
}

void UIManager::ChangeHapticStatus() {
    VibrationHandler::ChangeVibrationStatus();
}

void UIManager::ShowJoystickHighlights(int area) {
    for (std::size_t i = 0; i < images.joystickHighlights.size(); ++i)
        if (auto* highlight = images.joystickHighlights[i].Get())
            highlight->gameObject().SetActive(static_cast<int>(i) == area);
}

void UIManager::HideJoystickHighlights() {
    for (auto& entry : images.joystickHighlights) {
        Image* highlight = entry.Get();
        if (!highlight) return;
        highlight->gameObject().SetActive(false);
    }
}

void UIManager::FadeInAndOutPanels(CanvasGroup& menuToEnable) {
    CanvasGroup* old = _activePanel.Get();
    _activePanel = &menuToEnable;
    _fadedInPanel = nullptr;
    _panelOpenedAt = gameObject().engine().GameTime();
    Ref<CanvasGroup> incoming = &menuToEnable;
    Ref<UIManager> self = this;
    float fade = uiFadeOutTime;
    auto fadeIn = [self, incoming, fade] {
        CanvasGroup* panel = incoming.Get();
        if (!panel) return;
        Tween::CanvasGroupAlpha(*panel, 1.f, fade).OnComplete([self, incoming] {
            UIManager* shown = self.Get();
            // A later switch has taken over: that panel is not to take touches.
            if (!shown || !incoming || !(shown->_activePanel == incoming)) return;
            shown->_fadedInPanel = incoming;
            shown->TakeTouchesWhenGuarded();
        });
    };
    if (!old) {
        fadeIn();
        return;
    }
    old->interactable = false;
    old->blocksRaycasts = false;
    Tween::CanvasGroupAlpha(*old, 0.f, fade).OnComplete(fadeIn);
}

void UIManager::TakeTouchesWhenGuarded() {
    CanvasGroup* panel = _fadedInPanel.Get();
    if (!panel || gameObject().engine().GameTime() - _panelOpenedAt < pressGuard) return;
    panel->interactable = true;
    panel->blocksRaycasts = true;
    _fadedInPanel = nullptr;
}

void UIManager::EnableEmoji(RectTransform& emojiTransform) {
    Transform& face = emojiTransform.transform();
    Vector3 rest = _emojiImageOriginalScale;
    Ref<Transform> target = &face;
    face.SetLocalScale(Vector3{0});
    Tween::LocalRotateEuler(face, {0, 0, 180}, 0.25f).OnComplete([target] {
        if (Transform* t = target.Get()) Tween::LocalRotateEuler(*t, {0, 0, 360}, 0.25f);
    });
    Tween::Scale(face, rest * 2.f, 0.25f).OnComplete([target, rest] {
        if (Transform* t = target.Get()) Tween::Scale(*t, rest, 0.25f);
    });
}

void UIManager::OpenGoldUpgradeCanvas() {
    if (!_goldPanelHoldsPlay) GameEvents::OnGamePaused.Raise();
    _goldPanelHoldsPlay = true;
    UpdateUpgradeInfo();
    if (auto* confetti = goldUpgradeConfetti.Get()) confetti->Play();
    isGoldUpgradeMenuOpen = true;
    if (auto* panel = panels.goldUpgrade.Get()) FadeInAndOutPanels(*panel);
}

void UIManager::CloseGoldUpgradeCanvas() {
    // Only an open panel closes: a stray close would resume a game paused for something else.
    if (!_activePanel || !(_activePanel == panels.goldUpgrade)) return;
    if (_goldPanelHoldsPlay) GameEvents::OnGameResume.Raise();
    _goldPanelHoldsPlay = false;
    OnGameStarted();
    if (auto* camera = CameraController::I.Get()) camera->ShouldApplyPausedFollow = false;
}

namespace {

void SetShown(const Ref<GameObject>& object, bool shown) {
    if (GameObject* found = object.Get()) found->SetActive(shown);
}

// Written in place: a short number never reaches the heap.
void WriteNumber(Text& label, long long value) {
    char digits[24];
    char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    label.text.assign(digits, end);
}

} // namespace

const std::array<UIManager::GoldUpgradeRow, 3> UIManager::GoldUpgradeRows = {{
    {&UIManager::sickleUpgradeButton, &UIManager::sickleUpgradeDescription, &UIManager::sickleUpgradePrice,
     &UIManager::sickleItemName, &UIManager::sickleMaxLevelText, &UIManager::sicklePriceBackground, nullptr},
    {&UIManager::waterBottleUpgradeButton, &UIManager::waterBottleUpgradeDescription,
     &UIManager::waterBottleUpgradePrice, &UIManager::waterBottleItemName,
     &UIManager::waterBottleMaxLevelText, &UIManager::waterBottlePriceBackground,
     &UIManager::waterBottleShouldBeUnlockedText},
    {&UIManager::shoeUpgradeButton, &UIManager::shoeUpgradeDescription, &UIManager::shoeUpgradePrice,
     &UIManager::shoeItemName, &UIManager::shoeMaxLevelText, &UIManager::shoePriceBackground,
     &UIManager::shoeShouldBeUnlockedText},
}};

void UIManager::SetUpgradeMenuGoldCount() {
    if (Text* label = goldCount.Get()) WriteNumber(*label, _gold);
}

void UIManager::UpdateUpgradeInfo() {
    SetUpgradeMenuGoldCount();
    SetSickleUpgradeInfo();
    SetWaterBottleUpgradeInfo();
    SetShoeUpgradeInfo();
}

void UIManager::SetSickleUpgradeInfo() {
    ShowToolRow(GoldUpgradeRows[0], SickleHandler::Instance(), false);
}

void UIManager::SetWaterBottleUpgradeInfo() {
    ShowToolRow(GoldUpgradeRows[1], WaterBottleHandler::Instance(), true);
}

void UIManager::SetShoeUpgradeInfo() {
    ShowToolRow(GoldUpgradeRows[2], ShoeHandler::I.Get(), true);
}

template <typename Tool>
void UIManager::ShowToolRow(const GoldUpgradeRow& row, const Tool* tool, bool locksAtZero) {
    // A tool missing from the scene offers nothing to buy.
    if (!tool || (locksAtZero && tool->CurrentLevel() <= 0)) return ShowUpgradeRow(row, RowState::Locked);
    if (const auto* upgrade = tool->GetNextSpecialUpgrade())
        return ShowUpgradeRow(row, RowState::Available, &upgrade->description, upgrade->unlockPrice);
    ShowUpgradeRow(row, RowState::AllBought);
}

void UIManager::ShowUpgradeRow(const GoldUpgradeRow& row, RowState state, const std::string* description,
                               int price) {
    bool available = state == RowState::Available;
    SetShown(this->*row.itemName, available);
    SetShown(this->*row.priceBackground, available);
    if (Text* label = (this->*row.description).Get()) {
        label->gameObject().SetActive(available);
        if (available && description) label->text = *description;
    }
    if (Text* label = (this->*row.price).Get()) {
        label->gameObject().SetActive(available);
        if (available) WriteNumber(*label, price);
    }
    if (row.shouldBeUnlockedText) SetShown(this->*row.shouldBeUnlockedText, state == RowState::Locked);
    SetShown(this->*row.maxLevelText, state == RowState::AllBought);
    if (Button* button = (this->*row.button).Get()) {
        button->interactable = available && _gold >= price;
        if (CanvasGroup* look = button->GetComponent<CanvasGroup>())
            look->SetAlpha(button->interactable ? 1.f : 0.4f);
    }
}

void UIManager::SetCurrentLevelInfo(float currentExp, float expToNextLevel,
                                    const std::string& currentLevelText) {
    if (Slider* bar = expBar.Get()) {
        if (std::isfinite(expToNextLevel)) bar->maxValue = expToNextLevel;
        bar->SetValue(currentExp);
    }
    if (Text* label = levelText.Get()) label->text = currentLevelText;
}

void UIManager::OnExpGained(float currentExp, float expToNextLevel, const std::string& currentLevelText) {
    if (Slider* bar = expBar.Get()) {
        // Only ever raised here: after a level-up the bar runs down from the old value first.
        if (std::isfinite(expToNextLevel) && expToNextLevel > bar->maxValue) bar->maxValue = expToNextLevel;
        Tween::SliderValue(*bar, currentExp, 0.25f);
    }
    FlashExpBar();
    Text* label = levelText.Get();
    if (!label || label->text == currentLevelText) return;
    // The newest level is kept here, so overlapping fades all end on it.
    _pendingLevelText = currentLevelText;
    Ref<UIManager> self = this;
    Tween::GraphicAlpha(*label, 0.f, 0.15f).OnComplete([self] {
        UIManager* ui = self.Get();
        Text* faded = ui ? ui->levelText.Get() : nullptr;
        if (!faded) return;
        faded->text = ui->_pendingLevelText;
        Tween::GraphicAlpha(*faded, 1.f, 0.15f);
    });
}

void UIManager::FlashExpBar() {
    Image* fill = fillImage.Get();
    if (!fill) return;
    _expFlashTween.Kill();
    Ref<UIManager> self = this;
    // An odd flash count ends on the flash colour, which then eases back.
    _expFlashTween =
        Tween::GraphicColor(*fill, colorToChange, 0.3f).SetEase(Ease::InFlash, 5).OnComplete([self] {
            UIManager* ui = self.Get();
            if (Image* flashed = ui ? ui->fillImage.Get() : nullptr)
                ui->_expFlashTween = Tween::GraphicColor(*flashed, ui->originalBarColor, 0.1f);
        });
}

const std::array<UIManager::ResourceCounter, 5> UIManager::Counters = {{
    {&UIManager::goldText, &UIManager::goldHolderTransform, &UIManager::goldBarHolder,
     &UIManager::_goldBarDisappearTimeLeft, 1.f},
    {&UIManager::eggplantText, &UIManager::eggplantHolderTransform, &UIManager::eggplantBarHolder,
     &UIManager::_eggplantBarDisappearTimeLeft, 1.f},
    {&UIManager::tomatoText, &UIManager::tomatoHolderTransform, &UIManager::tomatoBarHolder,
     &UIManager::_tomatoBarDisappearTimeLeft, 1.f},
    {&UIManager::wheatText, &UIManager::wheatHolderTransform, &UIManager::wheatBarHolder,
     &UIManager::_wheatBarDisappearTimeLeft, -1.f},
    {&UIManager::cornText, &UIManager::cornHolderTransform, &UIManager::cornBarHolder,
     &UIManager::_cornBarDisappearTimeLeft, -1.f},
}};

void UIManager::OnCountChanged(Item item, int count) {
    if (item == Item::Gold) _gold = count;
    ChangeAmount(item, count);
}

void UIManager::ChangeAmount(Item item, int amount) {
    ChangeResourceAmount(Counters[Index(item)], amount);
}

void UIManager::ChangeResourceAmount(const ResourceCounter& counter, int amount) {
    this->*counter.disappearTimeLeft = holderDisappearInterval;
    if (Text* label = (this->*counter.text).Get()) {
        // Written in place: a short count never reaches the heap.
        char digits[16];
        char* end = std::to_chars(digits, digits + sizeof digits, amount).ptr;
        label->text.assign(digits, end);
    }
    const auto index = static_cast<std::size_t>(&counter - Counters.data());
    if (RectTransform* holder = (this->*counter.holderTransform).Get()) {
        Transform& punched = holder->transform();
        _counterPunches[index].Kill();
        _counterPunches[index] = Tween::CreateSequence()
                                     .Append(Tween::ScaleUniform(punched, 1.2f, 0.15f))
                                     .Append(Tween::ScaleUniform(punched, 1.f, 0.15f));
    }
    if (RectTransform* bar = (this->*counter.barHolder).Get())
        SlideCounter(index, bar, holderOriginalPosition);
}

void UIManager::SlideCounter(std::size_t index, RectTransform* bar, float position) {
    _counterSlides[index].Kill();
    _counterSlides[index] = Tween::LocalMoveX(bar->transform(), Counters[index].side * position, 0.25f);
}

namespace {
// Scales count as equal when they are this close, so a finished tween reads as arrived.
bool SameScale(Vector3 a, Vector3 b) {
    Vector3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f;
}
} // namespace

void UIManager::UpdateHealthBar() {
    PlayerStats* stats = PlayerStats::Instance();
    Slider* bar = healthBar.Get();
    if (stats && bar && std::isfinite(stats->maxHealth)) bar->maxValue = stats->maxHealth;
    _healthBarDisappearTimeLeft = holderDisappearInterval;
    if (Transform* holder = healthBarHolder.Get();
        holder && !SameScale(holder->LocalScale(), originalScale)) {
        // A shrink still running would otherwise outlast the shorter growth and win.
        _healthBarScaleTween.Kill();
        _healthBarScaleTween = Tween::Scale(*holder, originalScale, 0.2f);
    }
    if (stats && bar) Tween::SliderValue(*bar, stats->currentHealth, 0.25f);
}

void UIManager::InitializeHealthBar() {
    PlayerStats* stats = PlayerStats::Instance();
    Slider* bar = healthBar.Get();
    if (!stats || !bar) return;
    if (std::isfinite(stats->maxHealth)) bar->maxValue = stats->maxHealth;
    bar->SetValue(stats->currentHealth);
}

void UIManager::BindFloatingHealthBar() {
    // The health bar floats over the player; its holder carries the follower. Hidden until a change.
    HealthbarController* follower = gameObject().engine().FindObjectOfType<HealthbarController>();
    if (!follower) return;
    healthBarHolder = &follower->transform();
    if (!healthBar) healthBar = follower->GetComponent<Slider>();
    follower->transform().SetLocalScale(shrinkScale);
}

void UIManager::HideHealthBar() {
    Transform* holder = healthBarHolder.Get();
    // Still growing back: it stays shown until the next change.
    if (!holder || !SameScale(holder->LocalScale(), originalScale)) return;
    _healthBarScaleTween.Kill();
    _healthBarScaleTween = Tween::Scale(*holder, shrinkScale, 0.25f);
}

bool UIManager::CountDown(float& timeLeft, float deltaTime) {
    if (!(timeLeft > 0.f)) return false;
    timeLeft -= deltaTime;
    return !(timeLeft > 0.f);
}

void UIManager::Update() {
    TakeTouchesWhenGuarded();
    float deltaTime = Time::DeltaTime();
    if (CountDown(_healthBarDisappearTimeLeft, deltaTime)) HideHealthBar();
    for (std::size_t i = 0; i < Counters.size(); ++i)
        if (CountDown(this->*Counters[i].disappearTimeLeft, deltaTime))
            if (RectTransform* bar = (this->*Counters[i].barHolder).Get())
                SlideCounter(i, bar, holderHidePosition);
}

void UIManager::UpdateTexts() {
    Text* label = texts.level.Get();
    if (!label) return;
    // Widened first, so the largest stored counter still reads one higher.
    std::int64_t shown = std::int64_t{SaveLoadManager::GetLevel()} + 1;
    char buffer[32] = "LEVEL ";
    char* end = std::to_chars(buffer + 6, buffer + sizeof buffer, shown).ptr;
    label->text.assign(buffer, end);
}

void UIManager::UpdateHapticStatus() {
    float alpha = SaveLoadManager::HasVibration() ? 1.f : 0.1f;
    for (auto& entry : images.vibrations)
        if (Image* icon = entry.Get()) icon->SetColor(ColorExtensions::SetAlpha(icon->GetColor(), alpha));
}

std::string UIManager::ActivePanelName() const {
    CanvasGroup* panel = _activePanel.Get();
    return panel ? panel->gameObject().Name() : std::string();
}

} // namespace Harvest
