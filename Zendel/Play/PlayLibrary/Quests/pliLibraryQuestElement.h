#pragma once
// pliLibraryQuestElement: what quests, ways and steps of the quest library
// share: the name that commands, conditions, saves and level scripts address
// them by (the key in the parent's map), and three flags the quest log reads.
// Bytes 32 to 39 are kept free by the file format: they hold no attribute
// (library sources and dumps do not name them), and the fields after them
// keep their place in stored files.
//
//   instantExecute      a state change requested for the element is applied at
//                       once rather than at the quest log's next update
//   isVisible           the element is listed in the journal and posts its
//                       quick information messages
//   quickInfoOnSuccess  a visible step that succeeds posts its message

#include "Common/CommonCore/zdLibDeclare.h"

namespace ZendelGame
{
// The free bytes 32 to 39 of a quest element.
struct pliQuestElementSpare
{
    uint32_t words[2];
};
} // namespace ZendelGame

namespace CommonCore
{
// Free bytes describe no attribute: their description adds nothing to the
// type's metadata.
template <> class zdLibAttributeOf<ZendelGame::pliQuestElementSpare>
{
public:
    zdLibAttributeOf(zdLibElementMetadata*, uint32_t) {}
    void setName(const char*) {}
};
} // namespace CommonCore

namespace ZendelGame
{
#define pliLibraryQuestElement_FIELDS(F)                                                                               \
    F(4, name, zdLibHashEntry)                                                                                         \
    F(24, instantExecute, zdLibBool, Optional, false)                                                                  \
    F(28, isVisible, zdLibBool, Optional, true)                                                                        \
    F(32, spare, pliQuestElementSpare)                                                                                 \
    F(40, quickInfoOnSuccess, zdLibBool, Optional, true)
ZD_LIB_VIRTUAL_TYPE(pliLibraryQuestElement, 44);
struct pliLibraryQuestElement : pliLibraryQuestElement_Base
{
    const char* getName() const { return name.getName(); }
};
} // namespace ZendelGame
