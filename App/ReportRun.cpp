#include "App/ReportRun.h"

#include "App/Report/BalanceRecordJson.h"
#include "App/Report/RunReport.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace HarvestApp {

namespace {

std::string Reason() {
    return errno != 0 ? std::strerror(errno) : "cannot open it";
}

// Opens the file for appending (which leaves an existing one as it is) and removes it again if it was
// not there before, so a path that cannot take the report is found before the run, not after it.
bool CanWrite(const std::string& path, const char* what) {
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
        std::fprintf(stderr, "harvest: cannot write the %s to %s: it is a folder\n", what, path.c_str());
        return false;
    }
    bool existed = std::filesystem::exists(path, error);
    errno = 0;
    std::ofstream probe(path, std::ios::app);
    if (!probe) {
        std::fprintf(stderr, "harvest: cannot write the %s to %s: %s\n", what, path.c_str(),
                     Reason().c_str());
        return false;
    }
    probe.close();
    if (!existed) std::filesystem::remove(path, error);
    return true;
}

bool WriteFile(const std::string& path, const std::string& text, const char* what) {
    errno = 0;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) {
        std::fprintf(stderr, "harvest: cannot write the %s to %s: %s\n", what, path.c_str(),
                     Reason().c_str());
        return false;
    }
    return true;
}

} // namespace

bool ReportRun::Wanted(const Options& options) {
    return !options.reportPath.empty() || !options.reportDataPath.empty();
}

bool ReportRun::CheckOutputs(const Options& options) {
    bool ok = true;
    if (!options.reportPath.empty()) ok = CanWrite(options.reportPath, "report") && ok;
    if (!options.reportDataPath.empty()) ok = CanWrite(options.reportDataPath, "report data") && ok;
    return ok;
}

ReportRun::ReportRun(const Options& options, std::string playedLevel)
    : _options(options), _sampler(options.seed, std::move(playedLevel), options.frames) {}

bool ReportRun::Write(const Platform::Engine& engine) {
    const HarvestReport::BalanceRecord& record = _sampler.Finish(engine);
    bool ok = true;
    if (!_options.reportPath.empty())
        ok = WriteFile(_options.reportPath, HarvestReport::RunReportPage(record), "report") && ok;
    if (!_options.reportDataPath.empty())
        ok = WriteFile(_options.reportDataPath, HarvestReport::ToJson(record).dump() + "\n", "report data") &&
             ok;
    return ok;
}

} // namespace HarvestApp
