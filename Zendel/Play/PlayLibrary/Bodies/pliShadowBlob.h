#pragma once
// pliShadowBlob: a blob shadow drawn under a bone of the character.

#include "Common/CommonCore/zdLibDeclare.h"

namespace ZendelGame
{
#define pliShadowBlob_FIELDS(F)                                                                                        \
    F(0, bone, zdLibString, Required)                                                                                  \
    F(4, radius, zdLibFloat, Optional, 30.0f)                                                                          \
    F(8, falloff, zdLibFloat, Optional, 0.8f)
ZD_LIB_PLAIN_TYPE(pliShadowBlob, 12);
struct pliShadowBlob : pliShadowBlob_Base
{
};
} // namespace ZendelGame
