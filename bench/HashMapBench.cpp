// Find in the hashed map (red-black tree keyed by the name hash, then the exact
// name) against std::unordered_map<std::string, ...> and std::map on the same
// 10 000 names, in one run. Every lookup hits; the names are visited in a
// shuffled order so no container gets the benefit of a sequential walk.

#include "hostZendel.h"

#include "Common/CommonCore/zdHashEntryConst.h"
#include "Common/CommonCore/zdHashMap.h"
#include "Interfaces/zdiZendelInterface.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

namespace
{
constexpr int kNames = 10000;

struct Names
{
    Names()
    {
        const char* stems[] = {"gameActor", "Sword", "fx_fire", "npc_", "Quest", "level"};
        for (int i = 0; i < kNames; ++i)
            texts.push_back(std::string(stems[i % 6]) + "_" + std::to_string(i * 7919 % 100003));
        order.resize(kNames);
        for (int i = 0; i < kNames; ++i)
            order[i] = i;
        std::shuffle(order.begin(), order.end(), std::mt19937(7));
    }
    std::vector<std::string> texts;
    std::vector<int> order;
};

const Names& names()
{
    static Names n;
    return n;
}

void BM_zdHashMap_find(benchmark::State& state)
{
    const Names& n = names();
    auto entries = std::make_unique<CommonCore::zdHashEntryConst[]>(kNames);
    CommonCore::zdHashMap<CommonCore::zdHashEntryConst> map;
    for (int i = 0; i < kNames; ++i)
    {
        entries[i].setName(n.texts[i].c_str());
        map.insert(&entries[i]);
    }
    size_t k = 0;
    for (auto _ : state)
    {
        const char* name = n.texts[n.order[k]].c_str();
        benchmark::DoNotOptimize(map.find(name));
        k = (k + 1) % kNames;
    }
    map.clear();
}
BENCHMARK(BM_zdHashMap_find);

// The same with a key whose hash was computed once beforehand, as callers that
// look a name up repeatedly can do.
void BM_zdHashMap_findPrehashed(benchmark::State& state)
{
    const Names& n = names();
    auto entries = std::make_unique<CommonCore::zdHashEntryConst[]>(kNames);
    CommonCore::zdHashMap<CommonCore::zdHashEntryConst> map;
    std::vector<CommonCore::zdHashLookupKey> keys(kNames);
    for (int i = 0; i < kNames; ++i)
    {
        entries[i].setName(n.texts[i].c_str());
        map.insert(&entries[i]);
        keys[i].set(n.texts[i].c_str());
    }
    size_t k = 0;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(map.find(keys[n.order[k]]));
        k = (k + 1) % kNames;
    }
    map.clear();
}
BENCHMARK(BM_zdHashMap_findPrehashed);

void BM_stdUnorderedMap_find(benchmark::State& state)
{
    const Names& n = names();
    std::unordered_map<std::string, int> map;
    for (int i = 0; i < kNames; ++i)
        map.emplace(n.texts[i], i);
    size_t k = 0;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(map.find(n.texts[n.order[k]]));
        k = (k + 1) % kNames;
    }
}
BENCHMARK(BM_stdUnorderedMap_find);

void BM_stdMap_find(benchmark::State& state)
{
    const Names& n = names();
    std::map<std::string, int> map;
    for (int i = 0; i < kNames; ++i)
        map.emplace(n.texts[i], i);
    size_t k = 0;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(map.find(n.texts[n.order[k]]));
        k = (k + 1) % kNames;
    }
}
BENCHMARK(BM_stdMap_find);
} // namespace

int main(int argc, char** argv)
{
    // The module reaches memory and errors through a host; attach the stand-in.
    static ZendelHost::Host host;
    Zendel::zdiSetZendelInterface(&host);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Zendel::zdiSetZendelInterface(nullptr);
    return 0;
}
