/*
 * Draws every value from one shared generator, so a run repeats only with the same seed and the
 * same order of calls. It starts from seed 1 until Seed is called.
 */
#include "Platform/Core/Random.h"

#include <random>

namespace Platform {

namespace {
std::mt19937& Generator() {
    static std::mt19937 generator(1);
    return generator;
}
} // namespace

void Random::Seed(std::uint32_t seed) {
    Generator().seed(seed);
}

std::uint32_t Random::Next() {
    return static_cast<std::uint32_t>(Generator()());
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Unbiased by rejection; the span of two ints fits in 32 unsigned bits.
    std::uint32_t span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
    // For a span of 10 the limit is 4294967290; the six values from there up are redrawn, which
    // leaves each remainder equally likely.
    std::uint32_t limit = UINT32_MAX - UINT32_MAX % span;
    std::uint32_t r;
    do
        r = Next();
    while (r >= limit);
    return static_cast<int>(static_cast<std::int64_t>(min) + r % span);
}

float Random::Value() {
    return static_cast<float>(Next() / 4294967295.0);
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

Vector2 Random::InsideUnitCircle() {
    // The square root evens out area: a draw of 0.25 gives radius 0.5, whose disc holds a quarter
    // of the area.
    float radius = std::sqrt(Value());
    float angle = Value() * 2.f * Math::Pi;
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

std::size_t Random::Index(std::size_t count) {
    if (count <= 1) return 0;
    return static_cast<std::size_t>(Range(0, static_cast<int>(count)));
}

} // namespace Platform
