#pragma once
// pliComAction_LaunchCutscene: plays a cutscene file with the context's subject as its actor.
// The command succeeds whether the cutscene starts or not (the cinematic
// manager may refuse it: cinematics disabled, another story cutscene running).

#include "Play/PlayLibrary/Commands/pliCommandActionLibItem.h"

namespace ZendelGame
{
#define pliComAction_LaunchCutscene_FIELDS(F)                                                                          \
    F(4, name, zdLibFileName, Required)                                                                                \
    F(8, loop, zdLibBool, Optional)
ZD_LIB_DERIVED_TYPE(pliComAction_LaunchCutscene, pliCommandActionLibItem, 12);
struct pliComAction_LaunchCutscene : pliComAction_LaunchCutscene_Base
{
    // The kind's record, listed by pliCommandActionLibItemDefinition.
    static pliCommandActionLibItemDefinition s_definition;

    static bool execute(const pliCommandActionLibItem* command, const pliCommandContext& context);
};
} // namespace ZendelGame
