#pragma once
// pliDescriptionValueBase_StaticList: the list of the description value
// kinds, in registration order (a node per kind appended at the tail at
// module load), announced as the metadata group "descriptionValue_StaticList"
// for the tools that enumerate value kinds.

#include "Common/CommonCore/zdLibMetadataGroupEntry.h"

namespace CommonCore
{
class zdLibElementMetadata;
}

namespace ZendelGame
{
class pliDescriptionValueBase_StaticList
{
public:
    // Appends the node at the tail of the list.
    explicit pliDescriptionValueBase_StaticList(CommonCore::zdLibElementMetadata* metadata);
    pliDescriptionValueBase_StaticList(const pliDescriptionValueBase_StaticList&) = delete;
    pliDescriptionValueBase_StaticList& operator=(const pliDescriptionValueBase_StaticList&) = delete;

    CommonCore::zdLibElementMetadata* getMetadata() const { return m_metadata; }
    pliDescriptionValueBase_StaticList* getNext() const { return m_next; }

    static pliDescriptionValueBase_StaticList* getHead();
    static pliDescriptionValueBase_StaticList* getTail();
    // The group entry that announces the list.
    static CommonCore::zdLibMetadataGroupEntry& getGroup();

private:
    pliDescriptionValueBase_StaticList* m_next = nullptr;
    CommonCore::zdLibElementMetadata* m_metadata;
};
} // namespace ZendelGame
