/*
 * Declares the record whose fields name a character, an attribute and a number of points, and the
 * function that applies them.
 */
#pragma once
// pliComAction_AddExtraAttributePoints: adds extra points to a main attribute of a character.

#include "Play/PlayLibrary/Commands/pliCommandActionLibItem.h"
#include "Play/PlayLibrary/Characters/pliLibECharacterAttribute.h"

namespace ZendelGame
{
// The offsets and the size 16 given below belong together and must be changed as one.
#define pliComAction_AddExtraAttributePoints_FIELDS(F)                                                                 \
    F(4, charName, zdLibString, Required)                                                                              \
    F(8, attribute, zdLibEnum<pliLibECharacterAttribute>, Required, pliLibECharacterAttribute_NONE)                    \
    F(12, points, zdLibInt, Optional, 1)
ZD_LIB_DERIVED_TYPE(pliComAction_AddExtraAttributePoints, pliCommandActionLibItem, 16);
struct pliComAction_AddExtraAttributePoints : pliComAction_AddExtraAttributePoints_Base
{
    // The kind's record, listed by pliCommandActionLibItemDefinition.
    static pliCommandActionLibItemDefinition s_definition;

    // Acts on the character named by charName, or on the context's target if that name is empty;
    // false if no character state is found.
    static bool execute(const pliCommandActionLibItem* command, const pliCommandContext& context);
};
} // namespace ZendelGame
