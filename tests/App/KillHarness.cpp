// Kill harness: starts the headless autoplay on one progress store again and again and kills it with
// SIGKILL at a random moment of each run (seeded), then checks what a player would find at the next
// start: SQLite's integrity check passes, the next start does not move the store aside, the stored
// progress is no older than the save interval, and it is a record the game was in at some moment (see
// KillTrace.h): every land owes what the payments saved with the counts left it, no pile is looted and no
// special upgrade bought without the counts of that moment. A run the bot ends itself by finishing a
// level is checked as a normal quit and is not counted as a kill; runs go on until --runs kills have
// been made.
// With --scenario moments the bot plays a small copy of the first level whose lands, special upgrades
// and stays cost little, with loot piles on its way and a store that starts over every few runs with
// produce to sell; each run aims its kill at a few frames after a payment, a loot, a sale or a purchase,
// in turn, so kills land at those moments far more often than the bot's own play would bring them.
// Prints, under the prefix "kill" (or --prefix), "kill_runs: N" (kills made), "kill_failures: F" (runs with a
// failed check), "kill_max_age_s: X", "kill_in_save: W" (kills that came while a save was running),
// "kill_level_ends: E" (runs that ended on a finished level) and
// "kill_during_<payment|loot|purchase|sale|pick>: K" (kills that came at such a change, or while a sale's
// drops flew); exits 1 when a check failed.
#include "KillScenario.h"
#include "KillTrace.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <poll.h>
#include <random>
#include <set>
#include <sqlite3.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Options {
    std::string harvest;
    fs::path content;
    fs::path work;
    int runs = 20;
    unsigned seed = 1;
    double maxWaitSeconds = 1.5;
    std::optional<double> interval; // replaces the content's save interval
    double frameTime = 1.0 / 60.0;
    bool moments = false;        // the moments scenario
    std::string prefix = "kill"; // of the figures printed
};

/// What the store file holds, read from a copy so the game's next start sees the file as it was left.
struct StoreState {
    bool exists = false;
    std::string integrity;
    std::optional<float> stamp;
    KillTrace::Rows rows;
};

bool ParseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string name = argv[i];
        std::string value = argv[i + 1];
        if (name == "--harvest")
            o.harvest = value;
        else if (name == "--content")
            o.content = value;
        else if (name == "--work")
            o.work = value;
        else if (name == "--runs")
            o.runs = std::stoi(value);
        else if (name == "--seed")
            o.seed = static_cast<unsigned>(std::stoul(value));
        else if (name == "--max-wait")
            o.maxWaitSeconds = std::stod(value);
        else if (name == "--interval")
            o.interval = std::stod(value);
        else if (name == "--scenario" && value == "moments")
            o.moments = true;
        else if (name == "--prefix")
            o.prefix = value;
        else
            return false;
    }
    return !o.harvest.empty() && !o.content.empty() && !o.work.empty() && o.runs > 0;
}

// Reads everything available on `fd` into `pending`, handing every complete line to the trace.
// Returns false at the end of the stream.
template <typename OnLine> bool ReadLines(int fd, std::string& pending, OnLine&& onLine) {
    char buffer[8192];
    ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0) return errno == EINTR || errno == EAGAIN;
    if (got == 0) return false;
    pending.append(buffer, static_cast<std::size_t>(got));
    std::size_t start = 0;
    for (std::size_t end; (end = pending.find('\n', start)) != std::string::npos; start = end + 1)
        onLine(pending.substr(start, end - start));
    pending.erase(0, start);
    return true;
}

/// Starts the game with its standard output on a pipe and its standard error in `errorFile`.
pid_t StartGame(const Options& o, const std::vector<std::string>& extraArgs, const fs::path& store,
                const fs::path& content, const fs::path& errorFile, unsigned gameSeed, int& outFd) {
    int fds[2];
    if (::pipe(fds) != 0) return -1;
    pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(fds[1], STDOUT_FILENO);
        int err = ::open(errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (err >= 0) ::dup2(err, STDERR_FILENO);
        ::close(fds[0]);
        ::close(fds[1]);
        ::setenv("HARVEST_SAVE_TRACE", "1", 1);
        ::setenv("HARVEST_CONTENT_DIR", content.c_str(), 1);
        std::vector<std::string> args = {o.harvest,
                                         "--headless",
                                         "--autoplay",
                                         "--save",
                                         store.string(),
                                         "--seed",
                                         std::to_string(gameSeed)};
        args.insert(args.end(), extraArgs.begin(), extraArgs.end());
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execv(o.harvest.c_str(), argv.data());
        std::_Exit(127);
    }
    ::close(fds[1]);
    outFd = fds[0];
    return pid;
}

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

