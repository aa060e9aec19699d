/*
 * Lists the files a run reads and refuses a run whose written files would land on one it must
 * keep. CheckFilesApart turns each path into a file identity and works in two passes: the store
 * against the inputs, then each output against everything kept and the outputs before it. The
 * first clash prints one line and ends the check.
 */
#include "App/RunFiles.h"

#include "App/FileIdentity.h"
#include "Platform/Store/KeyValueStore.h"
#include "Platform/Store/StoreLock.h"

#include <cstdio>
#include <optional>
#include <span>
#include <string_view>

namespace HarvestApp {

namespace fs = std::filesystem;

namespace {

// Points into the caller's RunFile list, which must outlive it and must not grow while it is in
// use.
struct IdentifiedFile {
    const RunFile* file;
    std::optional<FileIdentity> identity;
};

// The first of `kept` that `file` leads to the same file as, or null.
const RunFile* Clash(const IdentifiedFile& file, std::span<const IdentifiedFile> kept) {
    if (!file.identity) return nullptr; // its folder is missing: the output checks say so
    // An entry without an identity never matches, since `file` has one by now.
    for (const IdentifiedFile& other : kept)
        if (other.identity == file.identity) return other.file;
    return nullptr;
}

std::vector<IdentifiedFile> Identify(const std::vector<RunFile>& files) {
    std::vector<IdentifiedFile> identified;
    identified.reserve(files.size());
    for (const RunFile& file : files)
        identified.push_back({&file, IdentityOf(file.path)});
    return identified;
}

// Returns false in every case, so a caller can report and fail in one statement.
bool Refuse(const RunFile& written, const RunFile& kept) {
    std::fprintf(stderr, "harvest: %s cannot write %s: it is %s\n", written.role.c_str(),
                 written.path.string().c_str(), kept.role.c_str());
    return false;
}

} // namespace

std::vector<RunFile> ContentFiles(const fs::path& contentDirectory, const std::string& levelPath) {
    std::vector<RunFile> files{{"the tuning file", contentDirectory / "tuning.json"}};
    if (!levelPath.empty()) {
        files.push_back({"the level file", levelPath});
        return files;
    }
    files.push_back({"the play order", contentDirectory / "playorder.json"});
    std::error_code ec;
    // With the error code, a folder that cannot be opened yields an empty loop instead of an
    // exception.
    for (const auto& entry : fs::directory_iterator(contentDirectory / "levels", ec))
        if (entry.path().extension() == ".json") files.push_back({"a level file", entry.path()});
    return files;
}

bool CheckFilesApart(const Options& options, const fs::path& storePath, const std::vector<RunFile>& inputs) {
    const RunFile store{options.savePath.empty() ? "the progress store" : "--save", storePath};
    std::vector<RunFile> kept = inputs;
    if (!options.replayPath.empty()) kept.push_back({"the replay given to --replay", options.replayPath});
    const std::vector<IdentifiedFile> identifiedInputs = Identify(kept);
    // Runs before the store joins `kept`, or the store would clash with itself. The pointers made
    // here go stale once `kept` grows below, so the list is identified afresh later.
    if (const RunFile* clash = Clash({&store, IdentityOf(store.path)}, identifiedInputs))
        return Refuse(store, *clash);

    // SQLite keeps its files beside the file the store's path leads to.
    std::error_code ec;
    // Follows symbolic links, so a store path linking into another folder has its companions
    // looked for in that folder.
    fs::path resolved = fs::weakly_canonical(fs::absolute(storePath, ec), ec);
    if (ec) resolved = storePath;
    kept.push_back({"the progress store", storePath});
    for (const fs::path& companion : Platform::KeyValueStore::CompanionFiles(resolved))
        kept.push_back({"a file of the progress store", companion});
    kept.push_back({"the progress store's lock file", Platform::StoreLock::PathFor(storePath)});

    std::vector<RunFile> outputs;
    const std::pair<const char*, const std::string&> named[] = {{"--record", options.recordPath},
                                                                {"--screenshot", options.screenshotPath},
                                                                {"--dump-state", options.dumpStatePath},
                                                                {"--report", options.reportPath},
                                                                {"--report-data", options.reportDataPath}};
    // "-" sends the state dump to standard output, so there is no file to compare; for the other
    // options it counts as a path.
    for (const auto& [option, path] : named)
        if (!path.empty() && !(path == "-" && std::string_view(option) == "--dump-state"))
            outputs.push_back({option, path});

    // Outputs after one may not name it either.
    for (const RunFile& output : outputs)
        kept.push_back({"the file given to " + output.role, output.path});
    const std::vector<IdentifiedFile> identifiedKept = Identify(kept);
    // The outputs sit at the end of `kept` in their own order. With 12 entries and 2 outputs this
    // is 10: the first output is compared with entries 0 to 9, the second with 0 to 10, so none
    // meets itself and each pair is tested once.
    const std::size_t firstOutput = identifiedKept.size() - outputs.size();
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        const IdentifiedFile& output = identifiedKept[firstOutput + i];
        const auto before = std::span(identifiedKept).first(firstOutput + i);
        if (const RunFile* clash = Clash(output, before)) return Refuse(outputs[i], *clash);
    }
    return true;
}

} // namespace HarvestApp
