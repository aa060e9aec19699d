// harvest: the game's executable. Parses the command line and hands over to the runner.
#include "App/Options.h"
#include "App/OutputPaths.h"
#include "App/Runner.h"

int main(int argc, char** argv) {
    HarvestApp::Options options;
    if (auto exitCode = HarvestApp::ParseOptions(argc, argv, options))
        return HarvestApp::FinishStandardOutput(*exitCode);
    return HarvestApp::FinishStandardOutput(HarvestApp::Run(options));
}
