// libFuzzer target over what the game does with the values of its data
// libraries: each input is a library source (the readable form of data/src),
// compiled as the build's data step compiles it and given to the host in
// place of the sample library of its name; the sample game is then started
// on it from scratch: the libraries loaded, a new game in the arena (the
// sample level with its orc camp's trigger and spawns moved to where the
// hero stands, so the orcs wake and fight at once) played a few frames,
// saved, loaded again and played on through the fight, and the game ended
// and destroyed as a host closing it does. The loader checks a library's
// form; this target reaches what no form check covers: a number out of its
// range, an enumeration's unknown value, a name that names nothing, a list
// emptied or repeated, as the game's code meets them in play.
// Seeded with data/src; the JSON mutator (JsonMutator.h) keeps most inputs
// compilable. A source that does not compile, or names no sample library, is
// left there. Any crash, sanitizer report, fault of the host's allocator or
// host block left when the game is gone is a finding; a game that refuses
// to start on the library is not.

#include "GameFuzzSession.h"
#include "JsonMutator.h"

#include "Interfaces/zdiZendelInterface.h"
#include "hostLibrarySource.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{
constexpr const char* kArenaName = "fuzz_arena.zle";
// Frames played after the load: the orcs walk the few steps to the hero and
// the fight runs its blows, skills, effects and deaths.
constexpr int kFightFrames = 150;
std::string g_arena;

[[noreturn]] void finding(const char* what)
{
    std::fprintf(stderr, "library play fuzz: %s\n", what);
    std::abort();
}

// The file the game reads for the library the compiled file names, when it
// is one of the sample set's: the data step names each after its library.
std::string sampleFileOf(const std::vector<uint8_t>& file)
{
    std::vector<std::string> names;
    if (!ZendelHost::readLibraryNames(file, names) || names.empty())
        return {};
    const std::filesystem::path library(names.front());
    if (library.has_parent_path() || library.stem().empty())
        return {};
    const std::string fileName = library.stem().string() + ".zlb";
    std::error_code error;
    return std::filesystem::is_regular_file(std::filesystem::path(ZENDEL_DATA_DIR) / fileName, error) ? fileName
                                                                                                      : std::string();
}

// The sample level with the orc camp's spawn trigger moved onto the hero's
// start and the camp's spawns a few steps from it.
std::string arenaLevel()
{
    std::ifstream in(std::string(ZENDEL_DATA_DIR) + "/levels/sample.json");
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    nlohmann::json level = nlohmann::json::parse(text, nullptr, false);
    if (level.is_discarded() || !level.contains("objects"))
        return {};
    const std::map<std::string, nlohmann::json> places = {
        {"OrcCampSpawnTrigger", {0, 0, 0}}, {"OrcSquad", {300, 0, 0}},        {"OrcSpawn01", {250, -150, 0}},
        {"OrcSpawn02", {300, 150, 0}},      {"OrcWarlordSpawn", {350, 0, 0}},
    };
    size_t moved = 0;
    for (nlohmann::json& object : level["objects"])
        if (auto place = places.find(object.value("name", "")); place != places.end())
        {
            object["position"] = place->second;
            ++moved;
        }
    if (moved != places.size())
        return {};
    level["level"] = kArenaName;
    return level.dump();
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    g_arena = arenaLevel();
    if (g_arena.empty())
        finding("the sample level was not read from " ZENDEL_DATA_DIR "/levels");
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned int seed)
{
    return ZendelFuzz::mutateJson(data, size, maxSize, seed);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    auto session = std::make_unique<ZendelFuzz::GameFuzzSession>();
    ZendelHost::Host& host = session->host();
    std::vector<uint8_t> file;
    {
        Zendel::zdiSetZendelInterface(&host);
        ZendelHost::LibrarySource source;
        const bool compiled = source.compile(std::string(reinterpret_cast<const char*>(data), size), "fuzz", file);
        Zendel::zdiSetZendelInterface(nullptr);
        if (!compiled)
            return 0;
    }
    const std::string fileName = sampleFileOf(file);
    if (fileName.empty())
        return 0;
    host.libraries().addFile(fileName, std::move(file));
    host.worlds().addLevel(kArenaName, g_arena);
    // A game that does not start on the library ends here as well: refusing
    // a library is the game's right, leaving its memory behind is not.
    if (session->start(kArenaName))
        session->playFrames(kFightFrames);
    session->finish();
    if (!host.memory().faults().empty())
        finding(host.memory().faults().front().c_str());
    const std::vector<ZendelHost::BlockInfo> leaks = host.memory().liveSince(0);
    if (!leaks.empty())
    {
        for (const ZendelHost::BlockInfo& leak : leaks)
            std::fprintf(stderr, "leaked %zu bytes from %s:%u\n", leak.size, leak.sourcePath.c_str(), leak.line);
        finding("host blocks left once the game is gone");
    }
    return 0;
}
