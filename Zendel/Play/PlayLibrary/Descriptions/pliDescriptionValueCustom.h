#pragma once
// pliDescriptionValueCustom: a description value that the generic kinds
// cannot compute: the attribute bonus an equipment item grants (with the bonus
// its upgrade adds), or the power, damage or impact class of a skill. Its
// computation is pscCustomDescUtil::computeCustomValue.

#include "Play/PlayLibrary/Descriptions/pliDescriptionValueBase.h"
#include "Play/PlayLibrary/Descriptions/pliLibEDecriptionCustomType.h"

namespace ZendelGame
{
#define pliDescriptionValueCustom_FIELDS(F) F(12, type, zdLibEnum<pliLibEDecriptionCustomType>, Required)
ZD_LIB_DERIVED_TYPE(pliDescriptionValueCustom, pliDescriptionValueBase, 16);
struct pliDescriptionValueCustom : pliDescriptionValueCustom_Base
{
};
} // namespace ZendelGame
