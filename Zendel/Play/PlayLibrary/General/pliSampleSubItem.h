#pragma once
// pliSampleSubItem: a plain record the sample definitions embed.

#include "Common/CommonCore/zdLibDeclare.h"

namespace ZendelGame
{
#define pliSampleSubItem_FIELDS(F)                                                                                     \
    F(0, attInt, zdLibInt, Required)                                                                                   \
    F(4, attFloat, zdLibFloat, Required)
ZD_LIB_PLAIN_TYPE(pliSampleSubItem, 8);
struct pliSampleSubItem : pliSampleSubItem_Base
{
};
} // namespace ZendelGame
