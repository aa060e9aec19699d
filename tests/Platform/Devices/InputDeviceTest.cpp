/*
 * Drives the input system with a scripted pointer, without a window, and checks what each engine
 * frame reports. Pointer calls made between two frames are gathered and show up in the next step,
 * so tests script first, step second and read last. Recordings are saved from one scene and
 * replayed in another, where the file takes over from the live pointer until its frames run out.
 * The reader is also given text directly, in older and current formats, and damaged files must
 * leave the live pointer in charge.
 */
#include "Platform/Core/Core.h"
#include "Platform/Input/Input.h"
#include "Platform/Input/ScriptedPointer.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

using namespace Platform;

namespace {

constexpr float FrameTime = 1 / 60.f;

// An engine with an input system fed by a scripted pointer. The system takes ownership of the
// source, so the raw pointer is taken before the move and is only good while the scene lives.
struct InputScene {
    InputScene() {
        auto source = std::make_unique<ScriptedPointer>();
        pointer = source.get();
        input = &engine.AddSystem<InputSystem>(std::move(source));
    }
    void Step() { engine.Frame(FrameTime); }
    Engine engine;
    ScriptedPointer* pointer = nullptr;
    InputSystem* input = nullptr;
};

// Every message written to the log while it lives.
struct LogCapture {
    LogCapture() {
        id = Log::Subscribe(
            [this](const std::string& message, const std::string&, LogType) { lines.push_back(message); });
    }
    ~LogCapture() { Log::Unsubscribe(id); }
    int id;
    std::vector<std::string> lines;
};

// The process id in the name keeps test processes running at the same time from overwriting each
// other's files.
std::filesystem::path TempFile(const std::string& name) {
    return std::filesystem::temp_directory_path() /
           ("harvest-devices-" + std::to_string(::getpid()) + "-" + name);
}

} // namespace

TEST(ScriptedPointer, PressAndReleaseShowInTheNextFrameOnly) {
    InputScene scene;
    struct Expected {
        bool pressed, released, held;
    };
    std::vector<Expected> seen;
    // Steps first and reads afterwards, so each entry holds what game code would see in that
    // frame.
    auto record = [&] {
        scene.Step();
        seen.push_back({Input::GetPointerDown(), Input::GetPointerUp(), Input::GetPointer()});
    };
    scene.pointer->Press({10, 20});
    record(); // the press frame
    record(); // held
    scene.pointer->MoveTo({30, 40});
    record(); // held, moved
    scene.pointer->Release();
    record();                 // the release frame
    record();                 // at rest
    scene.pointer->Release(); // lifting a finger that is not down does nothing
    record();
    scene.pointer->Tap({5, 5});
    record(); // down and up in one frame

    // One row per recorded frame. A tap gives pressed and released together but not held, because
    // held tells the state at the end of the frame. The row before it, at rest, is the release
    // without a finger down.
    const Expected expected[] = {{true, false, true},  {false, false, true},  {false, false, true},
                                 {false, true, false}, {false, false, false}, {false, false, false},
                                 {true, true, false}};
    ASSERT_EQ(seen.size(), std::size(expected));
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].pressed, expected[i].pressed) << "frame " << i;
        EXPECT_EQ(seen[i].released, expected[i].released) << "frame " << i;
        EXPECT_EQ(seen[i].held, expected[i].held) << "frame " << i;
    }
    EXPECT_EQ(Input::PointerPosition(), (Vector3{5, 5, 0}));
}

TEST(ScriptedPointer, NonFinitePositionsAreIgnored) {
    InputScene scene;
    scene.pointer->Press({10, 20});
    // One bad coordinate drops the whole position, so the good y of 1 is not taken either and the
    // pointer stays at 10, 20.
    scene.pointer->MoveTo({std::nanf(""), 1});
    scene.pointer->Press({INFINITY, 3});
    scene.Step();
    EXPECT_EQ(Input::PointerPosition(), (Vector3{10, 20, 0}));
    EXPECT_TRUE(Input::GetPointerDown());
}

