// DeathNotice: what the screen says at a death. Over each counter the death penalty took from, the
// share lost ("-20%") floats up and fades; a notice in the middle of the screen names the loss until the
// farmer is back at the spawn point. Labels and notice are made with the screen and only rewritten in
// place, so a death never allocates.
// Depends on Core, UI and the screen flight helpers.
#pragma once

#include "Platform/UI/Graphic.h"
#include "Platform/UI/RectTransform.h"
#include "Scripts/Core/Content/FeedbackTuning.h"
#include "Scripts/Helpers/Singleton.h"
#include "Scripts/Model/Item.h"

namespace Harvest {

class DeathNotice : public Singleton<DeathNotice> {
public:
    LossCountLook look;
    /// Per item: the floating count, and the counter's place it floats beside (where the counter
    /// shows when it is in) with the side of the screen it sits on (+1 left, -1 right).
    PerItem<Platform::Ref<Platform::Text>> counts;
    PerItem<Platform::Ref<Platform::RectTransform>> counters;
    PerItem<float> sides{};
    /// The notice, shown from the death until the farmer is back, and its line naming the share lost.
    Platform::Ref<Platform::GameObject> notice;
    Platform::Ref<Platform::Text> lossLine;

    /// Makes the counts and the notice under `layer`, all hidden; set `sides` first, as each count
    /// hugs its own counter.
    void Build(Platform::Transform& layer);
    /// A death took `losses` (per item), a share `share` of every count: the counts float up over the
    /// counters that lost something and the notice shows.
    static void Show(const PerItem<int>& losses, float share);
    /// The farmer is back: the notice goes; counts still floating finish on their own.
    static void Hide();

    bool IsNoticeShown() const;
    /// Whether `item`'s count floats now.
    bool IsCountShown(Item item) const;

    void Update() override;

private:
    void ShowLosses(const PerItem<int>& losses, float share);
    /// Where `item`'s count starts: beside its counter, toward the screen's middle.
    Platform::Vector3 CountHome(Item item) const;

    /// Per item: seconds since its count started floating, below 0 while it does not.
    PerItem<float> _age{};
};

} // namespace Harvest
