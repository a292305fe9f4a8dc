// Find in the hashed map (red-black tree keyed by the name hash, then the exact
// name, with its side index), in its record form with offset links, against
// std::unordered_map<std::string, ...> and std::map on the same 10 000 names,
// in one run. Every lookup hits; the names are visited in a
// shuffled order so no container gets the benefit of a sequential walk.
//
// BM_ratio times passes over all names through the run-time map, a library
// map with its index and std::unordered_map by turns, and prints each one's
// time per find and the ratios zdHashMap / unordered_map and library map /
// unordered_map.

#include "hostZendel.h"

#include "Common/CommonCore/zdHashEntryConst.h"
#include "Common/CommonCore/zdHashMap.h"
#include "Common/CommonCore/zdLibHashIndex.h"
#include "Common/CommonCore/zdLibHashMap.h"
#include "Common/CommonCore/zdMapOffsetNode.h"
#include "Common/CommonCore/zdMapTree.h"
#include "Interfaces/zdiZendelInterface.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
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

// The same 10 000 names in a record tree with 32-bit offset links, as the
// data libraries keep their hashed maps: every step of the walk converts a
// link through the host's memory window.
void BM_recordTree_find(benchmark::State& state)
{
    struct Entry
    {
        CommonCore::zdMapOffsetNode node;
        uint32_t hash;
        uint32_t name; // window offset of the text
    };
    using Tree = CommonCore::zdMapTree<CommonCore::zdMapOffsetNode::Links>;
    const Names& n = names();
    size_t textBytes = 0;
    for (const std::string& text : n.texts)
        textBytes += text.size() + 1;
    const size_t bytes = sizeof(Tree::Header) + sizeof(Entry) * kNames + textBytes;
    char* block = static_cast<char*>(CommonCore::memoryAlloc(static_cast<uint32_t>(bytes), "bench", __LINE__, nullptr));
    if (!block)
    {
        state.SkipWithError("the host refused the record block");
        return;
    }
    auto* header = reinterpret_cast<Tree::Header*>(block);
    auto* entries = reinterpret_cast<Entry*>(block + sizeof(Tree::Header));
    char* strings = block + sizeof(Tree::Header) + sizeof(Entry) * kNames;
    auto nameOf = [](const CommonCore::zdMapOffsetNode* node)
    { return static_cast<const char*>(CommonCore::offsetToPointer(reinterpret_cast<const Entry*>(node)->name)); };
    auto byKey = [&nameOf](const CommonCore::zdHashLookupKey& key)
    {
        return [&key, &nameOf](const CommonCore::zdMapOffsetNode* node)
        { return key.compareTo(reinterpret_cast<const Entry*>(node)->hash, nameOf(node)); };
    };
    Tree::initHeader(*header);
    for (int i = 0; i < kNames; ++i)
    {
        std::memcpy(strings, n.texts[i].c_str(), n.texts[i].size() + 1);
        entries[i].hash = CommonCore::nameHash(strings);
        entries[i].name = CommonCore::pointerToOffset(strings);
        Tree::resetNode(&entries[i].node);
        const CommonCore::zdHashLookupKey key(strings);
        Tree::insert(*header, &entries[i].node, byKey(key));
        strings += n.texts[i].size() + 1;
    }
    size_t k = 0;
    for (auto _ : state)
    {
        const CommonCore::zdHashLookupKey key(n.texts[n.order[k]].c_str());
        benchmark::DoNotOptimize(Tree::find(*header, byKey(key), 64));
        k = (k + 1) % kNames;
    }
    CommonCore::memoryFree(block, "bench", __LINE__);
}
BENCHMARK(BM_recordTree_find);

// A library hashed map of the 10 000 names (records made in a host block),
// indexed as the loader indexes a library it installs.
struct LibraryMap
{
    struct Record
    {
        CommonCore::zdLibHashEntry key;
    };
    using Map = CommonCore::zdLibHashMap<CommonCore::zdLibArray<Record>, 0>;

    Map* map = nullptr;
    char* block = nullptr;
    CommonCore::zdLibElementMetadata* owner = reinterpret_cast<CommonCore::zdLibElementMetadata*>(&ownerTag);
    int ownerTag = 0;

