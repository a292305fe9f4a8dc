// Loading a compiled data library of about 16 MB with many records (checks,
// byte swapping, relocation, type installation, the record check) against a
// plain memcpy of the same data block, in one run. Counters:
//   ratio_to_memcpy        load / memcpy into a warm destination (mapped, in use)
//   ratio_to_fresh_memcpy  load / memcpy into a block fresh from the host
//   check_ms               the record check alone (zdLibImageValidator on the
//                          loaded buffer, which fills the side index of the
//                          hashed map as it walks its tree, as in a load);
//                          relocate_ms = load - check, the pass that copies,
//                          swaps, relocates and installs types (and the
//                          index's registration)
//   load_faults, fresh_memcpy_faults  page faults per iteration (warm: the
//                          host keeps large blocks mapped, so a reload
//                          writes into pages that are already there)
//   cold_load_ms, cold_load_faults  the first load of the process, into
//                          memory the host has never handed out
//   best_ratio_to_memcpy   fastest load / fastest memcpy of the run
//   best_load_ms, best_check_ms, best_memcpy_ms  the fastest of each in the
//                          run (best_load_ms - best_check_ms: the relocation)
//   best_tree_ms           the part of the check that walks the root map's
//                          tree in order and fills its side index, timed
//                          on its own (zdLibHashIndex::buildForLibrary over the
//                          loaded library)
//   best_records_ms        best_check_ms - best_tree_ms: the pass over the
//                          listed records and what their fields name
//   best_install_ms        the type installation alone (every listed
//                          record's type found and its identity stored in
//                          its type word, as the loader does, again over the
//                          loaded buffer), a part of the relocation
//   best_copy_fixups_ms    best_relocate_ms - best_install_ms: the copy, the
//                          byte swap and the pointer fixups
//   best_read_ms           one sequential read of every word of the loaded
//                          buffer: the floor of any pass that reads it all
// The label gives the same passes in one line, with the ratio.
// Take the minimum over several runs on a shared machine.

#include "Common/CommonCore/zdLibDeclare.h"
#include "Common/CommonCore/zdLibraryManagerBase.h"
#include "hostLibraryService.h"
#include "hostLibraryWriter.h"
#include "hostZendel.h"

#include <benchmark/benchmark.h>

#include "Common/CommonCore/zdLibHashIndex.h"
#include "Common/CommonCore/zdLibImageValidator.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace BenchLibrary
{
#define benchSample_FIELDS(F)                                                                                          \
    F(0, time, zdLibFloat, Required)                                                                                   \
    F(4, value, zdLibFloat, Required)                                                                                  \
    F(8, weight, zdLibFloat, Optional, 1.0f)                                                                           \
    F(12, id, zdLibInt, Required)
ZD_LIB_PLAIN_TYPE(benchSample, 16);
struct benchSample : benchSample_Base
{
};

#define benchEntry_FIELDS(F)                                                                                           \
    F(4, key, zdLibHashEntry)                                                                                          \
    F(24, label, zdLibString, Optional)                                                                                \
    F(28, icon, zdLibFileName, Required)                                                                               \
    F(32, position, zdLibVector3, Optional)                                                                            \
    F(48, speed, zdLibFloat, Optional, 1.0f)                                                                           \
    F(52, range, zdLibFloat, Optional)                                                                                 \
    F(56, level, zdLibInt, Optional)                                                                                   \
    F(60, flags, zdLibUnsignedInt, Optional)                                                                           \
    F(64, samples, zdLibArray<benchSample>)                                                                            \
    F(72, links, zdLibPtrArray<benchEntry>)
ZD_LIB_VIRTUAL_TYPE(benchEntry, 80);
struct benchEntry : benchEntry_Base
{
};

#define benchLibrary_FIELDS(F)                                                                                         \
    F(0, entries, zdLibHashMap<zdLibPtrArray<benchEntry>>)                                                             \
    F(32, name, zdLibString, Optional)
ZD_LIB_PLAIN_TYPE(benchLibrary, 36);
struct benchLibrary : benchLibrary_Base
{
};

ZD_LIB_DEFINE_TYPE(benchSample, "benchSample")
ZD_LIB_DEFINE_TYPE(benchEntry, "benchEntry")
ZD_LIB_DEFINE_TYPE(benchLibrary, "benchLibrary")
} // namespace BenchLibrary

