#include "hostLibraryService.h"

#include "hostMemoryWindow.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace ZendelHost
{
namespace
{
// Library names come from data written on Windows: any separator, any case.
std::string normalised(std::string name)
{
    std::replace(name.begin(), name.end(), '\\', '/');
    return name;
}

bool equalNoCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) {
                                                  return std::tolower(static_cast<unsigned char>(x)) ==
                                                         std::tolower(static_cast<unsigned char>(y));
                                              });
}

bool readWholeFile(const std::filesystem::path& path, std::vector<uint8_t>& bytes)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}
} // namespace

bool LibraryService::load(const std::string& name, std::vector<uint8_t>& bytes) const
{
    std::string wanted = normalised(name);
    for (const auto& [fileName, content] : m_files)
    {
        if (normalised(fileName) == wanted)
        {
            bytes = content;
            return true;
        }
    }
    for (const auto& [fileName, content] : m_files)
    {
        if (equalNoCase(normalised(fileName), wanted))
        {
            bytes = content;
            return true;
        }
    }
    if (m_folder.empty() || wanted.empty())
        return false;
    // Each component of the name in the folder, in its own letter case when
    // the exact one is not there.
    std::error_code error;
    std::filesystem::path path(m_folder);
    for (const std::filesystem::path& part : std::filesystem::path(wanted))
    {
        std::filesystem::path exact = path / part;
        if (std::filesystem::exists(exact, error))
        {
            path = exact;
            continue;
        }
        bool found = false;
        for (const auto& entry : std::filesystem::directory_iterator(path, error))
        {
            if (equalNoCase(entry.path().filename().string(), part.string()))
            {
                path = entry.path();
                found = true;
                break;
            }
        }
        if (!found)
            return false;
    }
    return std::filesystem::is_regular_file(path, error) && readWholeFile(path, bytes);
}

bool LibraryService::readFile(const char* fileName, void** block, uint32_t* size)
{
    if (block)
        *block = nullptr;
    if (size)
        *size = 0;
    std::string name = fileName ? fileName : "";
    m_reads.push_back(name);
    std::vector<uint8_t> bytes;
    if (!block || !size || !load(name, bytes) || bytes.size() >= 0xFFFFFFFFu)
        return false;
    void* copy = MemoryWindow::instance().allocate(bytes.empty() ? 1 : bytes.size(), BlockFamily::Plain,
                                                   "host\\hostLibraryService", __LINE__, "LibraryFile");
    if (!copy)
        return false;
    if (!bytes.empty())
        std::memcpy(copy, bytes.data(), bytes.size());
    *block = copy;
    *size = static_cast<uint32_t>(bytes.size());
    return true;
}

bool LibraryService::libraryFileExists(const char* fileName)
{
    std::vector<uint8_t> bytes;
    return fileName && load(fileName, bytes);
}

uint32_t LibraryService::getLibraryFileSize(const char* fileName)
{
    std::vector<uint8_t> bytes;
    return (fileName && load(fileName, bytes) && bytes.size() < 0xFFFFFFFFu) ? static_cast<uint32_t>(bytes.size()) : 0;
}

int32_t LibraryService::getLibraryCount()
{
    size_t count = m_files.size();
    std::error_code error;
    if (!m_folder.empty())
    {
        for (const auto& entry : std::filesystem::directory_iterator(m_folder, error))
        {
            if (entry.is_regular_file(error) && entry.path().extension() == ".zlb")
                ++count;
        }
    }
    return static_cast<int32_t>(count);
}
} // namespace ZendelHost
