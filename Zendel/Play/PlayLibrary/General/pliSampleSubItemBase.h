#pragma once
// pliSampleSubItemBase: the virtual record of the sample definitions' pointer
// array and optional pointer; pliSampleSubItemChild derives from it. Its
// editor properties ("CATEGORY\Prop1", and "CATEGORY\Prop2" limited to 0..8)
// both read and write attInt, and a derived record answers them too.

#include "Common/CommonCore/zdLibDeclare.h"

namespace ZendelGame
{
#define pliSampleSubItemBase_FIELDS(F)                                                                                 \
    F(4, attInt, zdLibInt, Required)                                                                                   \
    F(8, attFloat, zdLibFloat, Required)
ZD_LIB_VIRTUAL_TYPE(pliSampleSubItemBase, 12);
struct pliSampleSubItemBase : pliSampleSubItemBase_Base
{
};
} // namespace ZendelGame
