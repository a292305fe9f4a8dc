#pragma once
// pliComAction_LaunchCredits: opens the credits menu through the interface's message queue.

#include "Play/PlayLibrary/Commands/pliCommandActionLibItem.h"

namespace ZendelGame
{
#define pliComAction_LaunchCredits_FIELDS(F)
ZD_LIB_DERIVED_TYPE(pliComAction_LaunchCredits, pliCommandActionLibItem, 4);
struct pliComAction_LaunchCredits : pliComAction_LaunchCredits_Base
{
    // The kind's record, listed by pliCommandActionLibItemDefinition.
    static pliCommandActionLibItemDefinition s_definition;

    static bool execute(const pliCommandActionLibItem* command, const pliCommandContext& context);
};
} // namespace ZendelGame