StoreState ReadStore(const fs::path& store, const fs::path& scratch) {
    StoreState state;
    if (!fs::exists(store)) return state;
    state.exists = true;
    // A copy with its journal: opening it may roll a killed transaction back, which must happen to the
    // game's own file only when the game starts.
    fs::remove_all(scratch);
    fs::create_directories(scratch);
    const fs::path copy = scratch / "copy.db";
    fs::copy_file(store, copy);
    for (const char* suffix : {"-journal", "-wal"})
        if (fs::exists(store.string() + suffix))
            fs::copy_file(store.string() + suffix, copy.string() + suffix);

    sqlite3* db = nullptr;
    if (sqlite3_open_v2(copy.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        state.integrity = std::string("cannot open: ") + sqlite3_errmsg(db);
        sqlite3_close(db);
        return state;
    }
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr) == SQLITE_OK &&
        sqlite3_step(check) == SQLITE_ROW && sqlite3_column_text(check, 0))
        state.integrity = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
    else
        state.integrity = sqlite3_errmsg(db);
    sqlite3_finalize(check);

    sqlite3_stmt* rows = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &rows, nullptr) == SQLITE_OK) {
        while (sqlite3_step(rows) == SQLITE_ROW) {
            std::string key = reinterpret_cast<const char*>(sqlite3_column_text(rows, 0));
            state.rows[key] = sqlite3_column_double(rows, 1);
            if (key == "PlayTime") state.stamp = static_cast<float>(sqlite3_column_double(rows, 1));
        }
    }
    sqlite3_finalize(rows);
    sqlite3_close(db);
    return state;
}

bool MovedAsideFiles(const fs::path& dir) {
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos) return true;
    return false;
}

// The failures a start of the game may report about the store in its standard error.
std::string StoreComplaint(const fs::path& errorFile) {
    std::string text = ReadText(errorFile);
    for (const char* sign : {"moved it to", "cannot save", "cannot read", "not a valid store"}) {
        std::size_t at = text.find(sign);
        if (at != std::string::npos) {
            std::size_t begin = text.rfind('\n', at);
            begin = begin == std::string::npos ? 0 : begin + 1;
            return text.substr(begin, text.find('\n', at) - begin);
        }
    }
    return {};
}

fs::path PrepareContent(const Options& o) {
    if (!o.interval && !o.moments) return o.content;
    const fs::path copy = o.work / "content";
    fs::remove_all(copy);
    fs::copy(o.content, copy, fs::copy_options::recursive);
    if (o.moments) KillScenario::PrepareMomentsContent(copy);
    if (o.interval) {
        nlohmann::json tuning = nlohmann::json::parse(ReadText(copy / "tuning.json"));
        tuning["save"]["interval"] = *o.interval;
        std::ofstream(copy / "tuning.json") << tuning.dump(2);
    }
    return copy;
}

// The kind of change a kill came at: the last change printed, when the kill came within a few frames
// of it (or before its save was printed), or while the drops of a sale still flew.
std::optional<KillTrace::MomentKind> KilledAt(const KillTrace::Run& run, double killedBy) {
    const KillTrace::Entry* change = run.LastChange();
    if (!change) return std::nullopt;
    bool unsaved = run.entries.back().saved == false;
    double window = change->kind == KillTrace::MomentKind::Sale ? 3.0 : 0.25;
    if (unsaved || killedBy - change->stamp <= window) return change->kind;
    return std::nullopt;
}

double IntervalOf(const fs::path& content) {
    return nlohmann::json::parse(ReadText(content / "tuning.json"))["save"]["interval"].get<double>();
}

} // namespace

