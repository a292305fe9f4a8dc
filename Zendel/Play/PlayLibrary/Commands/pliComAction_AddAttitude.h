#pragma once
// pliComAction_AddAttitude: adds a value to one attitude of a character towards the player.

#include "Play/PlayLibrary/Commands/pliCommandActionLibItem.h"
#include "Play/PlayLibrary/Fights/pliLibEAttitudeType.h"

namespace ZendelGame
{
#define pliComAction_AddAttitude_FIELDS(F)                                                                             \
    F(4, charName, zdLibString, Required)                                                                              \
    F(8, type, zdLibEnum<pliLibEAttitudeType>, Required, pliLibEAttitudeType_NEUTRAL)                                  \
    F(12, value, zdLibFloat, Optional, 1.0f)
ZD_LIB_DERIVED_TYPE(pliComAction_AddAttitude, pliCommandActionLibItem, 16);
struct pliComAction_AddAttitude : pliComAction_AddAttitude_Base
{
    // The kind's record, listed by pliCommandActionLibItemDefinition.
    static pliCommandActionLibItemDefinition s_definition;

    static bool execute(const pliCommandActionLibItem* command, const pliCommandContext& context);
};
} // namespace ZendelGame
