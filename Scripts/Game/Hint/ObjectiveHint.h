// ObjectiveHint: the arrow on the ground by the farmer that points to the next useful place: the
// cheapest land the player can pay off now, else the sell ring when a sale would pay for a land, else
// the nearest grown crop (see ObjectiveChoice). It chooses a few times a second from the ledger's
// counts and the scene's lands and crops, hands the target to the camera so that it stays in view, and
// each frame lays the arrow a short way from the farmer toward the target, turning smoothly and
// pulsing gently. The arrow fades out while a panel is open, while the game is paused or not started,
// and once the farmer is at the target.
// Depends on the player controller, the resource ledger, the land connections, the plant blocks, the
// user interface, the game's pause and start state and the camera controller.
#pragma once

#include "Platform/Core/Transform.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Render/MeshRenderer.h"
#include "Scripts/Core/Content/HintTuning.h"
#include "Scripts/Game/Utility/ObjectiveChoice.h"
#include "Scripts/Helpers/Singleton.h"
#include "Scripts/Model/Item.h"

#include <array>
#include <vector>

namespace Harvest {

class LandscapeConnectionHandler;
class PlantBlock;

class ObjectiveHint : public Singleton<ObjectiveHint> {
public:
    HintTuning tuning;
    /// Gold one sell drop of each produce kind pays, indexed by ProduceIndex.
    PerProduce<int> sellPrices{};
    /// The arrow's model: placed, turned and scaled by the hint, lying flat, pointing along its +z.
    Platform::Ref<Platform::Transform> arrow;
    /// The arrow's pieces, faded together.
    std::vector<Platform::Ref<Platform::MeshRenderer>> arrowParts;

    /// Registers as the single instance.
    void Awake() override;
    /// Chooses the target when it is time.
    void Update() override;
    /// Places, turns, pulses and fades the arrow.
    void LateUpdate() override;

    /// The current target.
    const Objective& Current() const { return _objective; }
    /// 0 hidden .. 1 fully shown.
    float Visibility() const { return _visibility; }
    /// Whether the arrow should be showing now: a target to point at, in play, no panel open, and the
    /// farmer not there yet. The arrow fades toward this.
    bool WantsToShow() const;

private:
    /// Takes the lands and crops in play from the engine's lists, and finds the sell ring once; an opened
    /// land brings new crops, seen from the next look on.
    void Rescan();
    void Evaluate();

    Objective _objective;
    float _timeToEvaluate = 0;
    float _timeToRescan = 0;
    float _visibility = 0;
    float _yaw = 0;
    float _pulsePhase = 0;

    std::vector<Platform::Ref<LandscapeConnectionHandler>> _lands;
    std::vector<Platform::Ref<PlantBlock>> _crops;
    Platform::Ref<Platform::Transform> _sellArea;
    // Reused every evaluation, so that choosing allocates nothing once they have grown.
    std::vector<Platform::Collider*> _colliderScan;
    std::vector<LandOffer> _offers;
    std::vector<Platform::Vector3> _grown;
};

} // namespace Harvest
