#pragma once
// The game's pseudo-random numbers, from a generator of our own (SplitMix64) rather than the
// C library's: rand() differs between the desktop's and the browser's C library, so a date's
// quest would differ between a desktop and a phone. A seed gives the same numbers on every
// build and host.
#include <cstdint>

class SeededRandom {
public:
    explicit SeededRandom(std::uint64_t seed = 0) : m_state(seed) {}

    void seed(std::uint64_t seed) { m_state = seed; }
    // The next number, from 0 to kMax.
    int next();
    // A number from 0 to bound - 1; 0 when bound is below 1.
    int below(int bound);

    static constexpr int kMax = 0x7fffffff;

    // The generator of the game in progress: seeded from the clock when a game starts and drawn
    // by the field's events, the creatures and the invitations. A day's quest has its own.
    static SeededRandom& game();

private:
    std::uint64_t m_state;
};
