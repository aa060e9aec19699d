/*
 * Each output is optional and handled on its own: an empty path skips it, and a problem with one
 * does not keep the other from being checked or written. The record comes from the sampler's
 * Finish, so Write belongs after the last Step.
 */
#include "App/ReportRun.h"

#include "App/OutputPaths.h"
#include "App/Report/BalanceRecordJson.h"
#include "App/Report/RunReport.h"

#include <cstdio>

namespace HarvestApp {

namespace {

bool WriteFile(const std::string& path, const std::string& text, const char* what) {
    if (std::string problem = WriteTextFile(path, text); !problem.empty()) {
        std::fprintf(stderr, "harvest: cannot write the %s to %s: %s\n", what, path.c_str(), problem.c_str());
        return false;
    }
    return true;
}

} // namespace

bool ReportRun::Wanted(const Options& options) {
    return !options.reportPath.empty() || !options.reportDataPath.empty();
}

bool ReportRun::CheckOutputs(const Options& options) {
    // Both checks run before their results are combined, so a command line with two bad paths
    // hears about both.
    bool report = CheckOutputOption("--report", options.reportPath);
    bool data = CheckOutputOption("--report-data", options.reportDataPath);
    return report && data;
}

ReportRun::ReportRun(const Options& options, std::string playedLevel)
    : _options(options), _sampler(options.seed, std::move(playedLevel), options.frames) {}

bool ReportRun::Write(const Platform::Engine& engine) {
    const HarvestReport::BalanceRecord& record = _sampler.Finish(engine);
    bool ok = true;
    if (!_options.reportPath.empty())
        ok = WriteFile(_options.reportPath, HarvestReport::RunReportPage(record), "report") && ok;
    // The write stands left of `&& ok`, so the data is still attempted after the page failed.
    if (!_options.reportDataPath.empty())
        ok = WriteFile(_options.reportDataPath, HarvestReport::ToJson(record).dump() + "\n", "report data") &&
             ok;
    return ok;
}

} // namespace HarvestApp
