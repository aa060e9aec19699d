// AutoSaveHandler: saves the progress on the first frame and then at a steady interval of play, so a
// killed process loses at most that much. A save is the engine's save round (the same round a pause and
// a quit run): the components' save steps and the whole progress, written in one transaction. The handler
// also keeps the play time over every session and stores it with each save, as that save's stamp, and prints
// the save trace.
#pragma once

#include "Scripts/Core/Content/TuningContent.h"
#include "Scripts/Helpers/Singleton.h"

namespace Harvest {

class AutoSaveHandler : public Singleton<AutoSaveHandler> {
public:
    /// Seconds of play between two saves (tuning file, "save.interval").
    float interval = SaveTuning{}.interval;
    /// When set, prints on standard output "play <seconds>" every frame, "saved <stamp> <gold> <eggplant>
    /// <tomato> <wheat> <corn>" after every steady save and every save of a change that must not be
    /// undone that reached the disk (the counts as stored, value in flight included), and a line for each
    /// such change before its save (see TraceMoment), so a test that kills the process can tell what the
    /// store should hold.
    bool printSaveTrace = false;

    /// Seconds of play over every session, up to this frame.
    double PlayTime() const { return _playTime; }

    void Awake() override;
    void Update() override;
    void OnSave() override;

    /// Whether the save trace is printed.
    static bool Tracing();
    /// Prints "<what> <stamp> " and the formatted rest as one line of the trace, the stamp being the one
    /// the next save stores; nothing when the trace is off.
    static void TraceMoment(const char* what, const char* format, ...) __attribute__((format(printf, 2, 3)));
    /// Prints the "saved" line of the save just made; nothing when the trace is off.
    static void TraceSave();

private:
    double _playTime = 0;
    float _sinceSave = 0;
    bool _hasSaved = false;
};

} // namespace Harvest
