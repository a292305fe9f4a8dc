#pragma once
// pliDescriptionValueStaticUnit: a description value that is a fixed number in
// the definition's unit.

#include "Play/PlayLibrary/Descriptions/pliDescriptionValueBase.h"

namespace ZendelGame
{
#define pliDescriptionValueStaticUnit_FIELDS(F) F(12, value, zdLibFloat, Required)
ZD_LIB_DERIVED_TYPE(pliDescriptionValueStaticUnit, pliDescriptionValueBase, 16);
struct pliDescriptionValueStaticUnit : pliDescriptionValueStaticUnit_Base
{
    static void compute(const pliDescriptionValueBase* definition, const pliConditionContext& context,
                        pliDescriptionValueResult* result);
};
} // namespace ZendelGame
