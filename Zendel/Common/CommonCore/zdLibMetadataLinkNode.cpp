/*
 * Pushes callback nodes onto per-type lists and finds one by key, going from the metadata's
 * extension word to a table and then along its list.
 */
#include "Common/CommonCore/zdLibMetadataLinkNode.h"

#include "Common/CommonCore/zdLibElementMetadata.h"

namespace CommonCore
{
zdLibMetadataLinkNode::zdLibMetadataLinkNode(zdLibMetadataLinkNode** head, uint32_t key, zdLibMetadataCallback callback)
    : m_next(head ? *head : nullptr), m_key(key), m_callback(callback)
{
    // With a null head the node joins no list.
    if (head)
        *head = this;
}

zdLibMetadataCallbackTable::zdLibMetadataCallbackTable(zdLibElementMetadata* metadata, zdLibMetadataLinkNode** head,
                                                       uintptr_t extra)
    : m_metadata(metadata), m_head(head), m_extra(extra)
{
    if (metadata)
        metadata->setExtension(this);
}

zdLibMetadataCallback zdLibMetadataCallbackTable::findCallback(const zdLibElementMetadata* metadata, uint32_t key)
{
    // The cast is unchecked, so the extension word must hold a callback table or null.
    const auto* table = metadata ? static_cast<const zdLibMetadataCallbackTable*>(metadata->getExtension()) : nullptr;
    if (!table)
        return nullptr;
    for (const zdLibMetadataLinkNode* node = table->getHead(); node; node = node->getNext())
    {
        // Nodes are pushed at the front, so when key 3 was added twice the later callback is
        // returned.
        if (node->getKey() == key)
            return node->getCallback();
    }
    return nullptr;
}
} // namespace CommonCore
