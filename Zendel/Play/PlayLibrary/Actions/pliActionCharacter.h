#pragma once
// pliActionCharacter: one action an actor may play in a stance: the action's
// id in the action library, its type, its weight in a random choice, the
// conditions for playing it and the text key shown to the player.

#include "Play/PlayLibrary/Conditions/pliCommandCondition_Set.h"
#include "Common/CommonCore/zdLibDeclare.h"
#include "Play/PlayLibrary/Actions/pliLibEActionType.h"

namespace ZendelGame
{
// "conditionSet" holds a condition set of the script conditions; a file
// that puts a record of another kind there is refused.
#define pliActionCharacter_FIELDS(F)                                                                                   \
    F(0, name, zdLibString, Required)                                                                                  \
    F(4, type, zdLibEnum<pliLibEActionType>, Optional, pliLibEActionType_DISPLACEMENT)                                 \
    F(8, randomWeight, zdLibFloat, Optional, -1.0f)                                                                    \
    F(12, conditionSet, zdLibSubElementPtr<pliCommandCondition_Set>)                                                   \
    F(16, publicName, zdLibString, Optional, "")
ZD_LIB_PLAIN_TYPE(pliActionCharacter, 20);
struct pliActionCharacter : pliActionCharacter_Base
{
};
} // namespace ZendelGame