TEST(InputRecording, ReplayReproducesTheRecordedFramesAndTheirConditions) {
    std::filesystem::path path = TempFile("replay.txt");
    std::vector<RecordedFrame> recorded;
    {
        InputScene scene;
        // The seed is above 2147483647, the largest signed 32-bit value, so it survives only if it
        // is written and read as unsigned.
        scene.input->StartRecording(4000000007u);
        // Positions and frame times have more digits than a short decimal print would keep. The
        // replay is compared for exact equality, so the file must store enough digits to restore
        // each float.
        scene.pointer->Press({100.123456f, 200.654321f});
        for (int i = 0; i < 30; ++i) {
            scene.pointer->MoveTo({100.123456f + i * 3.3333333f, 200.654321f - i * 0.1f});
            if (i == 20) scene.pointer->Release();
            if (i == 25) scene.pointer->Tap({1.0e-3f, 1919.99f});
            // A window's frame times are uneven; it may be resized or lose focus.
            FrameConditions conditions{0.0123456789f + i * 1.0e-4f, 540 + (i > 10) * 100, 960,
                                       i > 15 && i < 18};
            scene.input->SetFrameConditions(conditions);
            // True for frames 3, 10, 17 and 24. The odd ones send down with steering and the even
            // ones back, so different commands are saved, with frames without any in between.
            if (i % 7 == 3) { // now and then a key press for the screens
                NavigationState keys;
                keys.back = i % 2 == 0;
                keys.down = keys.steering = i % 2 == 1;
                scene.pointer->Navigate(keys);
            }
            scene.Step();
            // Stored after the step, when State and Navigation hold what this frame used. These
            // copies are what the replay is checked against.
            recorded.push_back({conditions, scene.input->State(), scene.input->Navigation()});
        }
        // Ending with the finger down leaves the replay a press that it must finish by itself. No
        // new conditions are set for this frame, so the previous ones are expected again.
        scene.pointer->Press({7, 7}); // held at the end of the recording
        scene.Step();
        recorded.push_back({recorded.back().conditions, scene.input->State(), {}});
        ASSERT_TRUE(scene.input->SaveRecording(path.string()));
    }

    InputScene replay;
    ASSERT_TRUE(replay.input->LoadReplay(path.string()));
    EXPECT_EQ(replay.input->ReplaySeed(), 4000000007u);
    replay.pointer->Press({999, 999}); // the live source is not read while replaying
    for (std::size_t i = 0; i < recorded.size(); ++i) {
        // Conditions are read before the step because they describe the frame about to run, while
        // pointer and navigation are compared after it. Once the last frame is used up, the
        // conditions become null and the replay counts as ended.
        ASSERT_NE(replay.input->ReplayConditions(), nullptr) << "frame " << i;
        EXPECT_EQ(*replay.input->ReplayConditions(), recorded[i].conditions) << "frame " << i;
        EXPECT_FALSE(replay.input->ReplayEnded());
        replay.Step();
        EXPECT_EQ(replay.input->State(), recorded[i].pointer) << "frame " << i;
        EXPECT_EQ(replay.input->Navigation(), recorded[i].navigation) << "frame " << i;
    }
    EXPECT_EQ(replay.input->ReplayConditions(), nullptr);
    EXPECT_TRUE(replay.input->ReplayEnded());
    // After the last frame the finger lifts once where it was, then rests.
    replay.Step();
    // The recording stopped while held at 7, 7. One released frame at that place keeps the press
    // from staying stuck, and the live press at 999, 999 still doesn't show.
    EXPECT_EQ(replay.input->State(), (PointerState{false, true, false, {7, 7}}));
    replay.Step();
    EXPECT_EQ(replay.input->State(), (PointerState{false, false, false, {7, 7}}));
    std::filesystem::remove(path);
}

