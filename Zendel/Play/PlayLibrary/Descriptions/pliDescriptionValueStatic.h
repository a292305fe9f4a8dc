#pragma once
// pliDescriptionValueStatic: a description value that is a localisation key:
// its result is the key with unit TEXT.

#include "Play/PlayLibrary/Descriptions/pliDescriptionValueBase.h"

namespace ZendelGame
{
#define pliDescriptionValueStatic_FIELDS(F) F(12, text, zdLibString, Required)
ZD_LIB_DERIVED_TYPE(pliDescriptionValueStatic, pliDescriptionValueBase, 16);
struct pliDescriptionValueStatic : pliDescriptionValueStatic_Base
{
    static void compute(const pliDescriptionValueBase* definition, const pliConditionContext& context,
                        pliDescriptionValueResult* result);
};
} // namespace ZendelGame
