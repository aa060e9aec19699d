// PlayerReadout: the player's side of the heads-up display: the player's health from its stats, the
// health bar that floats over it, and its level report. Holds nothing: it finds the player's parts in
// the scene at each call.
#pragma once

#include "Scripts/Core/IPlayerReadout.h"

namespace Harvest {

class PlayerReadout final : public IPlayerReadout {
public:
    /// The one readout, living as long as the program.
    static const PlayerReadout& Shared();

    std::optional<Health> PlayerHealth() const override;
    Platform::Transform* FloatingHealthBar() const override;
    void ReportPlayerLevel() const override;
};

} // namespace Harvest
