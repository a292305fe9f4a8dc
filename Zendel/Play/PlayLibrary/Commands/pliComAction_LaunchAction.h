#pragma once
// pliComAction_LaunchAction: makes the target (or the subject) play a character action, by
// name or by type.

#include "Play/PlayLibrary/Commands/pliCommandActionLibItem.h"
#include "Play/PlayLibrary/Effects/pliEActionEffectLauncherTarget.h"
#include "Play/PlayLibrary/Actions/pliLibEActionType.h"

namespace ZendelGame
{
#define pliComAction_LaunchAction_FIELDS(F)                                                                            \
    F(4, actionName, zdLibString, Optional)                                                                            \
    F(8, actionType, zdLibEnum<pliLibEActionType>, Optional, pliLibEActionType_NONE)                                   \
    F(12, onObject, zdLibEnum<pliEActionEffectLauncherTarget>, Optional, pliEActionEffectLauncherTarget_TARGET)
ZD_LIB_DERIVED_TYPE(pliComAction_LaunchAction, pliCommandActionLibItem, 16);
struct pliComAction_LaunchAction : pliComAction_LaunchAction_Base
{
    // The kind's record, listed by pliCommandActionLibItemDefinition.
    static pliCommandActionLibItemDefinition s_definition;

    static bool execute(const pliCommandActionLibItem* command, const pliCommandContext& context);
};
} // namespace ZendelGame
