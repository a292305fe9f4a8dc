#pragma once
// pliBodyRestrictionByMode: the body restriction that applies in one
// body-constraints mode.

#include "Play/PlayLibrary/pliBodyRestrictionBase.h"

namespace ZendelGame
{
// The body-constraints modes are numbered by the look-at library; the
// definitions only carry the number.
enum pliLibEBodyConstraintsMode : int32_t
{
};

#define pliBodyRestrictionByMode_FIELDS(F)                                                                             \
    F(0, mode, zdLibEnum<pliLibEBodyConstraintsMode>, Required)                                                        \
    F(4, restriction, zdLibSubElementDerived<pliBodyRestrictionBase>)
ZD_LIB_PLAIN_TYPE(pliBodyRestrictionByMode, 8);
struct pliBodyRestrictionByMode : pliBodyRestrictionByMode_Base
{
};
} // namespace ZendelGame
