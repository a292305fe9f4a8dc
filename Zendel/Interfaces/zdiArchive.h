#pragma once
// The host's named-value archive: the design data of levels and the content of
// saved games. The host hands one to every serialiser; the module never
// creates, keeps or frees one.
//
// The same calls read and write: while writing, each serialize* call stores
// the value under the key; while reading, it overwrites the value with what is
// stored under the key. Values keep the order in which they were written and a
// key may occur many times (the entries of a list repeat their keys). Reading
// looks for the key from the reading position onwards and moves past the value
// it took, so keys read in writing order find their values, and a serialiser
// may skip keys (older data has fewer of them). A key that is missing answers
// false and leaves the value untouched.
//
// Chunks group the values of one object under a name (the level state writes
// one chunk per world object); a key is looked for only inside the innermost
// open chunk.

#include "Common/CommonCore/zdTypes.h"

namespace CommonCore
{
class zdString;
class zdUniString;
struct zdEnumDictionaryEntry;
} // namespace CommonCore

namespace Zendel
{
class zdiArchive
{
public:
    // True while data is read (loading), false while it is written.
    virtual bool isReading() = 0;
    // Format number of the archive's layout; serialisers compare it with the
    // format in which a form was introduced (15, 20, 22).
    virtual uint32_t getFormatVersion() = 0;
    // Version of the data written into the archive.
    virtual uint32_t getDataVersion() = 0;

    // Whether a key missing on reading is reported to the host's log. A
    // versioned section switches it off while it reads its version key, which
    // old data may lack, and restores it.
    virtual void setReportFlag(bool report) = 0;
    virtual bool getReportFlag() = 0;

    // --- values; each answers false when reading and the key is missing
    virtual bool serializeInt(const char* key, int32_t& value) = 0;
    // serializeInt for keys that are optional by design: a missing key is
    // never reported, the answer alone tells whether it was there.
    virtual bool serializeIntEx(const char* key, int32_t& value) = 0;
    virtual bool serializeUInt(const char* key, uint32_t& value) = 0;
    virtual bool serializeBool(const char* key, bool& value) = 0;
    virtual bool serializeFloat(const char* key, float& value) = 0;
    virtual bool serializeString(const char* key, CommonCore::zdString& value) = 0;
    virtual bool serializeUniString(const char* key, CommonCore::zdUniString& value) = 0;
    // An enumeration stored by the name of its dictionary entry ({name, value}
    // pairs closed by a null name). A value without a name is stored as a
    // number; a stored name the dictionary lacks reads as the closing value.
    virtual bool serializeEnum(const char* key, int32_t& value,
                               const CommonCore::zdEnumDictionaryEntry* dictionary) = 0;

    // --- chunks
    // Writing: opens a chunk with the name. Reading: opens the chunk at the
    // reading position and hands back its name (an empty name accepts any
    // chunk), or, given a name, the next chunk of that name.
    virtual bool beginChunk(CommonCore::zdString& name) = 0;
    // Closes the innermost chunk; when reading, what was left unread in it is skipped.
    virtual bool endChunk() = 0;
    // Reading: moves to the end of the innermost chunk's content.
    virtual bool skipChunkContent() = 0;
    // Reading: steps over the element at the reading position (a whole chunk
    // or a single value); false at the end.
    virtual bool skipChunk() = 0;
    // Reading: nothing is left to read in the innermost chunk (or the archive).
    virtual bool isAtEnd() = 0;

    // --- names and texts the caller holds (no string is made for them)
    // beginChunk for a name that is only given: writing opens a chunk with
    // the name, reading opens the next chunk of that name (an empty or null
    // name, any chunk).
    virtual bool beginChunk(const char* name) = 0;
    // Writing: stores the text under the key as serializeString stores a
    // string of those characters (null as empty). False while reading.
    virtual bool writeString(const char* key, const char* text) = 0;

protected:
    ~zdiArchive() = default;
};
} // namespace Zendel
