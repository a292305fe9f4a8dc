// Writes the seed corpus of the library loader's fuzz target: compiled test
// libraries of several sizes and shapes, made with the stand-in host's
// library writer. Usage: fuzz_library_seeds <corpus folder>

#include "CommonCore/zdLibTestTypes.h"
#include "LibraryFuzzSupport.h"

#include "hostLibraryWriter.h"
#include "hostZendel.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace ZendelTest;

namespace
{
// Answers whether the stream took the bytes; the callers add the answer to their count as 0 or 1.
bool save(const std::filesystem::path& folder, const std::string& name, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(folder / name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return bool(out);
}
} // namespace

// Exits with 2 on wrong usage and with 1 when a library cannot be built or written, or a sized
// seed does not load. A failed save only lowers the printed count, which is 9 when all are saved:
// seven sizes, the other library and the tag file.
int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    std::filesystem::path folder(argv[1]);
    std::filesystem::create_directories(folder);

    ZendelHost::Host host;
    // Set before the writer, builders and managers exist; the block below destroys them before the
    // interface is taken away again.
    Zendel::zdiSetZendelInterface(&host);
    int written = 0;
    {
        ZendelHost::LibraryWriter writer;
        for (uint32_t items : {0u, 1u, 2u, 3u, 7u, 20u, 64u})
        {
            ZendelHost::LibraryBuilder builder;
            // The last argument alternates with the size: 1 for 1, 3 and 7 items, 0 for 0, 2, 20
            // and 64.
            zdTestLibrary* library = buildTestLibrary(builder, items, items % 2);
            std::vector<uint8_t> file;
            writer.setNames({"data/test.zli", "src/items.xml", "src/tags.xml"});
            if (!library || !writer.write(library, zdTestLibrary::getStaticMetadata(), file))
            {
                std::fprintf(stderr, "cannot write a library of %u items: %s\n", items, writer.error().c_str());
                return 1;
            }
            // Every seed must load: a seed the loader refuses teaches the fuzzer little.
            ZendelFuzz::FuzzManager manager(host.libraries());
            if (!manager.loadLibraryImage(file.data(), uint32_t(file.size())))
            {
                std::fprintf(stderr, "the seed of %u items does not load\n", items);
                return 1;
            }
            written += save(folder, "library-" + std::to_string(items) + ".zlb", file);
        }
        ZendelHost::LibraryBuilder builder;
        auto* other = builder.create<zdTestOtherLibrary>();
        std::vector<uint8_t> file;
        writer.setNames({"data/other.zli"});
        if (!other || !writer.write(other, zdTestOtherLibrary::getStaticMetadata(), file))
            return 1;
        written += save(folder, "other.zlb", file);

        // This file is composed from its parts instead of from built objects, which lets the seed
        // state its own 32-bit and 64-bit runs over 24 zero bytes. It is saved without a trial
        // load.
        ZendelHost::LibraryFileParts parts;
        parts.platform = ZendelHost::LibraryService::kDefaultPlatform;
        parts.rootHash = zdTestTag::getStaticMetadata()->getHash();
        parts.names = {"data/tag.zli"};
        parts.data.assign(24, 0);
        parts.runs32 = {{5, 1}};
        parts.runs64 = {{0, 1}};
        written += save(folder, "tag-runs64.zlb", ZendelHost::composeLibraryFile(parts));
    }
    // The host is a local of main, so the global pointer to it is cleared before it goes.
    Zendel::zdiSetZendelInterface(nullptr);
    std::printf("%d seed files in %s\n", written, folder.c_str());
    return 0;
}
