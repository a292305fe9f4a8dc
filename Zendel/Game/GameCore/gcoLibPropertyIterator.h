#pragma once
// gcoLibPropertyIterator: the host's walk over the property tables of a
// library element type and its parent types (zdiPropertyIterator), nearest
// first, starting on the group of the type itself.

#include "Common/CommonCore/zdLibElementMetadata.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyIterator.h"

namespace ZendelGame
{
class gcoLibPropertyIterator final
    : public gcoTablePropertyIterator<gcoLibPropertyTable, CommonCore::zdLibElementMetadata,
                                      &CommonCore::zdLibElementMetadata::getParent>
{
public:
    // Positioned on the type's own group (absent when the type has no table);
    // null metadata gives an iterator with no group.
    explicit gcoLibPropertyIterator(CommonCore::zdLibElementMetadata* metadata);
    gcoLibPropertyIterator(const gcoLibPropertyIterator&) = default;
    gcoLibPropertyIterator& operator=(const gcoLibPropertyIterator&) = default;
    ~gcoLibPropertyIterator() = default;

    // Runs the destructor and, with bit 0 of flags, frees the iterator through
    // the host ("No File specified", line 0).
    void destroy(uint32_t flags) override;

    CommonCore::zdLibElementMetadata* getMetadata() const { return getKey(); }
};
} // namespace ZendelGame
