#pragma once
// pliResource: one resource file a picture sequence needs.

#include "Common/CommonCore/zdLibDeclare.h"

namespace ZendelGame
{
#define pliResource_FIELDS(F) F(0, file, zdLibString, Required)
ZD_LIB_PLAIN_TYPE(pliResource, 4);
struct pliResource : pliResource_Base
{
};
} // namespace ZendelGame
