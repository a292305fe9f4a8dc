#pragma once
// The stand-in host's library service: reads compiled library files (".zlb")
// from files given in memory or from a data folder, and names the platform.
// Blocks handed to the module come from the memory window (plain family); the
// module frees them.
//
// Library files are outside input, and so are their names: a name that is
// absolute or holds a ".." component is refused, and a file larger than
// kMaxFileSize is refused by every operation alike. Existence and size come
// from the file system's own record, without reading the file; a read reads
// the file once, and any failure of the system (a read error, a file that
// vanished, a folder that cannot be listed) answers false, never throws.

#include "Common/CommonCore/zdLibraryManagerBase.h"
#include "Interfaces/zdiLibraryService.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace ZendelHost
{
class LibraryService final : public Zendel::zdiLibraryService
{
public:
    static constexpr const char* kDefaultPlatform = "LINUX64";
    // The largest file the service reads (1 GiB: a quarter of the memory window).
    static constexpr uint64_t kMaxFileSize = uint64_t(1) << 30;

    // --- set-up
    void setCanReadLibraries(bool canRead) { m_canRead = canRead; }
    void setPlatformText(const std::string& text) { m_platform = text; }
    // Folder searched after the files given in memory ("" for none).
    void setFolder(const std::string& folder) { m_folder = folder; }
    const std::string& folder() const { return m_folder; }
    // A file given in memory; replaces a file of the same name.
    void addFile(const std::string& name, std::vector<uint8_t> bytes) { m_files[name] = std::move(bytes); }
    void removeFile(const std::string& name) { m_files.erase(name); }

    // Names the module asked to read, in order.
    const std::vector<std::string>& readRequests() const { return m_reads; }
    // Why the last operation on a file answered false ("" when it did not).
    const std::string& lastFailure() const { return m_failure; }

    // --- zdiLibraryService
    int32_t getLibraryCount() override;
    bool canReadLibraries() override { return m_canRead; }
    const char* getLibraryFolder() override { return m_folder.c_str(); }
    bool readFile(const char* fileName, void** block, uint32_t* size) override;
    bool libraryFileExists(const char* fileName) override;
    uint32_t getLibraryFileSize(const char* fileName) override;
    const char* getPlatformText() override { return m_platform.c_str(); }

private:
    // Where a name leads: a file given in memory, or a path in the folder.
    struct Found
    {
        const std::vector<uint8_t>* memory = nullptr;
        std::string path;
        uint64_t size = 0;
    };
    // Finds the file without reading it; false (with m_failure) when there is
    // none, the name is refused or the file is too large.
    bool find(const char* fileName, Found& out);
    bool fail(const std::string& why);

    bool m_canRead = true;
    std::string m_platform = kDefaultPlatform;
    std::string m_folder;
    std::map<std::string, std::vector<uint8_t>> m_files;
    std::vector<std::string> m_reads;
    std::string m_failure;
};

// A library manager that loads through a stand-in service, for loading
// libraries without the game layer (tests, tools, fuzzing).
class LibraryServiceManager final : public CommonCore::zdLibraryManagerBase
{
public:
    explicit LibraryServiceManager(Zendel::zdiLibraryService& service) : m_service(service) {}
    Zendel::zdiLibraryService* getLibraryService() override { return &m_service; }

private:
    Zendel::zdiLibraryService& m_service;
};
} // namespace ZendelHost
