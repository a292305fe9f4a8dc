#pragma once
// pliEffectDisplayStateIcon: an effect set that shows a state icon over the
// character while it runs.

#include "Common/CommonCore/zdEnumDictionary.h"
#include "Play/PlayLibrary/Effects/pliEffectSet.h"

namespace ZendelGame
{
// The malus icons drawn over a character.
enum pliLibEStateIcons : int32_t
{
    pliLibEStateIcons_BLEEDING = 0,
    pliLibEStateIcons_BLIND = 1,
    pliLibEStateIcons_DISEASE = 2,
    pliLibEStateIcons_STUN = 3,
};
inline constexpr CommonCore::zdEnumDictionaryEntry pliLibEStateIconsEnumDict[] = {
    {"BLEEDING", pliLibEStateIcons_BLEEDING},
    {"BLIND", pliLibEStateIcons_BLIND},
    {"DISEASE", pliLibEStateIcons_DISEASE},
    {"STUN", pliLibEStateIcons_STUN},
    {nullptr, 0},
};
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliLibEStateIcons)
{
    return pliLibEStateIconsEnumDict;
}

#define pliEffectDisplayStateIcon_FIELDS(F) F(56, icon, zdLibEnum<pliLibEStateIcons>, Required)
ZD_LIB_DERIVED_TYPE(pliEffectDisplayStateIcon, pliEffectSet, 60);
struct pliEffectDisplayStateIcon : pliEffectDisplayStateIcon_Base
{
};
} // namespace ZendelGame
