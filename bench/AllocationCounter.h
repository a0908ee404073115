#pragma once
// Counts every heap allocation of the program that includes it, by replacing the global
// operator new and delete. Include it in exactly one file of a benchmark program.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "reef/Director.h"

inline std::atomic<long> g_allocations{0};

// GCC 12 pairs the inlined malloc of the replaced operator new with free and warns about a
// mismatch that is not there: both sides of the replacement use malloc/free.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

// Heap allocations per frame over the benchmark's iterations, each running `frames` frames
// through step (-1 when no iteration ran).
template <class Step>
double allocationsPerFrame(benchmark::State& state, long frames, Step step) {
    long allocations = 0;
    long counted = 0;
    for (auto _ : state) {
        const long before = g_allocations.load(std::memory_order_relaxed);
        step();
        allocations += g_allocations.load(std::memory_order_relaxed) - before;
        counted += frames;
    }
    return counted > 0 ? double(allocations) / double(counted) : -1;
}

// A settled screen's frames: settleFrames frames first (what grows and appears has done so),
// then the heap allocations of one frame of dt per iteration.
inline double steadyFrameAllocations(benchmark::State& state, int settleFrames, float dt) {
    reef::Director* director = reef::Director::getInstance();
    for (int frame = 0; frame < settleFrames; ++frame) director->mainLoop(dt);
    return allocationsPerFrame(state, 1, [director, dt] { director->mainLoop(dt); });
}
