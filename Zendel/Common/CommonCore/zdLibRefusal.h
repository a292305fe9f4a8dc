#pragma once
// zdLibRefusal: why the library loader refused a file: a code, and the byte
// offset in the file where the fault was found when one applies (a header
// word, a table entry, a record or field of the data block).
//
// The loader keeps the refusal of its last attempt (and the last outcome of
// every library name it was asked to load) and reports nothing to the host:
// a host or a tool asks for it and shows it to whoever wrote the file. The
// texts are the ones a tool prints; the codes keep their numbers.

#include "Common/CommonCore/zdTypes.h"

namespace CommonCore
{
enum class zdLibERefusal : uint8_t
{
    None = 0,
    // --- reading
    NoLibraryService, // no host service, or it cannot read libraries now
    BadLibraryName,   // the name cannot take the compiled extension
    NotRead,          // the service could not read the file
    // --- header and tables
    TooShort,
    BadMagic,
    BadVersion,
    BadPlatform,
    SectionsPastFile,
    FixupTableSize,
    RunTableSize,
    NameTableSize,
    NameOffset,
    NameUnterminated,
    FixupUnaligned,
    FixupPastData,
    RunPastData,
    UnknownRootType,
    RootPastData,
    // --- relocation
    PointerPastData,
    UnknownType,
    PlainTypeWord,
    TypedRecordMisplaced,
    // --- records (the validator)
    TextUnterminated,
    PointerOutside,
    WrongRecordType,
    RecordMisaligned,
    RecordPastData,
    ArrayPastData,
    NullSlot,
    TreeHeader,
    TreeLink,
    TreeTooDeep,
    TreeOrder,
    // --- the host
    OutOfMemory,
    // --- records (the validator), added later
    RecordNotListed,
    // --- pointer fixups against the words they name
    FixupRepeated,
    PointerNotFixed,
    FixupOnNumber,
    Count
};

struct zdLibRefusal
{
    static constexpr uint32_t kNoOffset = 0xFFFFFFFFu;

    zdLibERefusal code = zdLibERefusal::None;
    uint32_t offset = kNoOffset; // in the file; kNoOffset when none applies

    bool isRefused() const { return code != zdLibERefusal::None; }
    bool hasOffset() const { return offset != kNoOffset; }
};

// The text of a code ("unknown refusal" for a number outside the list).
inline const char* zdLibRefusalText(zdLibERefusal code)
{
    static constexpr const char* kTexts[] = {
        "none",
        "the library service cannot read libraries",
        "the library name cannot take the .zlb extension",
        "the file could not be read",
        "the file is shorter than its header",
        "not a library file (bad magic)",
        "library file version not supported",
        "built for another platform",
        "a section lies past the end of the file",
        "the fixup table size does not match its counts",
        "the run table is smaller than its counts",
        "the name table is smaller than its offsets",
        "a name offset lies outside the name table",
        "a name is not terminated inside the name table",
        "a fixup is not on a word boundary",
        "a fixup lies past the data block",
        "a swap run goes past the data block",
        "the root type is not a declared type",
        "the root record is larger than the data block",
        "a pointer leads past the data block",
        "a type word names no declared type",
        "a type word names a type without type word",
        "a typed record is misaligned or past the data block",
        "a text is not terminated inside the data block",
        "a pointer leads outside the data block",
        "a record is not of the type its field holds",
        "a record is misaligned",
        "a record lies past the data block",
        "an array lies past the data block",
        "a pointer array holds a null slot",
        "a map's tree header is damaged",
        "a map's tree link is damaged",
        "a map's tree is too deep",
        "a map's keys are out of order",
        "the host refused memory",
        "a virtual record is not in the type fixup list",
        "a word is named twice by the pointer fixups",
        "a pointer is not in the pointer fixup list",
        "a pointer fixup names a number or a key's text",
    };
    static_assert(sizeof(kTexts) / sizeof(kTexts[0]) == static_cast<size_t>(zdLibERefusal::Count));
    size_t index = static_cast<size_t>(code);
    return index < sizeof(kTexts) / sizeof(kTexts[0]) ? kTexts[index] : "unknown refusal";
}
} // namespace CommonCore
