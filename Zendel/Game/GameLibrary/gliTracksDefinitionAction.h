#pragma once
// gliTracksDefinitionAction: an action track for keys of the class keyType.
// With createSpecificTrack the track takes only that class and an animated
// object gets at most one of it; otherwise a general action track is made.

#include "Game/GameLibrary/gliTracksDefinitionTrack.h"

namespace ZendelGame
{
#define gliTracksDefinitionAction_FIELDS(F)                                                                            \
    F(16, keyType, zdLibString, Required)                                                                              \
    F(20, createSpecificTrack, zdLibBool, Optional, false)
ZD_LIB_DERIVED_TYPE(gliTracksDefinitionAction, gliTracksDefinitionTrack, 24);
struct gliTracksDefinitionAction : gliTracksDefinitionAction_Base
{
};
} // namespace ZendelGame
