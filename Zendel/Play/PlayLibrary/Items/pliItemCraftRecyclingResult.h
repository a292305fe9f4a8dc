#pragma once
// pliItemCraftRecyclingResult: the base of what recycling an item yields; its
// kinds say what "id" names (an item, or a recipe whose ingredients come
// back).

#include "Common/CommonCore/zdLibDeclare.h"

namespace ZendelGame
{
#define pliItemCraftRecyclingResult_FIELDS(F) F(4, id, zdLibString, Required)
ZD_LIB_VIRTUAL_TYPE(pliItemCraftRecyclingResult, 8);
struct pliItemCraftRecyclingResult : pliItemCraftRecyclingResult_Base
{
};
} // namespace ZendelGame
