// zendel-data: the data-library tool. It links the module's layers, so it
// knows every declared definition type, and works through the stand-in host.
//
//   zendel-data compile SRC.json -o OUT.zlb   compiles a library source
//   zendel-data dump IN.zlb [-o OUT.json]     prints a compiled library as a source
//   zendel-data check IN.zlb                  loads it with every check, says why not
//   zendel-data types [NAME]                  the declared types and their fields
//
// The source form is described in host/hostLibrarySource.h. Exit status: 0
// done, 1 refused (a source or file at fault, told on stderr), 2 bad usage.

#include "Common/CommonCore/zdLibRefusal.h"
#include "hostLibrarySource.h"
#include "hostLibraryService.h"
#include "hostZendel.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace
{
int usage()
{
    std::fprintf(stderr, "usage: zendel-data compile SRC.json -o OUT.zlb\n"
                         "       zendel-data dump IN.zlb [-o OUT.json]\n"
                         "       zendel-data check IN.zlb\n"
                         "       zendel-data types [NAME]\n");
    return 2;
}

bool readFile(const std::string& path, std::string& out)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream text;
    text << in.rdbuf();
    out = text.str();
    return !in.bad();
}

// Writes through a temporary beside the target, so a failed write leaves no
// partial file under the target's name.
bool writeFile(const std::string& path, const void* bytes, size_t size)
{
    const std::string temporary = path + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out.write(static_cast<const char*>(bytes), std::streamsize(size)) || !out.flush())
        {
            std::remove(temporary.c_str());
            return false;
        }
    }
    return std::rename(temporary.c_str(), path.c_str()) == 0;
}

// Loads a compiled file with the module's loader; prints the reason on refusal.
struct Loaded
{
    explicit Loaded(ZendelHost::Host& host) : manager(host.libraries()) {}
    ~Loaded() { manager.unloadAll(); }
    ZendelHost::LibraryServiceManager manager;
    std::vector<uint8_t> file;
};

bool load(const std::string& path, Loaded& loaded)
{
    std::string bytes;
    if (!readFile(path, bytes))
    {
        std::fprintf(stderr, "%s: cannot read the file\n", path.c_str());
        return false;
    }
    loaded.file.assign(bytes.begin(), bytes.end());
    if (loaded.file.size() >= 0xFFFFFFFFu ||
        !loaded.manager.loadLibraryImage(loaded.file.data(), uint32_t(loaded.file.size())))
    {
        const CommonCore::zdLibRefusal& refusal = loaded.manager.getLastRefusal();
        std::fprintf(stderr, "%s: refused: %s", path.c_str(), CommonCore::zdLibRefusalText(refusal.code));
        if (refusal.hasOffset())
            std::fprintf(stderr, " (file offset %u)", refusal.offset);
        std::fprintf(stderr, "\n");
        return false;
    }
    return true;
}

int compile(const std::vector<std::string>& args)
{
    if (args.size() != 3 || args[1] != "-o")
        return usage();
    std::string text;
    if (!readFile(args[0], text))
    {
        std::fprintf(stderr, "%s: cannot read the file\n", args[0].c_str());
        return 1;
    }
    ZendelHost::LibrarySource source;
    std::vector<uint8_t> file;
    if (!source.compile(text, args[0], file))
    {
        std::fprintf(stderr, "%s\n", source.error().c_str());
        return 1;
    }
    if (!writeFile(args[2], file.data(), file.size()))
    {
        std::fprintf(stderr, "%s: cannot write the file\n", args[2].c_str());
        return 1;
    }
    return 0;
}

int dump(ZendelHost::Host& host, const std::vector<std::string>& args)
{
    if (args.size() != 1 && !(args.size() == 3 && args[1] == "-o"))
        return usage();
    Loaded loaded(host);
    if (!load(args[0], loaded))
        return 1;
    std::vector<std::string> names;
    ZendelHost::readLibraryNames(loaded.file, names);
    const auto& library = loaded.manager.getLoadedLibraries()[0];
    ZendelHost::LibrarySource source;
    std::string text = source.dump(library.buffer, library.metadata, names);
    if (text.empty())
    {
        std::fprintf(stderr, "%s: %s\n", args[0].c_str(), source.error().c_str());
        return 1;
    }
    if (args.size() == 3)
    {
        if (!writeFile(args[2], text.data(), text.size()))
        {
            std::fprintf(stderr, "%s: cannot write the file\n", args[2].c_str());
            return 1;
        }
        return 0;
    }
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0;
}

int check(ZendelHost::Host& host, const std::vector<std::string>& args)
{
    if (args.size() != 1)
        return usage();
    Loaded loaded(host);
    if (!load(args[0], loaded))
        return 1;
    const auto& library = loaded.manager.getLoadedLibraries()[0];
    std::printf("%s: ok, a library of %s (%zu bytes)\n", args[0].c_str(), library.metadata->getTypeName(),
                loaded.file.size());
    return 0;
}

int types(const std::vector<std::string>& args)
{
    if (args.size() > 1)
        return usage();
    ZendelHost::LibrarySource source;
    std::string text = source.describeTypes(args.empty() ? "" : args[0]);
    if (text.empty())
    {
        std::fprintf(stderr, "%s\n", source.error().c_str());
        return 1;
    }
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return usage();
    const std::string command = argv[1];
    const std::vector<std::string> args(argv + 2, argv + argc);
    ZendelHost::Host host;
    Zendel::zdiSetZendelInterface(&host);
    int status;
    if (command == "compile")
        status = compile(args);
    else if (command == "dump")
        status = dump(host, args);
    else if (command == "check")
        status = check(host, args);
    else if (command == "types")
        status = types(args);
    else
        status = usage();
    Zendel::zdiSetZendelInterface(nullptr);
    return status;
}
