#pragma once
// pliSampleSimple: an example root record of the schema machinery, one field
// of each simple kind and a condition list ("lib_sample_simple.zli" may hold
// it as its root). Nothing in the game reads it.

#include "Common/CommonCore/zdLibDeclare.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition.h"

namespace ZendelGame
{
#define pliSampleSimple_FIELDS(F)                                                                                      \
    F(0, attBool, zdLibBool, Required)                                                                                 \
    F(4, attInt, zdLibInt, Required)                                                                                   \
    F(8, attFloat, zdLibFloat, Required)                                                                               \
    F(16, attVector3, zdLibVector3, Required, 0.0f, 0.0f, 0.0f)                                                        \
    F(32, attString, zdLibString, Required)                                                                            \
    F(36, conditions, zdLibPtrArray<pliCommandCondition>)
ZD_LIB_PLAIN_TYPE(pliSampleSimple, 48);
struct pliSampleSimple : pliSampleSimple_Base
{
};
} // namespace ZendelGame
