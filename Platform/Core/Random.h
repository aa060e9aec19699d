// Random: the one seeded random source of the game. Integer ranges exclude the upper bound, float
// ranges include both ends, and a point inside the unit circle is uniform over the disc.
#pragma once

#include "Platform/Core/Math.h"

#include <cstdint>
#include <span>

namespace Platform {

class Random {
public:
    static void Seed(std::uint32_t seed);
    /// Integer in [min, max); min when max <= min.
    static int Range(int min, int max);
    /// Float in [min, max], both ends included.
    static float Range(float min, float max);
    /// Float in [0, 1].
    static float Value();
    /// Uniform point inside the unit disc.
    static Vector2 InsideUnitCircle();
    /// Index of a random element of a collection of `count` elements; 0 when empty.
    static std::size_t Index(std::size_t count);
    template <typename T> static T& Element(std::span<T> items) { return items[Index(items.size())]; }

private:
    static std::uint32_t Next();
};

} // namespace Platform
