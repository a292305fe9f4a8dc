#pragma once
// pliComAction_AddToFight: brings an actor (the subject, the target or a named one) into the
// running fight against the other party.

#include "Play/PlayLibrary/pliCommandActionLibItem.h"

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
};
} // namespace ZendelGame
