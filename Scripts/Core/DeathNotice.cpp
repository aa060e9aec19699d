#include "Scripts/Core/DeathNotice.h"

#include "Platform/Core/Engine.h"
#include "Platform/Core/GameObject.h"
#include "Scripts/Core/ScreenFlight.h"
#include "Scripts/Helpers/UI/UIFactory.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace Harvest {

using namespace Platform;
using namespace UIFactory;

namespace {

const Color White = Color::Hex(0xffffff);
const Color Backdrop = Color::Hex(0x102030, 0.7f);
const Color Sun = Color::Hex(0xffc83d);

// Room for the longest text each label gets, so rewriting it never reaches the heap.
constexpr std::size_t CountReserve = 16, LineReserve = 64;
// A floating count's width, and its gap from its counter, in canvas reference units.
constexpr float CountWidth = 180, CountGap = 12;

// The share as a whole percentage, as the player reads it.
int Percent(float share) {
    if (!(share > 0)) return 0;
    return static_cast<int>(std::lround(std::min(share, 1.f) * 100.f));
}

void Write(Text* label, const char* format, int value) {
    if (!label) return;
    char text[LineReserve];
    std::snprintf(text, sizeof text, format, value);
    label->text.assign(text);
}

} // namespace

void DeathNotice::Build(Transform& layer) {
    for (Item item : AllItems) {
        Text& count = Label(layer, std::string(NameOf(item)) + " Loss",
                            At({0.5f, 0.5f}, {0, 0}, {CountWidth, 80}), "", 64, look.color);
        // Each hugs its own counter, so two counts on one row never read as one.
        count.alignment = sides[Index(item)] < 0 ? TextAlignment::Right : TextAlignment::Left;
        count.raycastTarget = false;
        count.text.reserve(CountReserve);
        count.gameObject().SetActive(false);
        counts[Index(item)] = &count;
    }
    _age.fill(-1.f);

    Platform::Image& box =
        Image(layer, "Death Notice", At({0.5f, 0.5f}, {0, 260}, {920, 250}), Backdrop, "Rounded");
    box.raycastTarget = false;
    Label(box.transform(), "Death Title", At({0.5f, 0.5f}, {0, 50}, {880, 110}), "KNOCKED OUT!", 88, Sun)
        .raycastTarget = false;
    Text& line = Label(box.transform(), "Death Loss", At({0.5f, 0.5f}, {0, -55}, {880, 80}), "", 52, White);
    line.raycastTarget = false;
    line.text.reserve(LineReserve);
    box.gameObject().SetActive(false);
    notice = &box.gameObject();
    lossLine = &line;
}

void DeathNotice::Show(const PerItem<int>& losses, float share) {
    if (DeathNotice* shown = I.Get()) shown->ShowLosses(losses, share);
}

void DeathNotice::Hide() {
    if (DeathNotice* shown = I.Get())
        if (GameObject* box = shown->notice.Get()) box->SetActive(false);
}

void DeathNotice::ShowLosses(const PerItem<int>& losses, float share) {
    const int percent = Percent(share);
    for (Item item : AllItems) {
        Text* count = counts[Index(item)].Get();
        if (!count || losses[Index(item)] <= 0) continue;
        Write(count, "-%d%%", percent);
        _age[Index(item)] = 0;
        count->gameObject().SetActive(true);
        count->transform().SetPosition(CountHome(item));
    }
    if (Text* line = lossLine.Get()) {
        if (percent > 0)
            Write(line, "YOU LOST %d%% OF EVERYTHING", percent);
        else
            line->text.assign("NOTHING WAS LOST");
    }
    if (GameObject* box = notice.Get()) box->SetActive(true);
}

Vector3 DeathNotice::CountHome(Item item) const {
    const RectTransform* place = counters[Index(item)].Get();
    if (!place) return Vector3{0};
    const ScreenFlight::ScreenBox box = ScreenFlight::BoxOf(*place);
    // Just past the counter's inner end, on its row, where nothing else is drawn.
    const float beside =
        box.halfSize.x + (CountGap + CountWidth * 0.5f) * ScreenFlight::PixelsPerUnit(transform());
    return box.centre + Vector3{sides[Index(item)] * beside, 0, 0};
}

void DeathNotice::Update() {
    const float step = Time::DeltaTime();
    for (Item item : AllItems) {
        float& age = _age[Index(item)];
        if (age < 0) continue;
        Text* count = counts[Index(item)].Get();
        age += step;
        const float t = age / look.time;
        if (!count || !(t < 1)) {
            age = -1;
            if (count) count->gameObject().SetActive(false);
            continue;
        }
        // It rises from the counter's row and fades over the last half of its time.
        const float rise = look.rise * ScreenFlight::PixelsPerUnit(transform());
        count->transform().SetPosition(CountHome(item) + Vector3{0, rise * ScreenFlight::EaseInOut(t), 0});
        Color color = look.color;
        color.a *= std::min(1.f, 2.f * (1.f - t));
        count->SetColor(color);
    }
}

bool DeathNotice::IsNoticeShown() const {
    const GameObject* box = notice.Get();
    return box && box->ActiveSelf();
}

bool DeathNotice::IsCountShown(Item item) const {
    return _age[Index(item)] >= 0;
}

} // namespace Harvest
