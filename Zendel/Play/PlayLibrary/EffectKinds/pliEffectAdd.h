#pragma once
// pliEffectAdd: adds the library effect named by the inherited "id_effect"
// "count" times. Being an indirection, that entry is its child, so walks go
// into the added effect.

#include "Common/CommonCore/zdEnumDictionary.h"
#include "Play/PlayLibrary/Effects/pliEffectIndirection.h"

namespace ZendelGame
{
// Whom an added effect is given to.
enum pliLibEEffectRedirect : int32_t
{
    pliLibEEffectRedirect_TO_TARGET = 0,
    pliLibEEffectRedirect_TO_SELF = 1,
    pliLibEEffectRedirect_NONE = 2,
};
inline constexpr CommonCore::zdEnumDictionaryEntry pliLibEEffectRedirectEnumDict[] = {
    {"TO_TARGET", pliLibEEffectRedirect_TO_TARGET},
    {"TO_SELF", pliLibEEffectRedirect_TO_SELF},
    {"NONE", pliLibEEffectRedirect_NONE},
    {nullptr, 0},
};
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliLibEEffectRedirect)
{
    return pliLibEEffectRedirectEnumDict;
}

#define pliEffectAdd_FIELDS(F)                                                                                         \
    F(48, count, zdLibInt, Optional, 1)                                                                                \
    F(52, redirect, zdLibEnum<pliLibEEffectRedirect>, Optional, pliLibEEffectRedirect_TO_TARGET)                       \
    F(56, replace, zdLibBool, Optional, false)
ZD_LIB_DERIVED_TYPE(pliEffectAdd, pliEffectIndirection, 60);
struct pliEffectAdd : pliEffectAdd_Base
{
};
} // namespace ZendelGame
