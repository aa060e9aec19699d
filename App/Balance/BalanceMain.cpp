// harvest-balance: merges the report data of several bot runs (harvest --report-data) into one page
// that shows the seeds side by side. balance.sh runs the seeds and calls it.
#include "App/Report/BalanceRecordJson.h"
#include "App/Report/SpreadReport.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <exception>
#include <fstream>
#include <sstream>

namespace {

// One run's record, or nothing (with one line on standard error) when the file cannot be read or is
// not report data.
std::optional<HarvestReport::BalanceRecord> ReadRun(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "harvest-balance: cannot read %s\n", path.c_str());
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json data = nlohmann::json::parse(text.str(), nullptr, false);
    if (data.is_discarded()) {
        std::fprintf(stderr, "harvest-balance: %s: not valid JSON\n", path.c_str());
        return std::nullopt;
    }
    try {
        return HarvestReport::FromJson(data);
    } catch (const HarvestReport::BalanceDataError& e) {
        std::fprintf(stderr, "harvest-balance: %s: %s\n", path.c_str(), e.what());
        return std::nullopt;
    }
}

int Run(int argc, char** argv) {
    CLI::App app{
        "harvest-balance: puts the balance report data of several runs (harvest --report-data) side by "
        "side on one self-contained HTML page."};
    std::string output = "balance.html";
    std::vector<std::string> inputs;
    app.add_option("-o,--output", output, "the page to write (default balance.html)");
    app.add_option("data", inputs, "report data files, one per run")->required();
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e);
    }

    std::vector<HarvestReport::BalanceRecord> runs;
    for (const std::string& path : inputs) {
        std::optional<HarvestReport::BalanceRecord> run = ReadRun(path);
        if (!run) return 2;
        runs.push_back(std::move(*run));
    }
    std::ofstream out(output, std::ios::binary | std::ios::trunc);
    out << HarvestReport::SpreadReportPage(runs);
    out.close();
    if (!out) {
        std::fprintf(stderr, "harvest-balance: cannot write the page to %s\n", output.c_str());
        return 1;
    }
    return 0;
}

} // namespace

// Anything unforeseen (memory running out) still ends in one line and a failure code, not an abort.
int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "harvest-balance: %s\n", e.what());
        return 1;
    }
}
