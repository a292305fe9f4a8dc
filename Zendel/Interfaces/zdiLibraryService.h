#pragma once
// The host's library service: reads compiled data-library files (".zlb") for
// the module and names the platform they must be built for. Reached through
// zdiZendelInterface::getLibraryService. The module itself uses
// canReadLibraries, readFile and getPlatformText; the other operations serve
// the host's tools.

#include "Common/CommonCore/zdTypes.h"

namespace Zendel
{
class zdiLibraryService
{
public:
    // Number of library files the service can read now.
    virtual int32_t getLibraryCount() = 0;
    // Whether library files can be read now.
    virtual bool canReadLibraries() = 0;
    // The folder the service reads library files from ("" when none).
    virtual const char* getLibraryFolder() = 0;
    // Reads a whole file into a block from the host allocator (memoryAlloc
    // family) that the caller frees with CommonCore::memoryFree; `size` gets
    // its byte count. False, with *block null and *size 0, when the file
    // cannot be read.
    virtual bool readFile(const char* fileName, void** block, uint32_t* size) = 0;
    // Whether the file exists.
    virtual bool libraryFileExists(const char* fileName) = 0;
    // Byte count of the file, 0 when it does not exist.
    virtual uint32_t getLibraryFileSize(const char* fileName) = 0;
    // Zero-terminated text naming the platform that compiled libraries must
    // name in their header, at most 15 characters.
    virtual const char* getPlatformText() = 0;

protected:
    ~zdiLibraryService() = default;
};
} // namespace Zendel
