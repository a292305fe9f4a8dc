// Writes the seed corpus of the game-library fuzz target: the sample data
// set, compiled from its sources. Every seed must load.
// Usage: fuzz_game_seeds <data/src folder> <corpus folder>

#include "LibraryFuzzSupport.h"

#include "hostLibrarySource.h"
#include "hostZendel.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: %s <data/src folder> <corpus folder>\n", argv[0]);
        return 2;
    }
    std::filesystem::path corpus(argv[2]);
    std::filesystem::create_directories(corpus);
    ZendelHost::Host host;
    Zendel::zdiSetZendelInterface(&host);
    int written = 0;
    int status = 0;
    for (const auto& entry : std::filesystem::directory_iterator(argv[1]))
    {
        if (entry.path().extension() != ".json")
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        ZendelHost::LibrarySource source;
        std::vector<uint8_t> file;
        ZendelFuzz::FuzzManager manager(host.libraries());
        // The order matters: compile fills the buffer that the load then reads, and a failed
        // compile skips the load.
        if (!source.compile(text.str(), entry.path().string(), file) ||
            !manager.loadLibraryImage(file.data(), uint32_t(file.size())))
        {
            // An empty compile error means the source compiled but its image was refused.
            std::fprintf(stderr, "seed %s: %s\n", entry.path().c_str(),
                         source.error().empty() ? "does not load" : source.error().c_str());
            // One bad source marks the run as failed, yet the remaining sources are still tried.
            status = 1;
            continue;
        }
        manager.unloadAll();
        std::ofstream out(corpus / (entry.path().stem().string() + ".zlb"), std::ios::binary);
        out.write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
        written += bool(out);
    }
    Zendel::zdiSetZendelInterface(nullptr);
    std::printf("%d seed files in %s\n", written, corpus.c_str());
    // With three sources and one refused, two seeds are written but the exit code is 1; a folder
    // without sources also gives 1.
    return written > 0 ? status : 1;
}
