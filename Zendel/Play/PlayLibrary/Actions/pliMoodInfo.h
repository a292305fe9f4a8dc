#pragma once
// pliMoodInfo: the mood an action expresses. A character whose MOOD state
// equals "type" picks the action as its mood action.

#include "Common/CommonCore/zdLibDeclare.h"
#include "Play/PlayLibrary/Actions/pliEChaMood.h"

namespace ZendelGame
{
#define pliMoodInfo_FIELDS(F) F(0, type, zdLibEnum<pliEChaMood>, Required, pliEChaMood_NONE)
ZD_LIB_PLAIN_TYPE(pliMoodInfo, 4);
struct pliMoodInfo : pliMoodInfo_Base
{
};
} // namespace ZendelGame
