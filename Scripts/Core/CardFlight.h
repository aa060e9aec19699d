// CardFlight: the picked level-up card flying to the farmer. It copies the card's look (its colour and
// size, the tool's disc, icon and name, the level it reaches) onto a card of its own above the screens, pops
// it up where the picked card stands, then flies it along an arc to where the farmer shows, shrinking and
// fading as it lands, while the screen closes behind it. Only a show: the pick has raised the tool and
// resumed play already, so nothing waits for the flight, and a flight cut short (a new pick, a reload) leaves
// play as it is. Depends on Core, UI and the screen flight helpers.
#pragma once

#include "Platform/UI/Graphic.h"
#include "Platform/UI/RectTransform.h"
#include "Scripts/Core/Content/FeedbackTuning.h"
#include "Scripts/Helpers/Singleton.h"

namespace Harvest {

class CardFlight : public Singleton<CardFlight> {
public:
    /// The picked card's parts whose look the flight copies; any may be missing.
    struct Picked {
        const Platform::Image* card = nullptr;
        const Platform::Image* disc = nullptr;
        const Platform::Image* icon = nullptr;
        const Platform::Text* name = nullptr;
        /// The level the tool reaches, on its pill.
        const Platform::Text* nextLevel = nullptr;
    };

    CardFlightLook look;
    /// The flying copy: the card, the tool's disc with its icon, its name and the level it reaches on
    /// a pill; hidden between flights.
    Platform::Ref<Platform::Image> card, disc, icon, levelPill;
    Platform::Ref<Platform::Text> name, levelCaption, level;

    /// Makes the hidden flying card under `layer`.
    void Build(Platform::Transform& layer);
    /// Flies a copy of `picked` from where it stands to where `toWorld` shows on the screen (straight
    /// up off the screen when that point is off the camera). A flight still on its way starts over.
    static void Launch(const Picked& picked, Platform::Vector3 toWorld);
    bool IsFlying() const { return _flying; }

    void Update() override;

private:
    void Fly(const Picked& picked, Platform::Vector3 toWorld);
    void Land();

    Platform::Vector3 _from{0}, _to{0};
    float _age = 0;
    bool _flying = false;
};

} // namespace Harvest
