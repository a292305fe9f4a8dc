#pragma once
// pliActionSet: the actions a character has in one stance.

#include "Play/PlayLibrary/Actions/pliActionCharacter.h"
#include "Play/PlayLibrary/Actions/pliLibEActionStance.h"

namespace ZendelGame
{
#define pliActionSet_FIELDS(F)                                                                                         \
    F(0, stance, zdLibEnum<pliLibEActionStance>, Required)                                                             \
    F(4, actions, zdLibArray<pliActionCharacter>)
ZD_LIB_PLAIN_TYPE(pliActionSet, 12);
struct pliActionSet : pliActionSet_Base
{
};
} // namespace ZendelGame
