// ReportRun: the balance report's share of a run: it checks before the first frame that the report
// files asked for (--report, --report-data) can be written, steps the sampler after every frame and
// writes the page and the data when the run is over.
#pragma once

#include "App/BalanceSampler.h"
#include "App/Options.h"

#include <string>

namespace HarvestApp {

class ReportRun {
public:
    /// Whether the command line asks for a report page or report data.
    static bool Wanted(const Options& options);
    /// True when every report file asked for can be written; else one line on standard error.
    static bool CheckOutputs(const Options& options);

    /// `playedLevel` is the name of the level the run plays, for the page's summary.
    ReportRun(const Options& options, std::string playedLevel);
    /// Call after each frame.
    void Step(const Platform::Engine& engine) { _sampler.Step(engine); }
    /// Writes the files asked for; false, with one line on standard error per file, when one fails.
    bool Write(const Platform::Engine& engine);

private:
    const Options& _options;
    BalanceSampler _sampler;
};

} // namespace HarvestApp
