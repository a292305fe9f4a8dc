// Writes the seed corpus of the save fuzz target: the state stream of the
// game's own save of the sample level, and that of each save file named
// after the folder (the host's save files, such as the runner writes while it
// plays a script: a hero further on, a fight, a trade), checked as the host
// checks a save it reads.
// Usage: fuzz_game_save_seeds <corpus folder> [save file...]

#include "GameFuzzSession.h"

#include "hostArchive.h"
#include "hostSaveService.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{
bool writeSeed(const std::filesystem::path& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return bool(out);
}

// The state stream of a host save file; false with the reason when the file
// cannot be read or is no save the host would read.
bool stateOfSaveFile(const std::filesystem::path& path, std::vector<uint8_t>& state, std::string& reason)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
    {
        reason = "cannot be read";
        return false;
    }
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ZendelHost::Archive content;
    if (!ZendelHost::SaveService::checkSave(bytes, content, reason))
        return false;
    state = content.toBytes();
    return true;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
    {
        std::fprintf(stderr, "usage: %s <corpus folder> [save file...]\n", argv[0]);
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
    if (!writeSeed(corpus / "sample_level.sav", session->content()))
        return 1;
    int seeds = 1;
    for (int i = 2; i < argc; ++i)
    {
        const std::filesystem::path save(argv[i]);
        std::vector<uint8_t> state;
        std::string reason;
        if (!stateOfSaveFile(save, state, reason))
        {
            std::fprintf(stderr, "save seed: %s: %s\n", save.c_str(), reason.c_str());
            return 1;
        }
        if (!writeSeed(corpus / (save.stem().string() + ".state"), state))
            return 1;
        ++seeds;
    }
    std::printf("%d seed files in %s\n", seeds, corpus.c_str());
    return 0;
}
