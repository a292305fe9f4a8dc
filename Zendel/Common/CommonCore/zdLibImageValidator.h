#pragma once
// zdLibImageValidator: checks a freshly relocated library buffer before it is
// published, so that gameplay code can read every record reachable from the
// root through plain field access without ever leaving the buffer.
//
// The checks, per field of a record, through the metadata of its type:
//   - a text or file name is null or starts inside the buffer and ends with a
//     zero before the buffer's end;
//   - a pointer is null or names a record that lies wholly inside the buffer,
//     on its type's alignment; a virtual record's type word names a registered
//     type that is a kind of the field's declared type (and, in an array, no
//     larger than the array's stride), and the record is one that the file's
//     type-fixup list names (so its own fields are checked as well);
//   - an array's count × stride fits in the buffer after its first record; a
//     pointer array may hold null slots (the format allows them), a hash
//     map's array of pointers may not (its tree links every record);
//   - a hash map's tree is a proper search tree over records of its type:
//     header as an empty tree leaves it, children that come back to their
//     parent, keys strictly in map order, at most kMaxDepth levels deep. So a
//     search can neither loop nor leave the buffer;
//   - every non-null pointer word it reads is one the relocation's pointer
//     fixups named (startFixupMarks), and the numbers it reads (array
//     counts, keys' hashes, listed records' type words, the names of keys
//     of one hash) lie in no word a fixup named: a relocated word's value
//     depends on where the host put the buffer, so without this a file
//     could be taken at one place and refused at another.
//
// Every virtual record of the file is listed in its type-fixup list, so the
// check is a linear pass over that list in file order: each listed record is
// checked once, reachable or not, with the memory of records a few places
// ahead requested early (the pass waits on memory, not on work). The fields
// of a type are read as a field program, built once per type from the
// metadata: the offsets and kinds of the texts, pointers, arrays, maps and
// embedded virtual records, with embedded plain records flattened into their
// owner's program. Plain records that pointers name are checked from a work
// list (no recursion), each once; an array once up to the largest count any
// field gives it (runs of pointers or virtual records go unclaimed while
// their steps stay within one per word and listed record: a sound file
// shares no run); records that hold only numbers are not visited one by one.
// The cost stays linear in the image.
//
// The work memory (record-start bits, the table of checked runs, the work
// list and the field programs) comes from the host, is sized from the file's
// counts and kept from one check to the next; release gives it back. A
// failing check keeps its reason and the buffer offset where it was found.

#include "Common/CommonCore/zdLibRefusal.h"

namespace CommonCore
{
class zdLibElementMetadata;
class zdLibAttributeMetadata;
class zdHashIndex;
struct zdLibHashTree;

class zdLibImageValidator
{
public:
    static constexpr uint32_t kMaxDepth = 64;

    zdLibImageValidator() = default;
    ~zdLibImageValidator();
    zdLibImageValidator(const zdLibImageValidator&) = delete;
    zdLibImageValidator& operator=(const zdLibImageValidator&) = delete;

    // True when every record that `typeFixups` lists (`typeFixupCount`
    // big-endian buffer offsets, each already relocated: aligned, inside the
    // buffer, holding the type word of a virtual type), the record at offset
    // 0 of type `rootType`, and every plain record reachable from them pass
    // the checks. `buffer` lies in the host's memory window; its pointer
    // words are window offsets already. False as well when the host refuses
    // work memory.
    bool check(const char* buffer, uint32_t size, const zdLibElementMetadata* rootType, const uint8_t* typeFixups,
               uint32_t typeFixupCount);
    // The map the relocation of a buffer of `size` bytes marks, one bit per
    // word, with the words its pointer fixups name (bit w % 32 of entry
    // w / 32 for the word at byte 4w), cleared; null when the host refuses
    // the memory. The next check reads it, and refuses without it: every
    // pointer word the check reads must be marked and every number it reads
    // unmarked, so that whether a file is taken never depends on where the
    // host put its buffer (a relocated word's value does).
    uint32_t* startFixupMarks(uint32_t size);
    // The layout of the word maps (record starts, claimed runs, fixup
    // marks): the word at byte offset 4w is bit w % 32 of entry w / 32.
    static bool isWordMarked(const uint32_t* map, uint32_t offset)
    {
        return (map[offset / 128] >> ((offset / 4) % 32)) & 1u;
    }
    static void markWord(uint32_t* map, uint32_t offset) { map[offset / 128] |= 1u << ((offset / 4) % 32); }
    // Why the last check failed; the offset is in the buffer (the record or
    // field where the fault was found).
    const zdLibRefusal& getRefusal() const { return m_refusal; }
    // Frees the work memory and the root's side indexes not taken (the next
    // check allocates them again).
    void release();

