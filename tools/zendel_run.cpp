// Runner: drives the module the way a host engine would and prints a report.
#include "hostZendel.h"

#include <cstdio>

int main()
{
    ZendelHost::Host host;
    ZendelHost::MemoryWindow& window = host.memory();
    std::printf("stand-in host ready: memory window of %llu MiB at %p, %zu blocks outstanding\n",
                static_cast<unsigned long long>(window.size() >> 20), window.base(), window.liveCount());
    return window.liveCount() == 0 ? 0 : 1;
}
