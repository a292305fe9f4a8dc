// libFuzzer target over the real game: every definition type of all three
// layers is registered, so any root type the input names is loaded. An
// accepted library is read in full, loaded again over itself (a hot reload:
// the first buffer goes, the second must be as readable) and read again.
// Seeded from the sample data set. Any crash, sanitizer report, leaked host
// block, allocator fault or error report to the host is a finding.

#include "LibraryFuzzSupport.h"

#include "Common/CommonCore/zdLibElementMetadata.h"
#include "hostZendel.h"

#include <cstdio>
#include <cstdlib>

namespace
{
ZendelHost::Host* g_host = nullptr;
size_t g_baseline = 0;

[[noreturn]] void finding(const char* what)
{
    std::fprintf(stderr, "game library fuzz: %s\n", what);
    std::abort();
}

void readCurrent(ZendelFuzz::FuzzManager& manager)
{
    const auto& loaded = manager.getLoadedLibraries();
    if (loaded.getCount() != 1 || loaded[0].metadata->getCurrentInstance() != loaded[0].buffer)
        finding("an accepted library is not current");
    volatile uint64_t sum = ZendelFuzz::readWholeLibrary(loaded[0].buffer, loaded[0].metadata);
    (void)sum;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    g_host = new ZendelHost::Host;
    Zendel::zdiSetZendelInterface(g_host);
    CommonCore::zdLibElementMetadata::linkHierarchy();
    g_baseline = g_host->memory().liveCount();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (64u << 20))
        return 0;
    {
        ZendelFuzz::FuzzManager manager(g_host->libraries());
        if (manager.loadLibraryImage(data, static_cast<uint32_t>(size)))
        {
            readCurrent(manager);
            const void* first = manager.getLoadedLibraries()[0].buffer;
            if (!manager.loadLibraryImage(data, static_cast<uint32_t>(size)))
                finding("a library that loaded once is refused on reload");
            if (manager.getLoadedLibraries()[0].buffer == first)
                finding("a reload kept the old buffer");
            readCurrent(manager);
        }
        else if (manager.getLastRefusal().code == CommonCore::zdLibERefusal::None)
        {
            finding("a refusal without a reason");
        }
    }
    if (g_host->memory().liveCount() != g_baseline)
        finding("host blocks leaked");
    if (!g_host->memory().faults().empty())
        finding(g_host->memory().faults().front().c_str());
    if (!g_host->errors().empty())
        finding(g_host->errors().front().message.c_str());
    return 0;
}
