#pragma once
// pliEffectCreateGameActor: creates a game actor from the game-actor
// definition named "actorTag", placed on a node with an offset.

#include "Play/PlayLibrary/Effects/pliEffect.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectAttachNode.h"

namespace ZendelGame
{
#define pliEffectCreateGameActor_FIELDS(F)                                                                             \
    F(44, actorTag, zdLibString, Required)                                                                             \
    F(48, translation, zdLibVector3, Optional, 0.0f, 0.0f, 0.0f)                                                       \
    F(64, rotation, zdLibVector3, Optional, 0.0f, 0.0f, 0.0f)                                                          \
    F(80, placementNode, zdLibSubElement<pliEffectAttachNode>)
ZD_LIB_DERIVED_TYPE(pliEffectCreateGameActor, pliEffect, 144);
struct pliEffectCreateGameActor : pliEffectCreateGameActor_Base
{
};
} // namespace ZendelGame
