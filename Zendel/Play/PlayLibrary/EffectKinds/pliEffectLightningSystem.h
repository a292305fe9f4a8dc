#pragma once
// pliEffectLightningSystem: a lightning file drawn between two attach nodes,
// with an optional animation when it starts and when it ends; "missableActor"
// says which of the two actors may be missing.

#include "Play/PlayLibrary/Effects/pliEffect.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectAttachNode.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectLightningAnim.h"

namespace ZendelGame
{
#define pliEffectLightningSystem_FIELDS(F)                                                                             \
    F(44, filename, zdLibString, Optional)                                                                             \
    F(48, missableActor, zdLibEnum<pliLibENodeOwner>, Optional, pliLibENodeOwner_TO)                                   \
    F(52, startup, zdLibSubElementPtr<pliEffectLightningAnim>)                                                         \
    F(56, ending, zdLibSubElementPtr<pliEffectLightningAnim>)                                                          \
    F(60, startNode, zdLibSubElementPtr<pliEffectAttachNode>)                                                          \
    F(64, endNode, zdLibSubElementPtr<pliEffectAttachNode>)
ZD_LIB_DERIVED_TYPE(pliEffectLightningSystem, pliEffect, 68);
struct pliEffectLightningSystem : pliEffectLightningSystem_Base
{
};
} // namespace ZendelGame
