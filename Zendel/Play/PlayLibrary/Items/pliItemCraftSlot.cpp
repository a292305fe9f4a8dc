/*
 * Defines the craft slot type and turns slot type values into names that are never null.
 */
#include "Play/PlayLibrary/Items/pliItemCraftSlot.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliItemCraftSlot, "craftSlot")

const char* pliItemCraftSlot::getTypeName(int32_t type)
{
    const char* name = CommonCore::findEnumNameByValue(pliELibItemCraftSlotTypeEnumDict, type);
    return name ? name : "UNKNOWN";
}
} // namespace ZendelGame
