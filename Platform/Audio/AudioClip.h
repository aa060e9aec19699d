// AudioClip: a short mono sound held in memory as float samples in -1..1.
#pragma once

#include <string>
#include <vector>

namespace Platform {

struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    std::vector<float> samples;

    /// Length in seconds.
    float Length() const { return sampleRate > 0 ? static_cast<float>(samples.size()) / sampleRate : 0.f; }
};

} // namespace Platform
