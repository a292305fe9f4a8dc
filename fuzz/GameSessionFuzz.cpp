// libFuzzer targets over what the running game reads from outside: the module
// runs the sample game on the stand-in host (GameFuzzSession), and each input
// is loaded into it, then played a few frames.
// - fuzz_game_saves (ZENDEL_FUZZ_SAVES): a save's state stream (the host's
//   archive of named values and chunks), sealed behind the game's header so
//   the host's checksum holds, loaded by the session manager as a player's
//   load is. Seeded with the game's own save of the sample level.
//   Most of libFuzzer's byte changes break the stream's lengths, so the host
//   would refuse them: the saves' mutator changes one entry of the stream as
//   read (a value set to a bound or a neighbour, a text's bytes, an entry
//   dropped, repeated, moved or turned into a chunk's end) and writes the
//   stream again, and leaves the byte changes to libFuzzer only for input
//   that is no stream.
// - fuzz_game_levels: a level file (the host's JSON form, read by its level
//   loader, whose objects, design data, components and cutscene archives the
//   game reads), which the game changes to as a level change does. Seeded
//   with the sample levels; the JSON mutator (JsonMutator.h) keeps most
//   inputs readable.
// Input the host cannot read is refused before the game sees it; any crash,
// sanitizer report, fault of the host's allocator or load that leaves the
// session manager busy is a finding.

#include "FuzzMutations.h"
#include "GameFuzzSession.h"
#include "JsonMutator.h"

#include "hostArchive.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>

namespace
{
ZendelFuzz::GameFuzzSession* g_session = nullptr;

[[noreturn]] void finding(const char* what)
{
    std::fprintf(stderr, "game session fuzz: %s\n", what);
    std::abort();
}
} // namespace

#ifdef ZENDEL_FUZZ_SAVES
extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace
{
using ZendelHost::Archive;

void mutateValue(Archive::Entry& entry, std::mt19937& random)
{
    switch (entry.valueKind)
    {
    case Archive::ValueKind::Integer:
        entry.integer = ZendelFuzz::mutateInteger(entry.integer, random);
        break;
    case Archive::ValueKind::Float:
    {
        const float bounds[] = {0.0f,
                                -0.0f,
                                -1.0f,
                                1e30f,
                                -1e30f,
                                std::numeric_limits<float>::quiet_NaN(),
                                std::numeric_limits<float>::infinity(),
                                -std::numeric_limits<float>::infinity(),
                                std::numeric_limits<float>::denorm_min()};
        entry.real = random() % 2 ? bounds[random() % (sizeof(bounds) / sizeof(bounds[0]))]
                                  : entry.real * float(int(random() % 2001) - 1000) / 10.0f;
        break;
    }
    case Archive::ValueKind::Text:
    {
        std::string& text = entry.text;
        const size_t size = text.size();
        text.resize(size * 2 + 16);
        text.resize(LLVMFuzzerMutate(reinterpret_cast<uint8_t*>(text.data()), size, text.size()));
        break;
    }
    case Archive::ValueKind::WideText:
        if (!entry.wideText.empty())
            entry.wideText[random() % entry.wideText.size()] = char16_t(random());
        else
            entry.wideText.push_back(char16_t(random()));
        break;
    }
}
} // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned int seed)
{
    Archive archive;
    if (!archive.fromBytes(data, size) || archive.entries().empty())
        return LLVMFuzzerMutate(data, size, maxSize);
    std::mt19937 random(seed);
    std::vector<Archive::Entry> entries = archive.entries();
    const size_t at = random() % entries.size();
    switch (random() % 8)
    {
    case 0:
        entries.erase(entries.begin() + std::ptrdiff_t(at));
        break;
    case 1:
        entries.insert(entries.begin() + std::ptrdiff_t(at), entries[at]);
        break;
    case 2:
        std::swap(entries[at], entries[random() % entries.size()]);
        break;
    case 3:
        entries[at].kind = Archive::EntryKind::ChunkEnd;
        break;
    default:
        // Mostly values: what the game's readers take in.
        for (size_t tries = 0; tries < entries.size(); ++tries)
        {
            Archive::Entry& entry = entries[(at + tries) % entries.size()];
            if (entry.kind == Archive::EntryKind::Value)
            {
                mutateValue(entry, random);
                break;
            }
        }
        break;
    }
    archive.assign(std::move(entries));
    const std::vector<uint8_t> bytes = archive.toBytes();
    if (bytes.size() > maxSize)
        return LLVMFuzzerMutate(data, size, maxSize);
    std::memcpy(data, bytes.data(), bytes.size());
    return bytes.size();
}
#else
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned int seed)
{
    return ZendelFuzz::mutateJson(data, size, maxSize, seed);
}
#endif

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Kept to the process's end: the game and its host are made once.
    g_session = new ZendelFuzz::GameFuzzSession;
    if (!g_session->start())
        finding(g_session->error().c_str());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
#ifdef ZENDEL_FUZZ_SAVES
    g_session->loadSave(data, size);
#else
    g_session->loadLevel(data, size);
#endif
    if (!g_session->host().memory().faults().empty())
        finding(g_session->host().memory().faults().front().c_str());
    if (g_session->stuck())
        finding("the session manager is still busy long after the load");
    return 0;
}