int main(int argc, char** argv) {
    Options o;
    if (!ParseOptions(argc, argv, o)) {
        std::fprintf(stderr,
                     "usage: kill_harness --harvest PATH --content DIR --work DIR [--runs N] [--seed N] "
                     "[--max-wait SECONDS] [--interval SECONDS] [--scenario moments] [--prefix NAME]\n");
        return 2;
    }
    std::signal(SIGPIPE, SIG_IGN);
    // Starts from a new game; only what the harness itself makes in the folder is removed.
    fs::create_directories(o.work);
    for (const auto& entry : fs::directory_iterator(o.work))
        if (entry.path().filename().string().rfind("progress.db", 0) == 0) fs::remove(entry.path());
    for (const char* name : {"check", "content", "stderr.txt"})
        fs::remove_all(o.work / name);
    const fs::path content = PrepareContent(o);
    const double interval = IntervalOf(content);
    // A save lands on the first frame at or past the interval, and the kill may come up to a frame after
    // the last play time printed; the stamp is a float.
    const double allowedAge = interval + 2 * o.frameTime + 0.01;
    const fs::path store = o.work / "progress.db";
    const fs::path errors = o.work / "stderr.txt";
    std::mt19937 random(o.seed);
    std::uniform_real_distribution<double> wait(0.0, o.maxWaitSeconds);

    std::set<int> failedRuns;
    double maxAge = 0;
    int inSave = 0; // kills that came while a save was running
    int kills = 0;
    int levelEnds = 0; // runs the bot ended itself by finishing a level
    std::map<KillTrace::MomentKind, int> killedAt;
    auto fail = [&](int run, const std::string& what) {
        failedRuns.insert(run);
        std::fprintf(stderr, "kill run %d: %s\n", run, what.c_str());
    };
    // The moments scenario aims each run's kill at one kind of change, in turn, a few frames after it.
    const KillTrace::MomentKind aims[] = {KillTrace::MomentKind::Payment, KillTrace::MomentKind::Loot,
                                          KillTrace::MomentKind::Sale, KillTrace::MomentKind::Purchase};
    std::uniform_int_distribution<int> aimFrames(0, 6);
    std::uniform_int_distribution<int> saleFrames(0, 100);
    constexpr int RunsPerStore = 4;

    // A run the bot ends by finishing a level is no kill, so there may be more runs than kills.
    const int maxRuns = o.runs * 4;
    int run = 0;
    for (; kills < o.runs && run < maxRuns; ++run) {
        if (o.moments && run % RunsPerStore == 0 && !KillScenario::SeedStore(store)) {
            fail(run, "cannot write the scenario's store");
            break;
        }
        const StoreState before = ReadStore(store, o.work / "check");
        const double startStamp = before.stamp.value_or(0.f);
        int fd = -1;
        pid_t pid = StartGame(o, {}, store, content, errors, o.seed + static_cast<unsigned>(run), fd);
        if (pid < 0) {
            fail(run, "cannot start the game");
            break;
        }
        KillTrace::Run trace;
        std::string pending;
        // Each kind in turn, starting one further on with every new store, so that each is aimed at
        // early and late in a store's life.
        const auto aim = aims[static_cast<std::size_t>(run + run / RunsPerStore) % std::size(aims)];
        int framesToKill = -1; // counting down once the aimed change was seen
        auto onLine = [&](const std::string& line) {
            std::size_t changes = trace.entries.size();
            trace.Parse(line);
            if (framesToKill > 0 && line.rfind("play ", 0) == 0) --framesToKill;
            if (!o.moments || framesToKill >= 0 || trace.entries.size() == changes) return;
            const KillTrace::Entry& entry = trace.entries.back();
            if (!entry.saved && entry.kind == aim)
                framesToKill = aim == KillTrace::MomentKind::Sale ? saleFrames(random) : aimFrames(random);
        };
        // An aimed run waits up to four times the longest random wait for its change, then is killed.
        const double waitSeconds = o.moments ? o.maxWaitSeconds * 4 : wait(random);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(waitSeconds);
        bool open = true;
        bool exitedEarly = false;
        while (open) {
            if (framesToKill == 0) break;
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) break;
            pollfd poll{fd, POLLIN, 0};
            if (::poll(&poll, 1, static_cast<int>(left.count())) > 0) open = ReadLines(fd, pending, onLine);
        }
        // Output closed before the kill: the game is quitting on its own (it closes its standard output
        // just before the process ends), so it is left to finish rather than killed on its way out.
        if (!open) exitedEarly = true;
        if (!exitedEarly) ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        while (open)
            open = ReadLines(fd, pending, onLine);
        ::close(fd);

        if (exitedEarly && WIFEXITED(status) && WEXITSTATUS(status) == 0) {
            // A headless bot run ends when it finishes a level: a normal quit, whose store must be whole
            // too. The next run goes on from the success panel.
            ++levelEnds;
            const StoreState ended = ReadStore(store, o.work / "check");
            if (!ended.exists || ended.integrity != "ok")
                fail(run, "the store after the run that finished a level: " + ended.integrity);
            for (const std::string& fault : KillTrace::CheckChanges(trace))
                fail(run, fault);
            continue;
        }
        if (exitedEarly || !WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
            fail(run, "the game ended before it was killed (" +
                          (WIFEXITED(status) ? "exit status " + std::to_string(WEXITSTATUS(status))
                                             : "signal " + std::to_string(WTERMSIG(status))) +
                          "): " + ReadText(errors));
            continue;
        }
        ++kills;
        if (std::string complaint = StoreComplaint(errors); !complaint.empty())
            fail(run, "the start complained about the store left by the run before: " + complaint);
        if (MovedAsideFiles(o.work)) {
            fail(run, "the store was moved aside");
            break;
        }

        // The frame that printed the last play time was due to save (the first frame always is) and
        // never reported the save: the kill came during that save or just after it.
        const std::vector<const KillTrace::Entry*> saves = trace.Saves();
        if (trace.lastPlay && (saves.empty() || *trace.lastPlay - saves.back()->stamp >= interval - 1e-3))
            ++inSave;
        const double killedBy = trace.lastPlay.value_or(startStamp) + o.frameTime;
        if (auto kind = KilledAt(trace, killedBy)) ++killedAt[*kind];
        const StoreState after = ReadStore(store, o.work / "check");
        if (!after.exists) {
            if (before.exists) fail(run, "the store file is gone");
            continue;
        }
        if (after.integrity != "ok") {
            fail(run, "integrity check: " + after.integrity);
            continue;
        }
        const double stamp = after.stamp.value_or(0.f);
        const double age = killedBy - stamp;
        maxAge = std::max(maxAge, age);
        char line[256];
        if (age > allowedAge) {
            std::snprintf(line, sizeof line,
                          "stored progress is %.3f s old at the kill (stamp %.3f), more than %.3f", age,
                          stamp, allowedAge);
            fail(run, line);
        }
        if (stamp > killedBy + 0.01) {
            std::snprintf(line, sizeof line, "stored stamp %.3f is later than the kill (%.3f)", stamp,
                          killedBy);
            fail(run, line);
        }
        if (!saves.empty() && after.stamp.value_or(0.f) < saves.back()->stamp) {
            std::snprintf(line, sizeof line, "the save at %.3f was reported but the store holds %.3f",
                          static_cast<double>(saves.back()->stamp), stamp);
            fail(run, line);
        }
        for (const std::string& fault : KillTrace::CheckChanges(trace))
            fail(run, fault);
        if (auto fault = KillTrace::CheckStoredRecord(trace, before.rows, after.rows))
            fail(run, "the store holds no record the game was in: " + *fault);
    }

    // The scenario is there to kill at each kind of change it aims at: a run of it that never did proves
    // nothing about that kind.
    for (KillTrace::MomentKind kind : aims)
        if (o.moments && killedAt[kind] == 0)
            fail(run, std::string("no kill came at a ") + KillTrace::Name(kind));
    if (kills < o.runs)
        fail(run, "only " + std::to_string(kills) + " kills in " + std::to_string(run) + " runs");

    // The start after the last kill: a normal run of a few frames that must find the store as it was left.
    if (fs::exists(store)) {
        int fd = -1;
        pid_t pid = StartGame(o, {"--frames", "3"}, store, content, errors, o.seed, fd);
        KillTrace::Run trace;
        std::string pending;
        auto onLine = [&trace](const std::string& line) { trace.Parse(line); };
        while (pid > 0 && ReadLines(fd, pending, onLine)) {
        }
        int status = 0;
        if (pid > 0) ::waitpid(pid, &status, 0);
        if (fd >= 0) ::close(fd);
        if (pid < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            fail(run, "the start after the last kill failed: " + ReadText(errors));
        else if (std::string complaint = StoreComplaint(errors); !complaint.empty())
            fail(run, "the start after the last kill complained about the store: " + complaint);
        if (MovedAsideFiles(o.work)) fail(run, "the store was moved aside after the last kill");
    }

    const char* p = o.prefix.c_str();
    std::printf("%s_runs: %d\n%s_failures: %zu\n%s_max_age_s: %.3f\n%s_in_save: %d\n%s_level_ends: %d\n", p,
                kills, p, failedRuns.size(), p, maxAge, p, inSave, p, levelEnds);
    for (KillTrace::MomentKind kind : KillTrace::AllMomentKinds)
        std::printf("%s_during_%s: %d\n", p, KillTrace::Name(kind), killedAt[kind]);
    return failedRuns.empty() ? 0 : 1;
}
