#pragma once
// pliRandomAction: one weighted entry of a random-action behaviour: an action
// of the action library by id, or an action type.

#include "Game/GameLibrary/gliLibInstanciableElt.h"
#include "Play/PlayLibrary/Actions/pliLibEActionType.h"

namespace ZendelGame
{
#define pliRandomAction_FIELDS(F)                                                                                      \
    F(4, id_action, zdLibString, Optional, "")                                                                         \
    F(8, type, zdLibEnum<pliLibEActionType>, Optional, pliLibEActionType_NONE)                                         \
    F(12, weight, zdLibUnsignedInt, Optional, 0u)
ZD_LIB_DERIVED_TYPE(pliRandomAction, gliLibInstanciableElt, 16);
struct pliRandomAction : pliRandomAction_Base
{
    // No id, no type and no weight: the entry says nothing.
    bool isEmpty() const { return id_action.isEmpty() && type.m_value == 0 && weight.m_value == 0; }
};
} // namespace ZendelGame
