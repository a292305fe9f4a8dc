#pragma once
// gliGameComponent: the definition of a game component, keyed by its id in
// the game-component library. The play library derives the playable
// component definitions from it.

#include "Common/CommonCore/zdLibDeclare.h"

namespace ZendelGame
{
#define gliGameComponent_FIELDS(F) F(4, id, zdLibHashEntry)
ZD_LIB_VIRTUAL_TYPE(gliGameComponent, 24);
struct gliGameComponent : gliGameComponent_Base
{
    const char* getId() const { return id.getName(); }
};
} // namespace ZendelGame
