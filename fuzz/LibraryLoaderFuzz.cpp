// libFuzzer target: feeds arbitrary bytes to the library loader as a compiled
// library file. A file the loader accepts is then read in full, the way
// gameplay code would read it. Any crash, sanitizer report, leaked host
// block, allocator fault or error report to the host is a finding.

#include "LibraryFuzzSupport.h"

#include "Common/CommonCore/zdLibElementMetadata.h"
#include "hostZendel.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace
{
ZendelHost::Host* g_host = nullptr;
size_t g_baseline = 0;

[[noreturn]] void finding(const char* what)
{
    std::fprintf(stderr, "library loader fuzz: %s\n", what);
    std::abort();
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    g_host = new ZendelHost::Host;
    Zendel::zdiSetZendelInterface(g_host);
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
            const auto& loaded = manager.getLoadedLibraries();
            if (loaded.getCount() != 1 || loaded[0].metadata->getCurrentInstance() != loaded[0].buffer)
                finding("an accepted library is not current");
            volatile uint64_t sum = ZendelFuzz::readWholeLibrary(loaded[0].buffer, loaded[0].metadata);
            (void)sum;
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
