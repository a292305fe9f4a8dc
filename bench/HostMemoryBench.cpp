// One block from the stand-in host (alloc + free through CommonCore, as the
// module asks for memory) against malloc + free, in one run. Both keep the
// same number of blocks live and replace one per step, with the same mix of
// sizes, so the host's bookkeeping works on a populated table as it does
// while a game runs. The counter ratio_to_malloc is host time / malloc time.

#include "hostZendel.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Interfaces/zdiZendelInterface.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <vector>

namespace
{
constexpr uint32_t kLive = 4096;  // blocks kept live
constexpr uint32_t kSteps = 8192; // replacements per timed pass
constexpr uint32_t kSizes[] = {16, 24, 32, 48, 64, 96, 128, 256};

uint32_t sizeAt(uint32_t step) { return kSizes[(step * 2654435761u) >> 29]; }

// Replaces blocks in a scattered order (a fixed stride through the live set).
template <class Alloc, class Free> double replacePass(std::vector<void*>& live, Alloc&& alloc, Free&& free)
{
    using Clock = std::chrono::steady_clock;
    Clock::time_point start = Clock::now();
    uint32_t slot = 0;
    for (uint32_t step = 0; step < kSteps; ++step)
    {
        slot = (slot + 1543) % kLive;
        free(live[slot]);
        live[slot] = alloc(sizeAt(step));
        benchmark::DoNotOptimize(live[slot]);
    }
    benchmark::ClobberMemory();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void BM_HostAllocFree(benchmark::State& state)
{
    static ZendelHost::Host host;
    Zendel::zdiSetZendelInterface(&host);
    auto hostAlloc = [](uint32_t size) { return CommonCore::memoryAlloc(size, "Bench\\HostMemoryBench", 1, "Bench"); };
    auto hostFree = [](void* block) { CommonCore::memoryFree(block, "Bench\\HostMemoryBench", 2); };
    auto mallocAlloc = [](uint32_t size) { return std::malloc(size); };
    auto mallocFree = [](void* block) { std::free(block); };

    std::vector<void*> hostBlocks(kLive);
    std::vector<void*> mallocBlocks(kLive);
    for (uint32_t i = 0; i < kLive; ++i)
    {
        hostBlocks[i] = hostAlloc(sizeAt(i));
        mallocBlocks[i] = mallocAlloc(sizeAt(i));
    }
    double hostSeconds = 0.0;
    double mallocSeconds = 0.0;
    for (auto _ : state)
    {
        const double h = replacePass(hostBlocks, hostAlloc, hostFree);
        const double m = replacePass(mallocBlocks, mallocAlloc, mallocFree);
        hostSeconds += h;
        mallocSeconds += m;
        state.SetIterationTime(h);
    }
    for (uint32_t i = 0; i < kLive; ++i)
    {
        hostFree(hostBlocks[i]);
        mallocFree(mallocBlocks[i]);
    }
    if (host.memory().liveCount() != 0 || !host.memory().faults().empty())
        state.SkipWithError("the host kept blocks or recorded a fault");
    Zendel::zdiSetZendelInterface(nullptr);

    const double steps = double(state.iterations()) * kSteps;
    state.counters["host_ns"] = 1e9 * hostSeconds / steps;
    state.counters["malloc_ns"] = 1e9 * mallocSeconds / steps;
    state.counters["ratio_to_malloc"] = mallocSeconds > 0.0 ? hostSeconds / mallocSeconds : 0.0;
}
BENCHMARK(BM_HostAllocFree)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(1.0);
} // namespace

BENCHMARK_MAIN();
