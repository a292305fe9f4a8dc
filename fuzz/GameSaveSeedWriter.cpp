// Writes the seed corpus of the save fuzz target: the state stream of the
// game's own save of the sample level.
// Usage: fuzz_game_save_seeds <corpus folder>

#include "GameFuzzSession.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    std::filesystem::path corpus(argv[1]);
    std::filesystem::create_directories(corpus);
    // Kept to the process's end, as in the fuzz target (a static pointer, so
    // the leak check finds it held).
    static ZendelFuzz::GameFuzzSession* session = new ZendelFuzz::GameFuzzSession;
    if (!session->start())
    {
        std::fprintf(stderr, "save seed: %s\n", session->error().c_str());
        return 1;
    }
    std::ofstream out(corpus / "sample_level.sav", std::ios::binary);
    out.write(reinterpret_cast<const char*>(session->content().data()), std::streamsize(session->content().size()));
    if (!out)
        return 1;
    std::printf("1 seed file in %s (%zu bytes)\n", corpus.c_str(), session->content().size());
    return 0;
}
