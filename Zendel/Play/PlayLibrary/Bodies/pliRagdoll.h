#pragma once
// pliRagdoll: the ragdoll description file of a character.

#include "Common/CommonCore/zdLibDeclare.h"

namespace ZendelGame
{
#define pliRagdoll_FIELDS(F) F(0, file, zdLibFileName, Required)
ZD_LIB_PLAIN_TYPE(pliRagdoll, 4);
struct pliRagdoll : pliRagdoll_Base
{
};
} // namespace ZendelGame
