#pragma once
// pliCompanionScript: the companions that fill the two companion slots when a
// level is activated, keyed by the level's file name without its extension.
// "slot0" and "slot1" are character tags; an empty text or a tag that names
// no companion leaves its slot empty.

#include "Common/CommonCore/zdLibDeclare.h"

namespace ZendelGame
{
#define pliCompanionScript_FIELDS(F)                                                                                   \
    F(0, levelId, zdLibHashEntry)                                                                                      \
    F(20, slot0, zdLibString, Required)                                                                                \
    F(24, slot1, zdLibString, Required)
ZD_LIB_PLAIN_TYPE(pliCompanionScript, 28);
struct pliCompanionScript : pliCompanionScript_Base
{
    // The level this script belongs to (the key), or null.
    const char* getLevelId() const { return levelId.getName(); }
};
} // namespace ZendelGame
