#pragma once
// pliAttachedCharacter: a character attached to another one: its tag, the node
// it hangs from and its position and orientation there.

#include "Common/CommonCore/zdLibDeclare.h"

namespace ZendelGame
{
#define pliAttachedCharacter_FIELDS(F)                                                                                 \
    F(0, tag, zdLibString, Required)                                                                                   \
    F(4, attachNode, zdLibString, Optional, "Bip01-node")                                                              \
    F(16, position, zdLibVector3, Optional, 0.0f, 0.0f, 0.0f)                                                          \
    F(32, orientation, zdLibVector3, Optional, 0.0f, 0.0f, 0.0f)
ZD_LIB_PLAIN_TYPE(pliAttachedCharacter, 48);
struct pliAttachedCharacter : pliAttachedCharacter_Base
{
};
} // namespace ZendelGame
