/*
 * Lays out a 12-byte plain library record that pairs a required stance with an array of skills.
 */
#pragma once
// pliSkillSetCharacter: the skills a character has in one stance.

#include "Play/PlayLibrary/Actions/pliLibEActionStance.h"
#include "Play/PlayLibrary/Skills/pliSkillCharacter.h"

namespace ZendelGame
{
// The array takes 8 bytes from byte 4, which gives the size 12 declared below.
#define pliSkillSetCharacter_FIELDS(F)                                                                                 \
    F(0, stance, zdLibEnum<pliLibEActionStance>, Required)                                                             \
    F(4, skills, zdLibArray<pliSkillCharacter>)
ZD_LIB_PLAIN_TYPE(pliSkillSetCharacter, 12);
struct pliSkillSetCharacter : pliSkillSetCharacter_Base
{
};
} // namespace ZendelGame
