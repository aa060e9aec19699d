// CoinFlight: coins that fly over the screen from a sale to the gold counter. Each sold drop that
// reaches the shop sends one coin from where the shop shows on the screen, along an arc, to the coin end
// of the gold counter's place, where the counter slides in as the gold arrives. The coins are a fixed set
// made with the screen; when all of them fly, the one nearest its landing starts again, so a sale never
// allocates. Only a show: the gold itself is paid at the sale.
// Depends on Core, UI and the screen flight helpers.
#pragma once

#include "Platform/UI/Graphic.h"
#include "Platform/UI/RectTransform.h"
#include "Scripts/Core/Content/FeedbackTuning.h"
#include "Scripts/Helpers/Singleton.h"

#include <vector>

namespace Harvest {

class CoinFlight : public Singleton<CoinFlight> {
public:
    CoinFlightLook look;
    /// The gold counter's place the coins land on, and the side of the screen it sits on (+1 left, -1
    /// right): its coin is drawn at the outer end. Unset, the coins land in the top left corner.
    Platform::Ref<Platform::RectTransform> target;
    float targetSide = 1.f;

    /// Makes `look.coins` hidden coins under `layer`.
    void Build(Platform::Transform& layer);
    /// Sends a coin from where `worldFrom` shows on the screen; nothing without the flight in the
    /// scene or when the point is off the camera.
    static void Launch(Platform::Vector3 worldFrom);
    /// How many coins are on their way.
    int Flying() const;
    /// The landing point on the screen now.
    Platform::Vector3 Landing() const;

    void Update() override;

private:
    struct Flight {
        Platform::Ref<Platform::Image> coin;
        Platform::Vector3 from{0};
        float age = 0;
        bool flying = false;
    };

    void Send(Platform::Vector3 screenFrom);

    std::vector<Flight> _flights;
};

} // namespace Harvest
