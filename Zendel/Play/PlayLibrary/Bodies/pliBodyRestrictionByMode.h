#pragma once
// pliBodyRestrictionByMode: the body restriction that applies in one
// body-constraints mode.

#include "Common/CommonCore/zdEnumDictionary.h"
#include "Play/PlayLibrary/Bodies/pliBodyRestrictionBase.h"

namespace ZendelGame
{
// The look-at modes a body restriction applies in; the definitions only
// carry the number, the look-at controller reads it.
enum pliLibEBodyConstraintsMode : int32_t
{
    pliLibEBodyConstraintsMode_NORMAL = 0,
    pliLibEBodyConstraintsMode_IMPACT = 1,
    pliLibEBodyConstraintsMode_DISABLED = 2,
    pliLibEBodyConstraintsMode_EYES = 3,
    pliLibEBodyConstraintsMode_HEAD = 4,
};
inline constexpr CommonCore::zdEnumDictionaryEntry pliLibEBodyConstraintsModeEnumDict[] = {
    {"NORMAL", pliLibEBodyConstraintsMode_NORMAL},     {"IMPACT", pliLibEBodyConstraintsMode_IMPACT},
    {"DISABLED", pliLibEBodyConstraintsMode_DISABLED}, {"EYES", pliLibEBodyConstraintsMode_EYES},
    {"HEAD", pliLibEBodyConstraintsMode_HEAD},         {nullptr, 0},
};
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliLibEBodyConstraintsMode)
{
    return pliLibEBodyConstraintsModeEnumDict;
}

#define pliBodyRestrictionByMode_FIELDS(F)                                                                             \
    F(0, mode, zdLibEnum<pliLibEBodyConstraintsMode>, Required)                                                        \
    F(4, restriction, zdLibSubElementDerived<pliBodyRestrictionBase>)
ZD_LIB_PLAIN_TYPE(pliBodyRestrictionByMode, 8);
struct pliBodyRestrictionByMode : pliBodyRestrictionByMode_Base
{
};
} // namespace ZendelGame
