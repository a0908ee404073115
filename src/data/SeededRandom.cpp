/*
 * Steps a 64-bit state by a fixed amount, wrapping on overflow, and mixes a copy of it into each
 * number, so the state alone decides all later draws.
 */
#include "data/SeededRandom.h"

#include "data/SingletonRegistry.h"

int SeededRandom::next() {
    m_state += 0x9e3779b97f4a7c15ULL;
    std::uint64_t z = m_state;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    z ^= z >> 31;
    return static_cast<int>(z >> 33);  // the top 31 bits
}

int SeededRandom::below(int bound) { return bound < 1 ? 0 : next() % bound; }

SeededRandom& SeededRandom::game() {
    static SeededRandom generator;
    return generator;
}

namespace {
// Returns the shared generator to the seed it is built with.
[[maybe_unused]] const bool kRegistered = SingletonRegistry::add([] { SeededRandom::game().seed(0); });
}  // namespace
