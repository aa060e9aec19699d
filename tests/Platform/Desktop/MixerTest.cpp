// The SDL_mixer device, on SDL's silent "dummy" driver, which still plays clips in real time.
#include "DesktopFixture.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Audio/Synth.h"

#include <chrono>
#include <cstdlib>
#include <thread>

using namespace Platform;

// Opens a hidden backend with audio on, plays one short synthesized clip twice on one of two
// sources, and checks that only this source reports itself busy and that it falls quiet again. No
// engine frame runs here, so the wait depends on the wall clock alone. A missing display or a
// headless device skips the test; any other failure to open fails it.
TEST(MixerAudioDevice, EachSourceIsBusyWhileItsOwnOneShotsSound) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    DesktopOptions options;
    options.hidden = true;
    options.audio = true;
    std::string error;
    auto backend = DesktopBackend::Create(options, error);
    // The variable is set only around Create, so later tests in the same process do not inherit
    // it.
    unsetenv("SDL_AUDIODRIVER");
    if (!backend && error.rfind("no display found", 0) == 0) GTEST_SKIP() << error;
    ASSERT_NE(backend, nullptr) << error;
    Engine engine;
    backend->Install(engine);
    auto& hit = engine.CreateObject("Hit").AddComponent<AudioSource>();
    auto& drop = engine.CreateObject("Drop").AddComponent<AudioSource>();
    auto& device = engine.GetSystem<AudioSystem>()->Device();
    if (dynamic_cast<HeadlessAudioDevice*>(&device))
        GTEST_SKIP() << "SDL's dummy audio driver is not available";

    Synth::Voice blip;
    blip.startHz = 700;
    blip.endHz = 1400;
    blip.length = 0.07f;
    const AudioClip collect = Synth::MakeClip("collect", {blip});
    device.SetMasterVolume(0.5f);
    hit.PlayOneShot(&collect);
    hit.PlayOneShot(&collect); // overlaps on the same source
    EXPECT_TRUE(hit.IsPlaying());
    EXPECT_FALSE(drop.IsPlaying()) << "another source's one-shot does not make this one busy";

    auto start = std::chrono::steady_clock::now();
    // The 3 s limit keeps a device that never goes quiet from hanging the test; the check after
    // the loop then fails instead.
    while (hit.IsPlaying() && std::chrono::steady_clock::now() - start < std::chrono::seconds(3))
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    auto elapsed = std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count();
    EXPECT_FALSE(hit.IsPlaying());
    EXPECT_GT(elapsed, collect.Length() * 0.5f) << "the clip sounded for about its length";
    EXPECT_LT(elapsed, collect.Length() + 1.f);
}
