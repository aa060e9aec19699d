// AllocationCounter: counts heap allocations made through operator new, so benchmarks and --stats can
// prove that a steady-state frame allocates nothing. Linking this file replaces the global operator new.
#pragma once

#include <cstdint>

namespace Platform {

class AllocationCounter {
public:
    /// Heap allocations since the program started.
    static std::uint64_t Count();
};

} // namespace Platform
