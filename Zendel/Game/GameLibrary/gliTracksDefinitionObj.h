#pragma once
// gliTracksDefinitionObj: the track definitions of one kind of object,
// keyed by type: an engine node type for engine objects and components, a
// registered game class short name (and every class derived from it) for
// game actors, components and objects.

#include "Game/GameLibrary/gliSubObjectTracks.h"
#include "Game/GameLibrary/gliTracksDefinitionTrack.h"

namespace ZendelGame
{
#define gliTracksDefinitionObj_FIELDS(F)                                                                               \
    F(0, type, zdLibHashEntry)                                                                                         \
    F(20, tracks, zdLibPtrArray<gliTracksDefinitionTrack>)                                                             \
    F(28, subObject, zdLibPtrArray<gliSubObjectTracks>)
ZD_LIB_PLAIN_TYPE(gliTracksDefinitionObj, 36);
struct gliTracksDefinitionObj : gliTracksDefinitionObj_Base
{
    const char* getType() const { return type.getName(); }
};
} // namespace ZendelGame