namespace
{
using namespace BenchLibrary;

using BenchManager = ZendelHost::LibraryServiceManager;

// The host, the library file and a destination for the memcpy, made once.
struct Setup
{
    static constexpr uint32_t kEntries = 68000;
    static constexpr uint32_t kSamples = 8;

    ZendelHost::Host host;
    std::vector<uint8_t> file;
    ZendelHost::LibraryFileLayout layout;
    size_t records = 0;
    void* copyTarget = nullptr;

    Setup()
    {
        Zendel::zdiSetZendelInterface(&host);
        ZendelHost::LibraryBuilder builder;
        auto* library = builder.create<benchLibrary>();
        library->name.assign("bench");
        auto* slots = builder.createSlots<CommonCore::zdLibPtr<benchEntry>>(kEntries);
        for (uint32_t i = 0; i < kEntries; ++i)
        {
            auto* entry = builder.create<benchEntry>();
            char text[32];
            std::snprintf(text, sizeof text, "entry_%06u", i);
            entry->key.setName(builder.text(text));
            entry->label.assign(text + 6);
            if (i % 8 == 0)
                entry->icon.assign("icons/entry.png");
            entry->position.set(float(i), 2.0f, 3.0f);
            entry->level = int32_t(i % 60);
            entry->flags = i;
            auto* samples = builder.createArray<benchSample>(kSamples);
            for (uint32_t s = 0; s < kSamples; ++s)
            {
                samples[s].time = float(s);
                samples[s].id = int32_t(s);
            }
            entry->samples.set(samples, kSamples);
            slots[i] = entry;
        }
        for (uint32_t i = 0; i < kEntries; ++i)
        {
            auto* links = builder.createSlots<CommonCore::zdLibPtr<benchEntry>>(2);
            links[0] = slots[(i + 1) % kEntries].get();
            links[1] = slots[(i * 7919u) % kEntries].get();
            slots[i]->links.set(links, 2);
        }
        library->entries.getArray().set(slots, kEntries);
        library->entries.rebuild();
        ZendelHost::LibraryWriter writer;
        writer.setNames({"data/bench.zli"});
        if (!writer.write(library, benchLibrary::getStaticMetadata(), file))
            std::fprintf(stderr, "bench library not written: %s\n", writer.error().c_str());
        records = writer.recordCount();
        ZendelHost::LibraryFileLayout::read(file, layout);
        copyTarget = CommonCore::memoryAlloc(layout.dataSize, "bench", __LINE__, nullptr);
        std::memset(copyTarget, 0, layout.dataSize);
    }
};

long minorFaults()
{
    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

void BM_LoadLibrary16MB(benchmark::State& state)
{
    static Setup setup; // kept for the process: the host window outlives it anyway
    Zendel::zdiSetZendelInterface(&setup.host);
    BenchManager manager(setup.host.libraries());
    using Clock = std::chrono::steady_clock;
    auto seconds = [](Clock::time_point a, Clock::time_point b)
    { return std::chrono::duration<double>(b - a).count(); };
    const uint8_t* data = setup.file.data() + setup.layout.data();
    const uint32_t size = setup.layout.dataSize;
    const uint8_t* pointerFixups = setup.file.data() + setup.layout.fixups();
    const uint8_t* typeFixups = pointerFixups + 4 * size_t(setup.layout.pointerFixups);
    CommonCore::zdLibImageValidator validator;
    auto fixupOffset = [typeFixups](uint32_t i)
    {
        const uint8_t* p = typeFixups + 4 * size_t(i);
        return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
    };
    double loadSeconds = 0.0, copySeconds = 0.0, freshSeconds = 0.0, checkSeconds = 0.0;
    double bestLoad = 1e9, bestCopy = 1e9, bestCheck = 1e9, bestTree = 1e9, bestInstall = 1e9, bestRead = 1e9;
    long loadFaults = 0, freshFaults = 0;
    static double coldSeconds = -1.0;
    static long coldFaults = 0;
    int64_t warmLoads = 0;
    bool loaded = true;
    for (auto _ : state)
    {
        Clock::time_point t0 = Clock::now();
        std::memcpy(setup.copyTarget, data, size);
        benchmark::ClobberMemory();
        Clock::time_point t1 = Clock::now();
        long faults0 = minorFaults();
        loaded = manager.loadLibraryImage(setup.file.data(), uint32_t(setup.file.size())) && loaded;
        benchmark::ClobberMemory();
        Clock::time_point t2 = Clock::now();
        long faults1 = minorFaults();
        // The check alone, again on the loaded buffer, with the words the
        // pointer fixups named marked as the relocation marks them (untimed).
        char* buffer = static_cast<char*>(benchLibrary::getStaticMetadata()->getCurrentInstance());
        uint32_t* marks = validator.startFixupMarks(size);
        for (uint32_t i = 0; marks && i < setup.layout.pointerFixups; ++i)
        {
            const uint8_t* p = pointerFixups + 4 * size_t(i);
            const uint32_t offset = (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
            CommonCore::zdLibImageValidator::markWord(marks, offset);
        }
        const Clock::time_point t2c = Clock::now();
        loaded =
            buffer && marks &&
            validator.check(buffer, size, benchLibrary::getStaticMetadata(), typeFixups, setup.layout.typeFixups) &&
            loaded;
        Clock::time_point t3 = Clock::now();
        // The in-order walk of the map's tree with the filling of its index.
        loaded =
            buffer &&
            CommonCore::zdLibHashIndex::buildForLibrary(benchLibrary::getStaticMetadata(), const_cast<char*>(buffer)) &&
            loaded;
        const double treeSeconds = seconds(t3, Clock::now());
        // The type installation alone, again (it writes the word that is
        // there already).
        Clock::time_point t3b = Clock::now();
        for (uint32_t i = 0; buffer && i < setup.layout.typeFixups; ++i)
        {
            char* record = buffer + fixupOffset(i);
            uint32_t word;
            std::memcpy(&word, record, 4);
            const CommonCore::zdLibElementMetadata* type = CommonCore::zdLibElementMetadata::findByTypeId(word);
            if (type && type->getCreateCallback())
            {
                word = type->getTypeId();
                std::memcpy(record, &word, 4);
            }
        }
        benchmark::ClobberMemory();
        const double installSeconds = seconds(t3b, Clock::now());
        // A plain read of the whole buffer.
        Clock::time_point t3c = Clock::now();
        uint64_t sum = 0;
        for (uint32_t at = 0; buffer && at + 8 <= size; at += 8)
        {
            uint64_t word;
            std::memcpy(&word, buffer + at, 8);
            sum += word;
        }
        benchmark::DoNotOptimize(sum);
        const double readSeconds = seconds(t3c, Clock::now());
        // A memcpy into a block fresh from the host, as the loader's buffer is.
        void* fresh = CommonCore::memoryAlloc(size, "bench", __LINE__, nullptr);
        long faults2 = minorFaults();
        Clock::time_point t4 = Clock::now();
        if (fresh)
            std::memcpy(fresh, data, size);
        benchmark::ClobberMemory();
        Clock::time_point t5 = Clock::now();
        freshFaults += minorFaults() - faults2;
        CommonCore::memoryFree(fresh, "bench", __LINE__);
        loaded = fresh && loaded;
        if (coldSeconds < 0.0)
        {
            // The process's first load: nothing was mapped for it yet.
            coldSeconds = seconds(t1, t2);
            coldFaults = faults1 - faults0;
            state.SetIterationTime(seconds(t1, t2));
            continue;
        }
        ++warmLoads;
        copySeconds += seconds(t0, t1);
        loadSeconds += seconds(t1, t2);
        checkSeconds += seconds(t2c, t3);
        freshSeconds += seconds(t4, t5);
        loadFaults += faults1 - faults0;
        bestLoad = std::min(bestLoad, seconds(t1, t2));
        bestCopy = std::min(bestCopy, seconds(t0, t1));
        bestCheck = std::min(bestCheck, seconds(t2c, t3));
        bestTree = std::min(bestTree, treeSeconds);
        bestInstall = std::min(bestInstall, installSeconds);
        bestRead = std::min(bestRead, readSeconds);
        state.SetIterationTime(seconds(t1, t2));
    }
    if (!loaded)
        state.SkipWithError("the library did not load");
    double n = double(warmLoads > 0 ? warmLoads : 1);
    state.counters["data_MB"] = double(setup.layout.dataSize) / (1024.0 * 1024.0);
    state.counters["records"] = double(setup.records);
    state.counters["swap_runs"] = double(setup.layout.runs32) + double(setup.layout.runs64);
    state.counters["load_ms"] = 1000.0 * loadSeconds / n;
    state.counters["check_ms"] = 1000.0 * checkSeconds / n;
    state.counters["relocate_ms"] = 1000.0 * (loadSeconds - checkSeconds) / n;
    state.counters["memcpy_ms"] = 1000.0 * copySeconds / n;
    state.counters["fresh_memcpy_ms"] = 1000.0 * freshSeconds / n;
    state.counters["load_faults"] = double(loadFaults) / n;
    state.counters["fresh_memcpy_faults"] = double(freshFaults) / n;
    state.counters["ratio_to_memcpy"] = copySeconds > 0.0 ? loadSeconds / copySeconds : 0.0;
    state.counters["ratio_to_fresh_memcpy"] = freshSeconds > 0.0 ? loadSeconds / freshSeconds : 0.0;
    state.counters["best_ratio_to_memcpy"] = warmLoads > 0 ? bestLoad / bestCopy : 0.0;
    state.counters["best_load_ms"] = warmLoads > 0 ? 1000.0 * bestLoad : 0.0;
    state.counters["best_check_ms"] = warmLoads > 0 ? 1000.0 * bestCheck : 0.0;
    state.counters["best_memcpy_ms"] = warmLoads > 0 ? 1000.0 * bestCopy : 0.0;
    state.counters["best_relocate_ms"] = warmLoads > 0 ? 1000.0 * (bestLoad - bestCheck) : 0.0;
    state.counters["best_tree_ms"] = warmLoads > 0 ? 1000.0 * bestTree : 0.0;
    state.counters["best_records_ms"] = warmLoads > 0 ? 1000.0 * (bestCheck - bestTree) : 0.0;
    state.counters["best_install_ms"] = warmLoads > 0 ? 1000.0 * bestInstall : 0.0;
    state.counters["best_copy_fixups_ms"] = warmLoads > 0 ? 1000.0 * (bestLoad - bestCheck - bestInstall) : 0.0;
    state.counters["best_read_ms"] = warmLoads > 0 ? 1000.0 * bestRead : 0.0;
    if (warmLoads > 0)
    {
        char label[256];
        std::snprintf(label, sizeof label,
                      "best: load %.2f ms = relocation %.2f (copy+swap+fixups %.2f, install %.2f) + check %.2f "
                      "(records %.2f, tree %.2f); memcpy %.2f, read %.2f; load/memcpy %.2f",
                      1000.0 * bestLoad, 1000.0 * (bestLoad - bestCheck), 1000.0 * (bestLoad - bestCheck - bestInstall),
                      1000.0 * bestInstall, 1000.0 * bestCheck, 1000.0 * (bestCheck - bestTree), 1000.0 * bestTree,
                      1000.0 * bestCopy, 1000.0 * bestRead, bestLoad / bestCopy);
        state.SetLabel(label);
    }
    state.counters["cold_load_ms"] = 1000.0 * coldSeconds;
    state.counters["cold_load_faults"] = double(coldFaults);
}
BENCHMARK(BM_LoadLibrary16MB)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(60);
} // namespace

BENCHMARK_MAIN();
