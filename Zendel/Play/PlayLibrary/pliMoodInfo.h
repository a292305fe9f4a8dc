#pragma once
// pliMoodInfo: the mood an action expresses. A character whose MOOD state
// equals "type" picks the action as its mood action.

#include "Common/CommonCore/zdLibDeclare.h"
#include "Play/PlayLibrary/pliEChaMood.h"

namespace ZendelGame
{
// clang-format off
#define pliMoodInfo_FIELDS(F) F(0, type, zdLibEnum<pliEChaMood>, Required, pliEChaMood_NONE)
ZD_LIB_PLAIN_TYPE(pliMoodInfo, 4)
};
// clang-format on
} // namespace ZendelGame
