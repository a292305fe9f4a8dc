#pragma once
// pliSampleAdvanced: an example root record of the schema machinery with the
// richer kinds: an unsigned default, an enumeration, embedded records, a
// pointer array of a virtual type and its derived type, and an optional
// record pointer ("lib_sample_advanced.zli" may hold it as its root).
// Nothing in the game reads it; its editor properties are "CATEGORY\Prop3"
// (attEnum) and "CATEGORY\Prop4" (attString).

#include "Play/PlayLibrary/General/pliESampleEnum.h"
#include "Play/PlayLibrary/General/pliSampleMultiSubItem.h"
#include "Play/PlayLibrary/General/pliSampleSubItemBase.h"

namespace ZendelGame
{
#define pliSampleAdvanced_FIELDS(F)                                                                                    \
    F(0, attBool, zdLibBool, Required)                                                                                 \
    F(4, attInt, zdLibInt, Required)                                                                                   \
    F(8, attUInt, zdLibUnsignedInt, Optional, 500u)                                                                    \
    F(12, attFloat, zdLibFloat, Required)                                                                              \
    F(16, attEnum, zdLibEnum<pliESampleEnum>, Required)                                                                \
    F(32, attVector3, zdLibVector3, Required, 0.0f, 0.0f, 0.0f)                                                        \
    F(48, attString, zdLibString, Required)                                                                            \
    F(52, subItem, zdLibSubElement<pliSampleSubItem>)                                                                  \
    F(60, multiSubItem, zdLibSubElement<pliSampleMultiSubItem>)                                                        \
    F(76, subItemArr, zdLibPtrArray<pliSampleSubItemBase>)                                                             \
    F(84, subItemPtr, zdLibSubElementPtr<pliSampleSubItemBase>)
ZD_LIB_PLAIN_TYPE(pliSampleAdvanced, 96);
struct pliSampleAdvanced : pliSampleAdvanced_Base
{
};
} // namespace ZendelGame
