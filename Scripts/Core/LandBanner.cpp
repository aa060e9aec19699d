#include "Scripts/Core/LandBanner.h"

#include "Platform/Core/GameObject.h"
#include "Platform/Tween/Tween.h"
#include "Scripts/Helpers/UI/UIFactory.h"

namespace Harvest {

using namespace Platform;

namespace {

const Color RibbonColor = Color::Hex(0xffc83d);
const Color EdgeColor = Color::Hex(0x8a4b12);
const Color WordsColor = Color::Hex(0xffffff);
const Color WordsShadow = Color::Hex(0x7a3e0c, 0.8f);
// Below the level and the experience bar, above the farmer.
constexpr Vector2 Place{0, -720};
constexpr Vector2 Size{860, 190};
constexpr float WordsSize = 104;
// The ribbon starts small and overshoots a little as it pops in, for this share of the pop.
constexpr float StartScale = 0.3f, Overshoot = 1.12f, OvershootShare = 0.7f;

const std::string NoWords;

} // namespace

LandBanner& LandBanner::Build(Transform& panel, const LandBannerLook& look) {
    using namespace UIFactory;
    GameObject& root = Element(panel, "Land Banner", Fill());
    auto& banner = root.AddComponent<LandBanner>();
    auto& group = root.AddComponent<CanvasGroup>();
    group.interactable = false;
    group.blocksRaycasts = false;
    Platform::Image& edge = Image(root.transform(), "Banner Edge",
                                  At({0.5f, 1}, Place, Size + Vector2{24, 24}), EdgeColor, "Rounded");
    edge.raycastTarget = false;
    Platform::Image& ribbon =
        Image(edge.transform(), "Banner Ribbon", At({0.5f, 0.5f}, {0, 0}, Size), RibbonColor, "Rounded");
    ribbon.raycastTarget = false;
    Text& shadow = Label(ribbon.transform(), "Banner Shadow", At({0.5f, 0.5f}, {0, -7}, Size), look.text,
                         WordsSize, WordsShadow);
    Text& words = Label(ribbon.transform(), "Banner Words", Fill(), look.text, WordsSize, WordsColor);
    for (Text* text : {&shadow, &words}) {
        text->raycastTarget = false;
        text->bold = true;
        // Room for the longest name a level file may give, so showing one allocates nothing in play.
        text->text.reserve(MaxBannerWords);
    }
    banner.group = &group;
    banner.ribbon = &edge.transform();
    banner.label = &words;
    banner._shadow = &shadow;
    banner.look = look;
    // The banner itself stays active, so it is the scene's banner from the start; only its ribbon hides.
    edge.gameObject().SetActive(false);
    return banner;
}

void LandBanner::Show(const std::string& name) {
    if (LandBanner* banner = I.Get()) banner->Present(name);
}

void LandBanner::Present(const std::string& name) {
    CanvasGroup* fade = group.Get();
    Transform* pop = ribbon.Get();
    Text* words = label.Get();
    if (!fade || !pop || !words) return;
    if (_showing.IsPlaying()) _showing.Kill();
    words->text = name.empty() ? look.text : name;
    if (Text* shadow = _shadow.Get()) shadow->text = words->text;
    pop->gameObject().SetActive(true);
    fade->SetAlpha(1.f);
    pop->SetLocalScale(Vector3{StartScale});
    _showing = Tween::CreateSequence();
    _showing
        .Append(Tween::ScaleUniform(*pop, Overshoot, look.popTime * OvershootShare).SetEase(Ease::OutCubic))
        .Append(Tween::ScaleUniform(*pop, 1.f, look.popTime * (1.f - OvershootShare)))
        .AppendInterval(look.holdTime)
        .Append(Tween::CanvasGroupAlpha(*fade, 0.f, look.fadeTime))
        .OnComplete([hidden = Ref<Transform>(pop)] {
            if (Transform* ribbon = hidden.Get()) ribbon->gameObject().SetActive(false);
        });
}

bool LandBanner::IsShowing() const {
    const Transform* pop = ribbon.Get();
    return pop && pop->gameObject().ActiveSelf();
}

const std::string& LandBanner::Words() const {
    const Text* words = label.Get();
    return words ? words->text : NoWords;
}

} // namespace Harvest
