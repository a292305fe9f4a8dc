#pragma once
// pliEffectAttachNode: a node of one of an effect's actors, with an offset:
// where a projectile starts and lands, where a created actor is placed and
// between which points a lightning is drawn. Stored in place in some effect
// kinds and pointed to by others.

#include "Common/CommonCore/zdEnumDictionary.h"
#include "Common/CommonCore/zdLibDeclare.h"

namespace ZendelGame
{
// The actor whose node is meant: the one the effect comes from, the one it
// goes to, or the effect's owner.
enum pliLibENodeOwner : int32_t
{
    pliLibENodeOwner_FROM = 0,
    pliLibENodeOwner_TO = 1,
    pliLibENodeOwner_OWNER = 2,
};
inline constexpr CommonCore::zdEnumDictionaryEntry pliLibENodeOwnerEnumDict[] = {
    {"FROM", pliLibENodeOwner_FROM},
    {"TO", pliLibENodeOwner_TO},
    {"OWNER", pliLibENodeOwner_OWNER},
    {nullptr, 0},
};
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliLibENodeOwner) { return pliLibENodeOwnerEnumDict; }

#define pliEffectAttachNode_FIELDS(F)                                                                                  \
    F(0, attachActor, zdLibEnum<pliLibENodeOwner>, Required)                                                           \
    F(4, attachNode, zdLibString, Required)                                                                            \
    F(16, translation, zdLibVector3, Optional, 0.0f, 0.0f, 0.0f)                                                       \
    F(32, orientation, zdLibVector3, Optional, 0.0f, 0.0f, 0.0f)                                                       \
    F(48, centered, zdLibBool, Optional, false)
ZD_LIB_PLAIN_TYPE(pliEffectAttachNode, 64);
struct pliEffectAttachNode : pliEffectAttachNode_Base
{
};
} // namespace ZendelGame
