#pragma once
// The stand-in host's library service: reads compiled library files (".zlb")
// from files given in memory or from a data folder, and names the platform.
// Blocks handed to the module come from the memory window (plain family); the
// module frees them.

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

    // --- set-up
    void setCanReadLibraries(bool canRead) { m_canRead = canRead; }
    void setPlatformText(const std::string& text) { m_platform = text; }
    // Folder searched after the files given in memory ("" for none).
    void setFolder(const std::string& folder) { m_folder = folder; }
    // A file given in memory; replaces a file of the same name.
    void addFile(const std::string& name, std::vector<uint8_t> bytes) { m_files[name] = std::move(bytes); }
    void removeFile(const std::string& name) { m_files.erase(name); }

    // Names the module asked to read, in order.
    const std::vector<std::string>& readRequests() const { return m_reads; }

    // --- zdiLibraryService
    int32_t getLibraryCount() override;
    bool canReadLibraries() override { return m_canRead; }
    const char* getLibraryFolder() override { return m_folder.c_str(); }
    bool readFile(const char* fileName, void** block, uint32_t* size) override;
    bool libraryFileExists(const char* fileName) override;
    uint32_t getLibraryFileSize(const char* fileName) override;
    const char* getPlatformText() override { return m_platform.c_str(); }

private:
    // The bytes of a file, from memory or the folder; false when there is none.
    bool load(const std::string& name, std::vector<uint8_t>& bytes) const;

    bool m_canRead = true;
    std::string m_platform = kDefaultPlatform;
    std::string m_folder;
    std::map<std::string, std::vector<uint8_t>> m_files;
    std::vector<std::string> m_reads;
};

// A library manager whose service operations go straight to a stand-in
// service, for loading libraries without the game layer (tests, fuzzing).
class LibraryServiceManager final : public CommonCore::zdLibraryManagerBase
{
public:
    explicit LibraryServiceManager(Zendel::zdiLibraryService& service) : m_service(service) {}
    int32_t getLibraryCount() override { return m_service.getLibraryCount(); }
    bool canReadLibraries() override { return m_service.canReadLibraries(); }
    const char* getLibraryFolder() override { return m_service.getLibraryFolder(); }
    bool readFile(const char* name, void** block, uint32_t* size) override
    {
        return m_service.readFile(name, block, size);
    }
    bool libraryFileExists(const char* name) override { return m_service.libraryFileExists(name); }
    uint32_t getLibraryFileSize(const char* name) override { return m_service.getLibraryFileSize(name); }
    const char* getPlatformText() override { return m_service.getPlatformText(); }

private:
    Zendel::zdiLibraryService& m_service;
};
} // namespace ZendelHost
