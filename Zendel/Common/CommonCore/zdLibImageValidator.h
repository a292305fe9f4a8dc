#pragma once
// zdLibImageValidator: checks a freshly relocated library buffer before it is
// published, so that gameplay code can read every record reachable from the
// root through plain field access without ever leaving the buffer.
//
// Starting at the root record (offset 0), it follows every field through the
// metadata of the record's type:
//   - a text or file name is null or starts inside the buffer and ends with a
//     zero before the buffer's end;
//   - a pointer is null or names a record that lies wholly inside the buffer,
//     on its type's alignment; a virtual record's type word names a registered
//     type that is a kind of the field's declared type (and, in an array, no
//     larger than the array's stride);
//   - an array's count × stride fits in the buffer after its first record, and
//     a pointer array holds no null slot;
//   - a hash map's tree is a proper search tree over records of its type:
//     header as an empty tree leaves it, children that come back to their
//     parent, keys strictly in map order, at most kMaxDepth levels deep. So a
//     search can neither loop nor leave the buffer.
//
// The cost stays linear in the image: a virtual record is checked once
// (a bit per word of the buffer marks it), an array once up to the largest
// count any field gives it, and records whose fields hold nothing to follow
// (only numbers) are not visited one by one. Work goes through a list instead
// of recursion, so long chains of records cost no stack.
//
// The work memory comes from the host and is freed by the destructor. A
// failing check keeps its reason and the buffer offset where it was found.

#include "Common/CommonCore/zdLibRefusal.h"

namespace CommonCore
{
class zdLibElementMetadata;
class zdLibAttributeMetadata;
struct zdLibTarget;

class zdLibImageValidator
{
public:
    static constexpr uint32_t kMaxDepth = 64;

    // `buffer` lies in the host's memory window; its pointer words are window
    // offsets already.
    zdLibImageValidator(const char* buffer, uint32_t size);
    ~zdLibImageValidator();
    zdLibImageValidator(const zdLibImageValidator&) = delete;
    zdLibImageValidator& operator=(const zdLibImageValidator&) = delete;

    // True when the record at offset 0, of type `rootType`, and everything
    // reachable from it pass the checks. False as well when the host refuses
    // the validator's work memory.
    bool checkRoot(zdLibElementMetadata* rootType);
    // Why the last check failed; the offset is in the buffer (the record or
    // field where the fault was found).
    const zdLibRefusal& getRefusal() const { return m_refusal; }

private:
    struct Task
    {
        uint32_t offset;
        const zdLibElementMetadata* type;
    };
    // A run of records (or of pointer slots) already checked from `offset`.
    struct Range
    {
        uint32_t offset;
        uint32_t count;
        const void* kind; // null: an empty slot
    };

    bool checkFields(uint32_t offset, const zdLibElementMetadata* type);
    bool checkField(uint32_t record, const zdLibAttributeMetadata& attribute);
    // The text whose pointer word sits at `field`.
    bool checkText(uint32_t field);
    // Offset in the buffer of a non-null pointer word, or false.
    bool toOffset(uint32_t word, uint32_t& offset) const;
    // The record the pointer word at `field` names (a null word fails: callers
    // that allow null test it first).
    bool checkPointer(uint32_t field, const zdLibTarget& target);
    // A virtual record at `offset` whose type is a kind of the target's, no
    // larger than maxSize; queued once.
    bool checkVirtual(uint32_t offset, const zdLibTarget& target, uint32_t maxSize);
    // A plain record of `type` at `offset`, queued when it has fields to follow.
    bool checkPlain(uint32_t offset, const zdLibElementMetadata* type);
    bool checkArray(uint32_t field, const zdLibTarget& target, bool ofPointers);
    bool checkTree(uint32_t header, const zdLibTarget& target, uint32_t keyOffset);
    // How many records of a run starting at `offset` were checked before; the
    // run is then recorded as checked up to `count`.
    bool claimRange(uint32_t offset, const void* kind, uint32_t count, uint32_t& checkedBefore);
    bool push(uint32_t offset, const zdLibElementMetadata* type);
    uint32_t readWord(uint32_t offset) const;
    // Keeps the first reason of a failing check and answers false.
    bool refuse(zdLibERefusal code, uint32_t offset);

    const char* m_buffer;
    uint32_t m_size;
    uint32_t m_windowOffset;
    uint32_t m_textLimit = 0; // one past the buffer's last zero byte: texts start before it

    uint32_t* m_virtualMarks = nullptr; // one bit per word: a virtual record checked there
    Task* m_tasks = nullptr;
    uint32_t m_taskCount = 0;
    uint32_t m_taskCapacity = 0;
    Range* m_ranges = nullptr; // open addressing
    uint32_t m_rangeCount = 0;
    uint32_t m_rangeCapacity = 0; // a power of two
    zdLibRefusal m_refusal;
};
} // namespace CommonCore
