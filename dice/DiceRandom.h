#pragma once

#include <cstdint>

// The one pseudo-random generator of the process. Every die reseeds it from the
// clock when it is created; tests reseed it with a fixed value afterwards.
class DiceRandom
{
public:
    static void seedFromClock();
    static void seed(std::uint64_t value);
    // A face drawn uniformly from 1 to 6.
    static int face();
};
