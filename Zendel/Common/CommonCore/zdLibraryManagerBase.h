#pragma once
// zdLibraryManagerBase: the loaded data libraries and the loader of compiled
// library files (".zlb").
//
// It keeps:
//   - the loaded list: one entry per root type, {root type metadata, buffer};
//     the buffer is also the metadata's current instance;
//   - the source pairs: which library (".zli" name) each source file was
//     built into, so that a changed source can be reloaded;
//   - the bridge to the host's library service, as abstract operations that a
//     game class forwards to the host (gcoLibraryManager).
//
// A compiled file is a big-endian memory image of the library's records:
//   0  "ZLI", version byte 2        4  platform text (16 bytes, terminated)
//   20 root type hash, name count, name table size, data size, pointer
//      fixup count, type fixup count, fixup table size, 32-bit run count,
//      64-bit run count, run table size (ten big-endian words)
//   60 name table, data block (root record first), fixup table (pointer
//      fixups then type fixups), swap-run table (32-bit runs then 64-bit runs)
// Loading copies the data block into one new buffer, swaps the runs, adds the
// buffer's window offset to every pointer word, installs every virtual
// record's type, and publishes the buffer as the root type's current instance.
// Loading the same library again replaces the buffer: a hot reload. Pointers
// into a library buffer are valid only until that library is reloaded.
//
// Library files are outside input. The whole file is checked before anything
// is published: every section, count, offset and run must lie inside the
// file and the data block (computed without overflow), names must be
// terminated inside the name table, and the relocated records are checked
// through their metadata (zdLibImageValidator) so that reading them cannot
// leave the buffer. A file that fails answers false, leaves the previous
// buffer current and keeps nothing. Nothing is reported to the host.

#include "Common/CommonCore/zdFileName.h"
#include "Common/CommonCore/zdVector.h"

namespace CommonCore
{
class zdLibElementMetadata;

class zdLibraryManagerBase
{
public:
    static constexpr uint32_t kHeaderSize = 60;
    static constexpr uint32_t kPlatformSize = 16;
    static constexpr uint8_t kVersion = 2;

    struct LoadedLibrary
    {
        zdLibElementMetadata* metadata = nullptr;
        void* buffer = nullptr;
    };

    struct SourcePair
    {
        zdFileName source;
        zdFileName library;
    };

    zdLibraryManagerBase() = default;
    // unloadAll, then the lists are freed.
    virtual ~zdLibraryManagerBase();
    zdLibraryManagerBase(const zdLibraryManagerBase&) = delete;
    zdLibraryManagerBase& operator=(const zdLibraryManagerBase&) = delete;

    // --- the host's library service (see zdiLibraryService.h; the game class
    // forwards each one unchanged). The loader uses canReadLibraries, readFile
    // and getPlatformText.
    virtual int32_t getLibraryCount() = 0;
    virtual bool canReadLibraries() = 0;
    virtual const char* getLibraryFolder() = 0;
    virtual bool readFile(const char* fileName, void** block, uint32_t* size) = 0;
    virtual bool libraryFileExists(const char* fileName) = 0;
    virtual uint32_t getLibraryFileSize(const char* fileName) = 0;
    virtual const char* getPlatformText() = 0;

    // Loads, or reloads, the library compiled from `libraryName` (the ".zli"
    // name): its ".zlb" twin is read through the library service. True when
    // the library is now loaded.
    bool loadBinaryLibrary(const zdFileName& libraryName);
    // Checks and installs a compiled file given in memory (the caller keeps
    // the bytes). True when the library is now loaded.
    bool loadLibraryImage(const void* file, uint32_t size);

    // Records that `source` was built into `library` (replacing an earlier
    // library of that source). Growth failures are not reported.
    void addSource(const zdFileName& library, const zdFileName& source);
    // The library of the first pair whose source equals `name` (exact), with
    // `found` set; otherwise `name` itself with `found` cleared.
    zdFileName findLibraryOfSource(const zdFileName& name, bool& found) const;

    // Publishes every loaded buffer as its metadata's current instance again.
    void reinstallAll();
    // Frees every loaded buffer; each metadata that still shows it as its
    // current instance gets null.
    void unloadAll();

    const zdVector<LoadedLibrary>& getLoadedLibraries() const { return m_loaded; }
    const zdVector<SourcePair>& getSources() const { return m_sources; }

private:
    // Publishes a checked buffer for `root`; false (buffer not taken) when the
    // loaded list cannot grow.
    bool publish(zdLibElementMetadata* root, void* buffer);

    zdVector<SourcePair> m_sources;
    zdVector<LoadedLibrary> m_loaded;
};
} // namespace CommonCore