    // The side indexes of the root record's hashed maps, filled while their
    // trees were checked (so a loader need not walk them again): after a
    // check that passed, one per map whose tree holds entries and whose
    // index the host gave memory for. takeRootIndex hands one over (the
    // caller frees it, or registers it); the next check, or release, frees
    // those not taken.
    struct RootIndex
    {
        const zdLibHashTree* tree;
        zdHashIndex* index;
    };
    uint32_t getRootIndexCount() const { return m_rootIndexCount; }
    RootIndex takeRootIndex(uint32_t i);

private:
    // One step of a field program.
    enum class Step : uint8_t
    {
        Text,       // a text word at `offset`
        Array,      // count and items at `offset`
        VirtualSub, // an embedded virtual record of at most `size` bytes
        Pointer,    // a pointer that may be null
        Map,        // an array at `offset`, its tree header 8 bytes later
    };
    struct Op
    {
        uint32_t offset;
        Step step;
        uint8_t ofPointers; // arrays and maps: slots hold pointers
        uint8_t isVirtual;  // the target records start with a type word
        uint8_t hasReferences;
        uint32_t size;                      // the target's size (an array's stride), or an embedded record's room
        uint32_t alignment;                 // the target's
        uint32_t keyOffset;                 // maps: the key entry inside each record
        const zdLibElementMetadata* target; // null: any virtual record
    };
    struct Program
    {
        uint32_t first;
        uint32_t count; // kUnbuilt until built
    };
    struct Task
    {
        uint32_t offset;
        const zdLibElementMetadata* type;
    };
    // A run of records (or of pointer slots) already checked from `offset`
    // in the check numbered `generation`.
    struct Range
    {
        uint32_t offset;
        uint32_t count;
        uint32_t kind;
        uint32_t generation;
    };

    static constexpr uint32_t kMaxRootIndexes = 16;

    bool checkAll(const char* buffer, uint32_t size, const zdLibElementMetadata* rootType, const uint8_t* typeFixups,
                  uint32_t typeFixupCount);
    bool prepare(uint32_t size, uint32_t typeFixupCount);
    bool reserveWordMaps(uint32_t size);
    bool isFixedUp(uint32_t offset) const { return isWordMarked(m_fixupMarks, offset); }
    // The text at `offset` (terminated in the buffer) lies in no relocated word.
    bool textIsOwnBytes(uint32_t offset) const;
    // A new side index for the root's map at `field`, or null.
    zdHashIndex* startRootIndex(uint32_t field);
    // Adds the entry of the tree node at `node`; when the index is full it
    // is dropped (and `index` cleared).
    bool addToIndex(zdHashIndex*& index, uint32_t node);
    void dropLastRootIndex();
    void dropRootIndexes();
    // The program of `type`, built on first use; null when memory is refused.
    const Program* programOf(const zdLibElementMetadata* type);
    bool addOps(const zdLibElementMetadata* type, uint32_t base, uint32_t depth);
    bool appendOp(const Op& op);
    // Asks early for the memory that the fields of the listed record at
    // `record` lead to (with `slots`, what its pointer arrays' slots lead to).
    void prefetchTargets(uint32_t record, bool slots);
    bool runProgram(uint32_t record, const zdLibElementMetadata* type);
    // Checks the queued plain records (and those they queue).
    bool drainTasks();
    bool runOp(uint32_t record, const Op& op);
    // The text whose pointer word sits at `field`.
    bool checkText(uint32_t field);
    // Offset in the buffer of a non-null pointer word, or false.
    bool toOffset(uint32_t word, uint32_t& offset) const;
    // The record the pointer word at `field` names (a null word fails: callers
    // that allow null test it first).
    bool checkPointer(uint32_t field, const Op& op);
    // A virtual record at `offset` whose type is a kind of `target` (null:
    // any), no larger than maxSize, listed in the type fixups.
    bool checkVirtual(uint32_t offset, const zdLibElementMetadata* target, uint32_t maxSize);
    // A plain record of `type` at `offset`, queued once when it has fields to follow.
    bool checkPlain(uint32_t offset, const zdLibElementMetadata* type);
    // nullSlots: a null slot of a pointer array is allowed (not in a map).
    bool checkArray(uint32_t field, const Op& op, bool nullSlots);
    // `index`, when given, takes every entry of the tree in its order.
    bool checkTree(uint32_t header, const Op& op, zdHashIndex* index);
    // How many records of a run starting at `offset` were checked before; the
    // run is then recorded as checked up to `count`.
    bool claimRange(uint32_t offset, uint32_t kind, uint32_t count, uint32_t& checkedBefore);
    // Moves the claims listed so far into the table (the first time a run
    // start is claimed twice).
    bool startTable();
    bool growRanges(uint32_t capacity);
    bool claimInTable(uint32_t offset, uint32_t kind, uint32_t count, uint32_t& checkedBefore);
    bool push(uint32_t offset, const zdLibElementMetadata* type);
    uint32_t readWord(uint32_t offset) const;
    // Keeps the first reason of a failing check and answers false.
    bool refuse(zdLibERefusal code, uint32_t offset);