TEST(InputRecording, ReadsEveryFormatWithEitherLineEnding) {
    // The two frames that all the texts below encode. Times and positions such as 0.5 and 21.25
    // are compared exactly after parsing.
    const RecordedFrame first{{0.02f, 540, 960, false}, {true, false, true, {10.5f, 20}}, {}};
    const RecordedFrame second{{0.5f, 600, 800, true}, {false, true, false, {11, 21.25f}}, {}};
    struct Case {
        const char* name;
        std::string text;
        bool hasConditions;
        // Optional, since a seed of 0 is a real seed and must differ from a recording that has
        // none.
        std::optional<std::uint32_t> seed;
    };
    // The first format has only pressed, released, held, x and y. The second puts frame time,
    // width, height and a flag before them, and the third adds a seed line and may end each frame
    // with a commands number.
    const Case cases[] = {
        {"current, LF",
         "harvest-input 3\nseed 77\n0.02 540 960 0 1 0 1 10.5 20\n0.5 600 800 1 0 1 0 11 21.25\n", true, 77},
        {"current, CRLF",
         "harvest-input 3\r\nseed 0\r\n0.02 540 960 0 1 0 1 10.5 20\r\n0.5 600 800 1 0 1 0 11 21.25\r\n",
         true, 0},
        {"without a seed, LF",
         "harvest-input 2\n0.02 540 960 0 1 0 1 10.5 20\n0.5 600 800 1 0 1 0 11 21.25\n",
         true,
         {}},
        {"pointer only, CRLF", "harvest-input 1\r\n1 0 1 10.5 20\r\n0 1 0 11 21.25\r\n", false, {}},
        {"with the screens' commands (none here)",
         "harvest-input 3\nseed 77\n0.02 540 960 0 1 0 1 10.5 20 0\n0.5 600 800 1 0 1 0 11 21.25 0\n", true,
         77},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::istringstream in(c.text);
        InputRecording recording;
        std::string error;
        ASSERT_TRUE(recording.Read(in, error)) << error;
        EXPECT_EQ(recording.hasConditions, c.hasConditions);
        EXPECT_EQ(recording.seed, c.seed);
        ASSERT_EQ(recording.frames.size(), 2u);
        EXPECT_EQ(recording.frames[0].pointer, first.pointer);
        EXPECT_EQ(recording.frames[1].pointer, second.pointer);
        if (c.hasConditions) {
            EXPECT_EQ(recording.frames[0].conditions, first.conditions);
            EXPECT_EQ(recording.frames[1].conditions, second.conditions);
        }
    }
}

TEST(InputRecording, MalformedRecordingsAreRefusedWithALogLine) {
    struct Case {
        const char* name;
        const char* contents;
    };
    // Each text has a single defect, mostly with the rest well formed. The seed 4294967296 is 2 to
    // the power 32, one more than fits. In the case with too few fields the first frame is good,
    // so one bad line is enough to refuse the whole file.
    const Case cases[] = {
        {"empty", ""},
        {"unknown header", "harvest-input 9\n0 0 0 1 1\n"},
        {"no seed line", "harvest-input 3\n0.02 540 960 0 0 0 0 1 1\n"},
        {"a negative seed", "harvest-input 3\nseed -1\n0.02 540 960 0 0 0 0 1 1\n"},
        {"a seed beyond 32 bits", "harvest-input 3\nseed 4294967296\n0.02 540 960 0 0 0 0 1 1\n"},
        {"a seed with more after it", "harvest-input 3\nseed 12 13\n0.02 540 960 0 0 0 0 1 1\n"},
        {"pointer fields only in the current format", "harvest-input 2\n0 0 0 1 1\n"},
        {"negative frame time", "harvest-input 2\n-0.1 540 960 0 0 0 0 1 1\n"},
        {"non-finite frame time", "harvest-input 2\ninf 540 960 0 0 0 0 1 1\n"},
        {"empty screen", "harvest-input 2\n0.02 0 960 0 0 0 0 1 1\n"},
        {"too few fields", "harvest-input 1\n0 0 0 1 1\n1 0 1 5\n"},
        {"not a number", "harvest-input 1\n1 0 1 five 5\n"},
        {"non-finite position", "harvest-input 1\n1 0 1 nan 5\n"},
        {"commands beyond the known ones", "harvest-input 3\nseed 1\n0.02 540 960 0 0 0 0 1 1 256\n"},
        {"negative commands", "harvest-input 3\nseed 1\n0.02 540 960 0 0 0 0 1 1 -1\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::path path = TempFile("malformed.txt");
        // The stream is a temporary that closes at the end of this statement, so the contents are
        // on disk before LoadReplay opens the file.
        std::ofstream(path) << c.contents;
        InputScene scene;
        scene.pointer->Press({3, 4});
        LogCapture log;
        EXPECT_FALSE(scene.input->LoadReplay(path.string()));
        // Exactly one line, so a refusal is neither silent nor reported twice.
        EXPECT_EQ(log.lines.size(), 1u);
        // The live source still drives the pointer.
        scene.Step();
        EXPECT_EQ(scene.input->State(), (PointerState{true, false, true, {3, 4}}));
        std::filesystem::remove(path);
    }

    // A path that doesn't exist and a path that is a directory. On some platforms a directory can
    // be opened and fails only on reading, so both must be refused in the same way.
    for (const std::filesystem::path& path :
         {TempFile("missing.txt"), std::filesystem::temp_directory_path()}) {
        SCOPED_TRACE(path.string());
        InputScene scene;
        LogCapture log;
        EXPECT_FALSE(scene.input->LoadReplay(path.string()));
        EXPECT_EQ(log.lines.size(), 1u);
    }
}
