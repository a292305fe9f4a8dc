#pragma once
// gliTracksDefinitionInterpolation: an interpolation track for keys of the
// class keyType; such a track always takes only that class.

#include "Game/GameLibrary/gliTracksDefinitionTrack.h"

namespace ZendelGame
{
#define gliTracksDefinitionInterpolation_FIELDS(F) F(16, keyType, zdLibString, Required)
ZD_LIB_DERIVED_TYPE(gliTracksDefinitionInterpolation, gliTracksDefinitionTrack, 20);
struct gliTracksDefinitionInterpolation : gliTracksDefinitionInterpolation_Base
{
};
} // namespace ZendelGame
