#pragma once
// pliComAction_LaunchSoundCue: plays a music entry of the level.

#include "Play/PlayLibrary/Commands/pliCommandActionLibItem.h"

namespace ZendelGame
{
#define pliComAction_LaunchSoundCue_FIELDS(F) F(4, soundCue, zdLibString, Required)
ZD_LIB_DERIVED_TYPE(pliComAction_LaunchSoundCue, pliCommandActionLibItem, 8);
struct pliComAction_LaunchSoundCue : pliComAction_LaunchSoundCue_Base
{
    // The kind's record, listed by pliCommandActionLibItemDefinition.
    static pliCommandActionLibItemDefinition s_definition;

    static bool execute(const pliCommandActionLibItem* command, const pliCommandContext& context);
};
} // namespace ZendelGame