    const char* m_buffer = nullptr;
    uint32_t m_size = 0;
    uint32_t m_windowOffset = 0;
    uint32_t m_textLimit = 0; // one past the buffer's last zero byte: texts start before it

    uint32_t* m_starts = nullptr;     // one bit per word: a listed virtual record starts there
    uint32_t* m_runStarts = nullptr;  // one bit per word: a run was claimed there (same block)
    uint32_t* m_fixupMarks = nullptr; // one bit per word: a pointer fixup named it (same block)
    uint32_t m_startWords = 0;
    static constexpr uint32_t kNoMarks = 0xFFFFFFFFu;
    uint32_t m_marksSize = kNoMarks; // the buffer size the marks were started for
    Task* m_tasks = nullptr;
    uint32_t m_taskCount = 0;
    uint32_t m_taskCapacity = 0;
    // Claimed runs: listed in claim order while no start is claimed twice (as
    // in a sound file, where every run has one owner), in the table after.
    Range* m_claims = nullptr;
    uint32_t m_claimCount = 0;
    uint32_t m_claimCapacity = 0;
    bool m_tableActive = false;
    // Records of runs checked without a claim, and how many may be.
    uint64_t m_unclaimedSteps = 0;
    uint64_t m_stepBudget = 0;
    Range* m_ranges = nullptr; // open addressing
    uint32_t m_rangeCount = 0;
    uint32_t m_rangeCapacity = 0; // a power of two
    uint32_t m_generation = 0;
    Op* m_ops = nullptr;
    uint32_t m_opCount = 0;
    uint32_t m_opCapacity = 0;
    Program* m_programs = nullptr; // by type identity
    uint32_t m_programCount = 0;
    const zdLibElementMetadata* m_rootType = nullptr;
    bool m_rootPass = false; // the root record's own program is running
    bool m_indexing = false; // ... and its maps get side indexes
    RootIndex m_rootIndexes[kMaxRootIndexes] = {};
    uint32_t m_rootIndexCount = 0;
    // The last type word checkVirtual looked up, for which target, and what it found.
    bool m_kindKnown = false;
    bool m_kindValid = false;
    uint32_t m_kindWord = 0;
    uint32_t m_kindSize = 0;
    uint32_t m_kindAlignment = 1;
    const zdLibElementMetadata* m_kindTarget = nullptr;
    // The last type word prefetchTargets looked up, and its program.
    uint32_t m_aheadWord = 0;
    const Program* m_aheadProgram = nullptr;
    zdLibRefusal m_refusal;
};
} // namespace CommonCore
