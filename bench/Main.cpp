// Benchmark runner: runs every registered benchmark, then prints one "name: value" line per figure,
// so ./bench.sh ends with a list that a person or a script can read.
#include "Platform/Core/Log.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {

// Console output as usual, plus a copy of every counter for the summary at the end.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            std::string name = run.benchmark_name();
            _figures.emplace_back(name + "/real_time_" + benchmark::GetTimeUnitString(run.time_unit),
                                  run.GetAdjustedRealTime());
            for (const auto& [counter, value] : run.counters)
                _figures.emplace_back(name + "/" + counter, value.value);
        }
    }
    void PrintSummary() const {
        std::printf("\n");
        for (const auto& [name, value] : _figures)
            std::printf("%s: %.6g\n", name.c_str(), value);
    }

private:
    std::vector<std::pair<std::string, double>> _figures;
};

} // namespace

int main(int argc, char** argv) {
    Platform::Log::SetEcho(false);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintSummary();
    benchmark::Shutdown();
    return 0;
}
