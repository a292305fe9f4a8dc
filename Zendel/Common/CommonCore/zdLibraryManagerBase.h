#pragma once
// zdLibraryManagerBase: the loaded data libraries and the loader of compiled
// library files (".zlb").
//
// It keeps:
//   - the loaded list: one entry per root type, {root type metadata, buffer};
//     the buffer is also the metadata's current instance;
//   - the source pairs: which library (".zli" name) each source file was
//     built into, so that a changed source can be reloaded;
//   - the outcome of the last attempt of every library name it was asked to
//     load (loaded, or the reason of the refusal);
//   - nothing of the host's library service but a way to reach it
//     (getLibraryService, given by the class that owns the manager): the
//     loader reads files and the platform text through it.
//
// A compiled file is a big-endian memory image of the library's records:
//   0  "ZLI", version byte 2        4  platform text (16 bytes, terminated)
//   20 root type hash, name count, name table size, data size, pointer
//      fixup count, type fixup count, fixup table size, 32-bit run count,
//      64-bit run count, run table size (ten big-endian words)
//   60 name table, data block (root record first), fixup table (pointer
//      fixups then type fixups), swap-run table (32-bit runs then 64-bit runs)
// Loading copies the data block into one new buffer, swaps the runs, adds the
// buffer's window offset to every pointer word and installs every virtual
// record's type, all in one pass over the data, a cache-sized chunk at a time
// (the fixups of a chunk are applied while it is in cache); then it checks
// the records and publishes the buffer as the root type's current instance.
// Loading the same library again replaces the buffer: a hot reload. Pointers
// into a library buffer are valid only until that library is reloaded.
//
// Library files are outside input. The whole file is checked before anything
// is published: every section, count, offset and run must lie inside the
// file and the data block (computed without overflow; fixup entries are
// checked as they are applied), names must be terminated inside the name
// table, and the relocated records are checked through their metadata
// (zdLibImageValidator, whose work memory the manager keeps from one load to
// the next) so that reading them cannot leave the buffer. Every non-null
// pointer the check reads must be named by exactly one pointer fixup, and no
// number it reads by any (the relocation marks the words it fixes), so that
// the answer never depends on where the buffer lies. A file that fails answers false, leaves the previous
// buffer current and keeps nothing but the reason (getLastRefusal: a code
// and, where one applies, the file offset of the fault). Nothing is reported
// to the host.

#include "Common/CommonCore/zdFileName.h"
#include "Common/CommonCore/zdLibImageValidator.h"
#include "Common/CommonCore/zdLibRefusal.h"
#include "Common/CommonCore/zdVector.h"

namespace Zendel
{
class zdiLibraryService;
}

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

    // The last attempt of loadBinaryLibrary for one library name.
    struct LibraryOutcome
    {
        zdFileName library;
        zdLibRefusal refusal; // code None: loaded
    };

    zdLibraryManagerBase() = default;
    // unloadAll, then the lists are freed.
    virtual ~zdLibraryManagerBase();
    zdLibraryManagerBase(const zdLibraryManagerBase&) = delete;
    zdLibraryManagerBase& operator=(const zdLibraryManagerBase&) = delete;

    // The service the loader reads through (canReadLibraries, readFile,
    // getPlatformText), or null when there is none now.
    virtual Zendel::zdiLibraryService* getLibraryService() = 0;

    // Loads, or reloads, the library compiled from `libraryName` (the ".zli"
    // name): its ".zlb" twin is read through the library service. True when
    // the library is now loaded. The outcome is kept under the name.
    bool loadBinaryLibrary(const zdFileName& libraryName);
    // Checks and installs a compiled file given in memory (the caller keeps
    // the bytes). True when the library is now loaded.
    bool loadLibraryImage(const void* file, uint32_t size);

    // Why the last load (either kind) was refused; code None after a load
    // that succeeded.
    const zdLibRefusal& getLastRefusal() const { return m_lastRefusal; }
    // The outcome of the last loadBinaryLibrary of that name (exact), or null
    // when it was never attempted (or its outcome could not be kept).
    const zdLibRefusal* findOutcome(const zdFileName& libraryName) const;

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
    bool readAndLoad(const zdFileName& libraryName);
    // Keeps m_lastRefusal as the outcome of `libraryName` (growth failures
    // are not reported).
    void noteOutcome(const zdFileName& libraryName);

    zdVector<SourcePair> m_sources;
    zdVector<LoadedLibrary> m_loaded;
    zdVector<LibraryOutcome> m_outcomes;
    zdLibRefusal m_lastRefusal;
    // Its work memory is kept from one load to the next (unloadAll frees it).
    zdLibImageValidator m_validator;
};
} // namespace CommonCore
