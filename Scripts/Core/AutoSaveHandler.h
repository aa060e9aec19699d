// AutoSaveHandler: saves the progress on the first frame and then at a steady interval of play, so a
// killed process loses at most that much. A save is the engine's save round: every component's save step (the
// same steps a pause and a quit run), written in one transaction. The handler also keeps the play time over
// every session and stores it with each save, as that save's stamp.
#pragma once

#include "Platform/Core/Component.h"

namespace Harvest {

class AutoSaveHandler : public Platform::Component {
public:
    /// Seconds of play between two saves (tuning file, "save.interval").
    float interval = 10.f;
    /// When set, prints "play <seconds>" every frame and "saved <stamp> <gold> <eggplant> <tomato> <wheat>
    /// <corn>" after every steady save that reached the disk on standard output, so a test that kills the
    /// process can tell how old the stored progress is.
    bool printSaveTrace = false;

    /// Seconds of play over every session, up to this frame.
    double PlayTime() const { return _playTime; }

    void Awake() override;
    void Update() override;
    void OnSave() override;

private:
    double _playTime = 0;
    float _sinceSave = 0;
    bool _hasSaved = false;
};

} // namespace Harvest
