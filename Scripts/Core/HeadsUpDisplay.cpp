#include "Scripts/Core/HeadsUpDisplay.h"

#include "Platform/Core/GameObject.h"
#include "Platform/Tween/Tween.h"
#include "Scripts/Helpers/Extensions/ColorExtensions.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace Harvest {

using namespace Platform;

namespace {

// Scales count as equal when they are this close, so a finished tween reads as arrived.
bool SameScale(Vector3 a, Vector3 b) {
    Vector3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f;
}

// Counts a countdown down by the frame time; true on the frame it runs out.
bool CountDown(float& timeLeft, float deltaTime) {
    if (!(timeLeft > 0.f)) return false;
    timeLeft -= deltaTime;
    return !(timeLeft > 0.f);
}

} // namespace

void HeadsUpDisplay::SetOwner(Component& owner) {
    _owner = &owner;
}

void HeadsUpDisplay::Reserve() {
    _pendingLevelText.reserve(16);
}

void HeadsUpDisplay::BindFloatingHealthBar(const IPlayerReadout* player) {
    if (healthBarHolder || !player) return;
    // The health bar floats over the player; its holder carries the follower. Hidden until a change.
    Transform* holder = player->FloatingHealthBar();
    if (!holder) return;
    healthBarHolder = holder;
    if (!healthBar) healthBar = holder->GetComponent<Slider>();
    holder->SetLocalScale(tuning.shrinkScale);
}

void HeadsUpDisplay::ChangeAmount(Item item, int amount) {
    const std::size_t index = Index(item);
    const ResourceCounter& counter = counters[index];
    _barDisappearTimeLeft[index] = tuning.holderDisappearInterval;
    if (Text* label = counter.text.Get()) {
        // Written in place: a short count never reaches the heap.
        char digits[16];
        char* end = std::to_chars(digits, digits + sizeof digits, amount).ptr;
        label->text.assign(digits, end);
    }
    if (RectTransform* holder = counter.holderTransform.Get()) {
        Transform& punched = holder->transform();
        _counterPunches[index].Kill();
        _counterPunches[index] = Tween::CreateSequence()
                                     .Append(Tween::ScaleUniform(punched, 1.2f, 0.15f))
                                     .Append(Tween::ScaleUniform(punched, 1.f, 0.15f));
    }
    SlideCounter(item, tuning.holderOriginalPosition);
}

void HeadsUpDisplay::SlideCounter(Item item, float position) {
    const ResourceCounter& counter = counters[Index(item)];
    RectTransform* bar = counter.barHolder.Get();
    if (!bar) return;
    TweenHandle& slide = _counterSlides[Index(item)];
    slide.Kill();
    slide = Tween::LocalMoveX(bar->transform(), counter.side * position, 0.25f);
}

void HeadsUpDisplay::UpdateHealthBar(std::optional<IPlayerReadout::Health> health) {
    Slider* bar = healthBar.Get();
    if (health && bar && std::isfinite(health->maximum)) bar->maxValue = health->maximum;
    _healthBarDisappearTimeLeft = tuning.holderDisappearInterval;
    if (Transform* holder = healthBarHolder.Get();
        holder && !SameScale(holder->LocalScale(), tuning.originalScale)) {
        // A shrink still running would otherwise outlast the shorter growth and win.
        _healthBarScaleTween.Kill();
        _healthBarScaleTween = Tween::Scale(*holder, tuning.originalScale, 0.2f);
    }
    if (health && bar) Tween::SliderValue(*bar, health->current, 0.25f);
}

void HeadsUpDisplay::InitializeHealthBar(std::optional<IPlayerReadout::Health> health) {
    Slider* bar = healthBar.Get();
    if (!health || !bar) return;
    if (std::isfinite(health->maximum)) bar->maxValue = health->maximum;
    bar->SetValue(health->current);
}

void HeadsUpDisplay::HideHealthBar() {
    Transform* holder = healthBarHolder.Get();
    // Still growing back: it stays shown until the next change.
    if (!holder || !SameScale(holder->LocalScale(), tuning.originalScale)) return;
    _healthBarScaleTween.Kill();
    _healthBarScaleTween = Tween::Scale(*holder, tuning.shrinkScale, 0.25f);
}

void HeadsUpDisplay::SetCurrentLevelInfo(float currentExp, float expToNextLevel,
                                         const std::string& currentLevelText) {
    if (Slider* bar = expBar.Get()) {
        if (std::isfinite(expToNextLevel)) bar->maxValue = expToNextLevel;
        bar->SetValue(currentExp);
    }
    if (Text* label = levelText.Get()) label->text = currentLevelText;
}

void HeadsUpDisplay::OnExpGained(float currentExp, float expToNextLevel,
                                 const std::string& currentLevelText) {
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
    Ref<Component> owner = _owner;
    Tween::GraphicAlpha(*label, 0.f, 0.15f).OnComplete([owner, this] {
        Text* faded = owner ? levelText.Get() : nullptr;
        if (!faded) return;
        faded->text = _pendingLevelText;
        Tween::GraphicAlpha(*faded, 1.f, 0.15f);
    });
}

void HeadsUpDisplay::FlashExpBar() {
    Image* fill = fillImage.Get();
    if (!fill) return;
    _expFlashTween.Kill();
    Ref<Component> owner = _owner;
    // An odd flash count ends on the flash colour, which then eases back.
    _expFlashTween = Tween::GraphicColor(*fill, tuning.colorToChange, 0.3f)
                         .SetEase(Ease::InFlash, 5)
                         .OnComplete([owner, this] {
                             if (Image* flashed = owner ? fillImage.Get() : nullptr)
                                 _expFlashTween =
                                     Tween::GraphicColor(*flashed, tuning.originalBarColor, 0.1f);
                         });
}

void HeadsUpDisplay::Update(float deltaTime) {
    if (CountDown(_healthBarDisappearTimeLeft, deltaTime)) HideHealthBar();
    for (Item item : AllItems)
        if (CountDown(_barDisappearTimeLeft[Index(item)], deltaTime))
            SlideCounter(item, tuning.holderHidePosition);
}

void HeadsUpDisplay::ShowLevelCounter(Text* label, int storedLevel) {
    if (!label) return;
    // Widened first, so the largest stored counter still reads one higher.
    std::int64_t shown = std::int64_t{storedLevel} + 1;
    char buffer[32] = "LEVEL ";
    char* end = std::to_chars(buffer + 6, buffer + sizeof buffer, shown).ptr;
    label->text.assign(buffer, end);
}

void HeadsUpDisplay::ShowHapticSwitch(const std::vector<Ref<Image>>& icons, bool on) {
    float alpha = on ? 1.f : 0.1f;
    for (const auto& entry : icons)
        if (Image* icon = entry.Get()) icon->SetColor(ColorExtensions::SetAlpha(icon->GetColor(), alpha));
}

} // namespace Harvest
