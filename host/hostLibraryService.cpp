/*
 * Looks up library files by name and hands their bytes to the module. The read, existence and size
 * queries all go through find, which splits the name into components, tries the files held in
 * memory, exact case first, and then walks the data folder one component at a time. find starts by
 * clearing the failure text, so the text describes the latest lookup. readFile then copies the
 * content into a block of the memory window, while the other queries stop at what find reports.
 */
#include "hostLibraryService.h"

#include "hostMemoryWindow.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ZendelHost
{
namespace
{
bool equalNoCase(const std::string& a, const std::string& b)
{
    // The sizes are compared first because this form of std::equal reads as many characters of b
    // as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) {
                                                  // std::tolower is undefined for negative values,
                                                  // which a plain char above 127 can be, hence the
                                                  // casts.
                                                  return std::tolower(static_cast<unsigned char>(x)) ==
                                                         std::tolower(static_cast<unsigned char>(y));
                                              });
}

// Library names come from data written on Windows: any separator, any case.
// The components of a name, or false for a name that leaves its folder.
bool splitName(const std::string& name, std::vector<std::string>& parts)
{
    parts.clear();
    // The colon test refuses names with a drive letter such as "C:props.zlb", which start with no
    // separator.
    if (name.empty() || name[0] == '/' || name[0] == '\\' || (name.size() > 1 && name[1] == ':'))
        return false;
    std::string part;
    // Runs one step past the last character so that the end of the name closes the last component
    // too. "data\.\props//a.zlb" gives "data", "props" and "a.zlb".
    for (size_t i = 0; i <= name.size(); ++i)
    {
        if (i == name.size() || name[i] == '/' || name[i] == '\\')
        {
            // Refused wherever it stands, even in "a/../b", which would stay inside the folder.
            if (part == "..")
                return false;
            if (!part.empty() && part != ".")
                parts.push_back(part);
            part.clear();
        }
        else
        {
            part += name[i];
        }
    }
    // A name such as "." or "./" leaves no component and is refused like an empty one.
    return !parts.empty();
}

std::string joined(const std::vector<std::string>& parts)
{
    std::string out;
    for (const std::string& part : parts)
        out += (out.empty() ? "" : "/") + part;
    return out;
}

// The entry of `folder` named `part` in its own letter case when the exact
// one is not there; "" when none (or the folder cannot be listed).
std::string entryInAnyCase(const std::string& folder, const std::string& part)
{
    struct stat info;
    if (::stat((folder + "/" + part).c_str(), &info) == 0)
        return part;
    DIR* directory = ::opendir(folder.c_str());
    if (!directory)
        return "";
    std::string found;
    while (dirent* entry = ::readdir(directory))
    {
        // The first match in directory order wins when several entries differ from the name in
        // letter case alone.
        if (equalNoCase(entry->d_name, part))
        {
            found = entry->d_name;
            break;
        }
    }
    ::closedir(directory);
    return found;
}

// Reads the whole file at `path` (at most `limit` bytes) once, to its end:
// the size recorded by the file system is not trusted (files of /proc record
// none). False on any failure.
bool readWhole(const std::string& path, uint64_t limit, std::vector<uint8_t>& bytes, std::string& why)
{
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
    {
        why = std::string("cannot open: ") + std::strerror(errno);
        return false;
    }
    bytes.clear();
    uint8_t chunk[65536];
    bool ok = true;
    for (;;)
    {
        ssize_t got = ::read(fd, chunk, sizeof(chunk));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
        {
            why = std::string("read error: ") + std::strerror(errno);
            ok = false;
            break;
        }
        if (got == 0)
            break;
        // Tested before the append, so the buffer does not grow past the limit. This also catches
        // a file that grew after find looked at its recorded size.
        if (bytes.size() + uint64_t(got) > limit)
        {
            why = "larger than the service reads";
            ok = false;
            break;
        }
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
    ::close(fd);
    if (!ok)
        bytes.clear();
    return ok;
}
} // namespace

bool LibraryService::fail(const std::string& why)
{
    m_failure = why;
    return false;
}

