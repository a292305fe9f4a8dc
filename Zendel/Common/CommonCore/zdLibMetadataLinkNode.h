#pragma once
// Small integer-keyed callbacks attached to a definition type at module load
// (the second use of a metadata's extension word).
//
//   - zdLibMetadataLinkNode: a static node {next, key, callback} pushed on a
//     per-type list, whose head is a static pointer of the type's source;
//   - zdLibMetadataCallbackTable: a static record {metadata, list head, extra
//     word}; building it stores its own address in the metadata's extension
//     word. Name it as the extension when the type is defined
//     (ZD_LIB_DEFINE_TYPE_WITH_EXTENSION), or build it after the type's
//     metadata in the same source, so the order of static initialisers across
//     sources cannot undo the link;
//   - findCallback: the callback of the first node of the list with the key.
//
// All of it is static and allocates nothing.

#include "Common/CommonCore/zdTypes.h"

namespace CommonCore
{
class zdLibElementMetadata;

using zdLibMetadataCallback = void (*)();

class zdLibMetadataLinkNode
{
public:
    // Pushes the node at the front of the list whose head is `head`.
    ZD_EXPORT zdLibMetadataLinkNode(zdLibMetadataLinkNode** head, uint32_t key, zdLibMetadataCallback callback);
    zdLibMetadataLinkNode(const zdLibMetadataLinkNode&) = delete;
    zdLibMetadataLinkNode& operator=(const zdLibMetadataLinkNode&) = delete;

    zdLibMetadataLinkNode* getNext() const { return m_next; }
    uint32_t getKey() const { return m_key; }
    zdLibMetadataCallback getCallback() const { return m_callback; }

private:
    zdLibMetadataLinkNode* m_next;
    uint32_t m_key;
    zdLibMetadataCallback m_callback;
};

class zdLibMetadataCallbackTable
{
public:
    // Stores the table in the metadata's extension word. `head` is the static
    // head of the type's node list, read at each lookup.
    ZD_EXPORT zdLibMetadataCallbackTable(zdLibElementMetadata* metadata, zdLibMetadataLinkNode** head,
                                         uintptr_t extra = 0);
    zdLibMetadataCallbackTable(const zdLibMetadataCallbackTable&) = delete;
    zdLibMetadataCallbackTable& operator=(const zdLibMetadataCallbackTable&) = delete;

    zdLibElementMetadata* getMetadata() const { return m_metadata; }
    zdLibMetadataLinkNode* getHead() const { return m_head ? *m_head : nullptr; }
    uintptr_t getExtra() const { return m_extra; }

    // The callback of the first node with `key` in the list of the table that
    // `metadata`'s extension word holds; null without an extension or a match.
    ZD_EXPORT static zdLibMetadataCallback findCallback(const zdLibElementMetadata* metadata, uint32_t key);

private:
    zdLibElementMetadata* m_metadata;
    zdLibMetadataLinkNode** m_head;
    uintptr_t m_extra;
};
} // namespace CommonCore
