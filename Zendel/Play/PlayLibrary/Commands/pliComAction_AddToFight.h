#pragma once
// pliComAction_AddToFight: brings an actor (the subject, the target or a named one) into the
// running fight against the other party.

#include "Play/PlayLibrary/Commands/pliCommandActionLibItem.h"

namespace ZendelGame
{
#define pliComAction_AddToFight_FIELDS(F)                                                                              \
    F(4, actorName, zdLibString, Optional)                                                                             \
    F(8, onSelf, zdLibBool, Optional)                                                                                  \
    F(12, onTarget, zdLibBool, Optional)
ZD_LIB_DERIVED_TYPE(pliComAction_AddToFight, pliCommandActionLibItem, 16);
struct pliComAction_AddToFight : pliComAction_AddToFight_Base
{
    // The kind's record, listed by pliCommandActionLibItemDefinition.
    static pliCommandActionLibItemDefinition s_definition;

    // Chooses the actor and its opponent (onSelf: the subject against the
    // target; onTarget: the target against the subject; else the named
    // actor against the target) and brings into the fight, against the
    // opponent, whoever the actor stands for and the fight manager accepts:
    // a squad's members, a spawn point's character, a player and the whole
    // party, or a character. True once an actor was chosen.
    static bool execute(const pliCommandActionLibItem* command, const pliCommandContext& context);
};
} // namespace ZendelGame
