#pragma once
// Shared by the library loader's fuzz target and its seed writer: a library
// manager whose service operations go to the stand-in host, and a reader that
// touches every field of a loaded library through the metadata, the way
// gameplay code would read it.

#include "Common/CommonCore/zdLibraryManagerBase.h"
#include "hostLibraryService.h"

namespace ZendelFuzz
{
class FuzzManager final : public CommonCore::zdLibraryManagerBase
{
public:
    explicit FuzzManager(ZendelHost::LibraryService& service) : m_service(service) {}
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
    ZendelHost::LibraryService& m_service;
};

// Reads every text, value, array element, pointed-to record and hash-map key
// reachable from the root, and looks every key up again in its map. Answers a
// checksum so that nothing is optimised away.
uint64_t readWholeLibrary(const void* root, CommonCore::zdLibElementMetadata* rootType);
} // namespace ZendelFuzz