bool LibraryService::find(const char* fileName, Found& out)
{
    m_failure.clear();
    std::vector<std::string> parts;
    if (!fileName || !splitName(fileName, parts))
        return fail("name refused (empty, absolute or leaving its folder)");
    std::string wanted = joined(parts);
    const std::vector<uint8_t>* memory = nullptr;
    // The stored names are normalised in the same way as the wanted one, so a file added as
    // "data\a.zlb" is found as "data/a.zlb".
    for (const auto& [name, content] : m_files)
    {
        std::vector<std::string> given;
        if (splitName(name, given) && joined(given) == wanted)
        {
            memory = &content;
            break;
        }
    }
    // Second pass, ignoring case. It changes nothing once a file is found, so an exact match wins
    // over an earlier entry in another case.
    for (const auto& [name, content] : m_files)
    {
        std::vector<std::string> given;
        if (!memory && splitName(name, given) && equalNoCase(joined(given), wanted))
            memory = &content;
    }
    if (memory)
    {
        if (memory->size() > kMaxFileSize)
            return fail("larger than the service reads");
        // Points into m_files, so it must be used before that entry is replaced or removed.
        out.memory = memory;
        out.size = memory->size();
        return true;
    }
    if (m_folder.empty())
        return fail("no such file");
    // Each component of the name in the folder, in its own letter case when
    // the exact one is not there.
    std::string path = m_folder;
    for (const std::string& part : parts)
    {
        std::string entry = entryInAnyCase(path, part);
        if (entry.empty())
            return fail("no such file");
        path += "/" + entry;
    }
    struct stat info;
    if (::stat(path.c_str(), &info) != 0)
        return fail(std::string("cannot stat: ") + std::strerror(errno));
    // Folders, pipes and devices end here, before readFile would open them.
    if (!S_ISREG(info.st_mode))
        return fail("not a regular file");
    if (uint64_t(info.st_size) > kMaxFileSize)
        return fail("larger than the service reads");
    out.path = path;
    out.size = uint64_t(info.st_size);
    return true;
}

bool LibraryService::readFile(const char* fileName, void** block, uint32_t* size)
{
    // The outputs are cleared before anything can fail, so after a false answer the caller sees
    // null and 0.
    if (block)
        *block = nullptr;
    if (size)
        *size = 0;
    // Recorded before the lookup, so refused and missing names are listed too; a null name is
    // listed as an empty text.
    m_reads.push_back(fileName ? fileName : "");
    Found found;
    if (!block || !size || !find(fileName, found))
        return false;
    std::vector<uint8_t> fromDisk;
    const std::vector<uint8_t>* bytes = found.memory;
    if (!bytes)
    {
        if (!readWhole(found.path, kMaxFileSize, fromDisk, m_failure))
            return false;
        bytes = &fromDisk;
    }
    // An empty file still gets a block of one byte, so that success comes with a block, while the
    // reported size stays 0.
    void* copy = MemoryWindow::instance().allocate(bytes->empty() ? 1 : bytes->size(), BlockFamily::Plain,
                                                   "host\\hostLibraryService", __LINE__, "LibraryFile");
    if (!copy)
        return fail("the memory window refused the block");
    if (!bytes->empty())
        std::memcpy(copy, bytes->data(), bytes->size());
    *block = copy;
    *size = static_cast<uint32_t>(bytes->size());
    return true;
}

bool LibraryService::libraryFileExists(const char* fileName)
{
    Found found;
    return find(fileName, found);
}

uint32_t LibraryService::getLibraryFileSize(const char* fileName)
{
    Found found;
    // The cast loses nothing, because find refuses sizes above 1 << 30. A result of 0 means either
    // an empty file or a failed lookup; lastFailure tells them apart.
    return find(fileName, found) ? static_cast<uint32_t>(found.size) : 0;
}

int32_t LibraryService::getLibraryCount()
{
    size_t count = m_files.size();
    if (!m_folder.empty())
    {
        if (DIR* directory = ::opendir(m_folder.c_str()))
        {
            while (dirent* entry = ::readdir(directory))
            {
                std::string name = entry->d_name;
                struct stat info;
                // The folder's own entries are counted without going into subfolders, and the
                // ending must be in lower case. The length test leaves out a file called just
                // ".zlb".
                if (name.size() > 4 && name.compare(name.size() - 4, 4, ".zlb") == 0 &&
                    ::stat((m_folder + "/" + name).c_str(), &info) == 0 && S_ISREG(info.st_mode))
                    ++count;
            }
            ::closedir(directory);
        }
    }
    return static_cast<int32_t>(count);
}
} // namespace ZendelHost
