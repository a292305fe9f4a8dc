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
//   - an array's count × stride fits in the buffer after its first record;
//   - a hash map's tree is a proper search tree over records of its type:
//     header as an empty tree leaves it, children that come back to their
//     parent, keys strictly in map order, at most kMaxDepth levels deep. So a
//     search can neither loop nor leave the buffer.
// Each (record, type) pair is checked once, with a work list instead of
// recursion, so shared records and long chains cost no stack.
//
// The work list and the set of checked records are host blocks, freed by the
// destructor.

#include "Common/CommonCore/zdTypes.h"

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

private:
    struct Item
    {
        uint32_t offset;
        const zdLibElementMetadata* type; // null: an empty slot of the set
    };

    bool checkRecord(uint32_t offset, const zdLibElementMetadata* type);
    bool checkField(uint32_t record, const zdLibAttributeMetadata& attribute);
    bool checkText(uint32_t word) const;
    // Offset in the buffer of a non-null pointer word, or false.
    bool toOffset(uint32_t word, uint32_t& offset) const;
    // A record of `target` (or, for a virtual target, of any type derived from
    // it no larger than maxSize) at `offset`; queues it.
    bool checkRecordAt(uint32_t offset, const zdLibTarget& target, uint32_t maxSize);
    bool checkArray(uint32_t field, const zdLibTarget& target, bool ofPointers);
    bool checkTree(uint32_t header, const zdLibTarget& target, uint32_t keyOffset);
    bool enqueue(uint32_t offset, const zdLibElementMetadata* type);
    uint32_t readWord(uint32_t offset) const;

    const char* m_buffer;
    uint32_t m_size;
    uint32_t m_windowOffset;

    Item* m_queue = nullptr;
    uint32_t m_queueCount = 0;
    uint32_t m_queueCapacity = 0;
    Item* m_seen = nullptr; // open addressing
    uint32_t m_seenCount = 0;
    uint32_t m_seenCapacity = 0; // a power of two
};
} // namespace CommonCore
