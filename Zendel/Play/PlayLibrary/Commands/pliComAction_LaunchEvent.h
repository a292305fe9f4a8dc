#pragma once
// pliComAction_LaunchEvent: posts the gameplay event {5, GENERIC, tag} to the host, which
// hands it back to the game's objects (the quest log re-checks its steps).

#include "Play/PlayLibrary/Commands/pliCommandActionLibItem.h"

namespace ZendelGame
{
#define pliComAction_LaunchEvent_FIELDS(F) F(4, eventTag, zdLibString, Required)
ZD_LIB_DERIVED_TYPE(pliComAction_LaunchEvent, pliCommandActionLibItem, 8);
struct pliComAction_LaunchEvent : pliComAction_LaunchEvent_Base
{
    // The kind's record, listed by pliCommandActionLibItemDefinition.
    static pliCommandActionLibItemDefinition s_definition;

    static bool execute(const pliCommandActionLibItem* command, const pliCommandContext& context);
};
} // namespace ZendelGame
