#pragma once
// pmaTestCharacterTag: one entry of the test character-tags library, the name
// of a character definition of the game-actor library.

#include "Common/CommonCore/zdLibDeclare.h"

namespace ZendelGame
{
#define pmaTestCharacterTag_FIELDS(F) F(0, tag, zdLibString, Required)
ZD_LIB_PLAIN_TYPE(pmaTestCharacterTag, 4);
struct pmaTestCharacterTag : pmaTestCharacterTag_Base
{
};
} // namespace ZendelGame
