#pragma once
// puiLevelChoiceEntry: one level of the level-choice library: the text shown
// in the list (as it stands, not a localisation key), the level file to start
// and the start point the player is placed at.

#include "Common/CommonCore/zdLibDeclare.h"

namespace ZendelGame
{
#define puiLevelChoiceEntry_FIELDS(F)                                                                                  \
    F(0, displayName, zdLibString, Required)                                                                           \
    F(4, file, zdLibFileName, Required)                                                                                \
    F(8, startPlayer, zdLibFileName, Required)
ZD_LIB_PLAIN_TYPE(puiLevelChoiceEntry, 12);
struct puiLevelChoiceEntry : puiLevelChoiceEntry_Base
{
};
} // namespace ZendelGame
