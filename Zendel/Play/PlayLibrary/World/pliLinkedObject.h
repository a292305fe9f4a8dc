#pragma once
// pliLinkedObject: an object file attached to a bone of the character.

#include "Common/CommonCore/zdLibDeclare.h"

namespace ZendelGame
{
#define pliLinkedObject_FIELDS(F)                                                                                      \
    F(0, file, zdLibFileName, Required)                                                                                \
    F(4, bone, zdLibString, Required)
ZD_LIB_PLAIN_TYPE(pliLinkedObject, 8);
struct pliLinkedObject : pliLinkedObject_Base
{
};
} // namespace ZendelGame