    bool build()
    {
        const Names& n = names();
        size_t textBytes = 0;
        for (const std::string& text : n.texts)
            textBytes += text.size() + 1;
        const size_t bytes = sizeof(Map) + sizeof(Record) * kNames + textBytes;
        block = static_cast<char*>(CommonCore::memoryAlloc(static_cast<uint32_t>(bytes), "bench", __LINE__, nullptr));
        if (!block)
            return false;
        std::memset(block, 0, bytes);
        map = reinterpret_cast<Map*>(block);
        auto* records = reinterpret_cast<Record*>(block + sizeof(Map));
        char* strings = block + sizeof(Map) + sizeof(Record) * kNames;
        for (int i = 0; i < kNames; ++i)
        {
            std::memcpy(strings, n.texts[i].c_str(), n.texts[i].size() + 1);
            records[i].key.setName(strings);
            strings += n.texts[i].size() + 1;
        }
        map->getArray().set(records, kNames);
        return map->rebuild() && CommonCore::zdLibHashIndex::buildForTree(&map->getTree(), owner);
    }
    ~LibraryMap()
    {
        CommonCore::zdLibHashIndex::dropOwner(owner);
        CommonCore::memoryFree(block, "bench", __LINE__);
    }
};

void BM_libraryMap_find(benchmark::State& state)
{
    const Names& n = names();
    LibraryMap library;
    if (!library.build())
    {
        state.SkipWithError("the library map was not built or indexed");
        return;
    }
    size_t k = 0;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(library.map->find(n.texts[n.order[k]].c_str()));
        k = (k + 1) % kNames;
    }
}
BENCHMARK(BM_libraryMap_find);

// One pass over all names; seconds taken.
template <class Find> double findPass(Find&& find)
{
    const Names& n = names();
    const auto start = std::chrono::steady_clock::now();
    for (int k = 0; k < kNames; ++k)
        benchmark::DoNotOptimize(find(n.texts[n.order[k]]));
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_ratio(benchmark::State& state)
{
    const Names& n = names();
    auto entries = std::make_unique<CommonCore::zdHashEntryConst[]>(kNames);
    CommonCore::zdHashMap<CommonCore::zdHashEntryConst> map;
    std::unordered_map<std::string, int> reference;
    for (int i = 0; i < kNames; ++i)
    {
        entries[i].setName(n.texts[i].c_str());
        map.insert(&entries[i]);
        reference.emplace(n.texts[i], i);
    }
    LibraryMap library;
    if (!library.build() || !map.hasIndex())
    {
        state.SkipWithError("a map has no index");
        map.clear();
        return;
    }
    double runTime = 0.0, libraryTime = 0.0, referenceTime = 0.0;
    for (auto _ : state)
    {
        runTime += findPass([&map](const std::string& name) { return map.find(name.c_str()); });
        libraryTime += findPass([&library](const std::string& name) { return library.map->find(name.c_str()); });
        referenceTime += findPass([&reference](const std::string& name) { return reference.find(name); });
    }
    map.clear();
    const double finds = double(state.iterations()) * kNames;
    state.counters["zdHashMap_ns"] = 1e9 * runTime / finds;
    state.counters["libraryMap_ns"] = 1e9 * libraryTime / finds;
    state.counters["unordered_ns"] = 1e9 * referenceTime / finds;
    state.counters["zdHashMap_ratio"] = runTime / referenceTime;
    state.counters["libraryMap_ratio"] = libraryTime / referenceTime;
}
BENCHMARK(BM_ratio)->Unit(benchmark::kMillisecond)->MinTime(1.0);

template <class Map> void BM_std_find(benchmark::State& state)
{
    const Names& n = names();
    Map map;
    for (int i = 0; i < kNames; ++i)
        map.emplace(n.texts[i], i);
    size_t k = 0;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(map.find(n.texts[n.order[k]]));
        k = (k + 1) % kNames;
    }
}
BENCHMARK_TEMPLATE(BM_std_find, std::unordered_map<std::string, int>);
BENCHMARK_TEMPLATE(BM_std_find, std::map<std::string, int>);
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
