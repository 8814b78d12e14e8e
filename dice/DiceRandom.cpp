/*
 * Keeps one Mersenne Twister, built on first use, for all callers: seed() restarts it and face()
 * advances it, so a fixed seed followed by the same draws gives the same faces.
 */
#include "dice/DiceRandom.h"

#include <chrono>
#include <random>

namespace {

std::mt19937_64 &generator()
{
    static std::mt19937_64 engine;
    return engine;
}

} // namespace

void DiceRandom::seedFromClock()
{
    seed(std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count())
         ^ std::uint64_t(std::chrono::system_clock::now().time_since_epoch().count()));
}

void DiceRandom::seed(std::uint64_t value)
{
    generator().seed(value);
}

int DiceRandom::face()
{
    // Rejection sampling keeps the six faces exactly equally likely.
    std::uniform_int_distribution<int> sixSided(1, 6);
    return sixSided(generator());
}
