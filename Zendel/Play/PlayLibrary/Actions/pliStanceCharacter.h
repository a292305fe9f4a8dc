#pragma once
// pliStanceCharacter: what an actor can do in one stance: the action that
// leads into it and the actions and skills available in it.

#include "Play/PlayLibrary/Actions/pliActionCharacter.h"
#include "Play/PlayLibrary/Actions/pliLibEActionStance.h"
#include "Play/PlayLibrary/Skills/pliSkillCharacter.h"

namespace ZendelGame
{
#define pliStanceCharacter_FIELDS(F)                                                                                   \
    F(0, type, zdLibEnum<pliLibEActionStance>, Required)                                                               \
    F(4, fromAction, zdLibString, Optional, "")                                                                        \
    F(8, actions, zdLibArray<pliActionCharacter>)                                                                      \
    F(16, skills, zdLibArray<pliSkillCharacter>)
ZD_LIB_PLAIN_TYPE(pliStanceCharacter, 24);
struct pliStanceCharacter : pliStanceCharacter_Base
{
};
} // namespace ZendelGame
