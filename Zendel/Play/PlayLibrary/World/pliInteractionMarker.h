#pragma once
// pliInteractionMarker: a named position on an actor with a role (the
// interaction point, the start and ends of a crossing): a node of the actor,
// an offset from it and a rotation about x, y and z in degrees. The vectors
// make the record 16-byte aligned.

#include "Common/CommonCore/zdLibDeclare.h"
#include "Common/CommonCore/zdMatrix44.h"
#include "Play/PlayLibrary/World/pliLibEInteractionMarkerType.h"

namespace ZendelGame
{
#define pliInteractionMarker_FIELDS(F)                                                                                 \
    F(0, type, zdLibEnum<pliLibEInteractionMarkerType>, Required)                                                      \
    F(4, node, zdLibString, Required)                                                                                  \
    F(16, translation, zdLibVector3, Optional, 0.0f, 0.0f, 0.0f)                                                       \
    F(32, rotation, zdLibVector3, Optional, 0.0f, 0.0f, 0.0f)
ZD_LIB_PLAIN_TYPE(pliInteractionMarker, 48);
struct pliInteractionMarker : pliInteractionMarker_Base
{
    // The marker's transform relative to its node: the rotation (degrees made
    // radians) in rows 0 to 2 and the translation in row 3.
    CommonCore::zdMatrix44 getLocalTransform() const;
};
} // namespace ZendelGame
