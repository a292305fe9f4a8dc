/*
 * Defines the event effect set type and names event types for text, never answering null.
 */
#include "Play/PlayLibrary/Effects/pliEventEffectSet.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliEventEffectSet, "eventEffectSet")

const char* pliEventEffectSet::getEventTypeName(int32_t eventType)
{
    const char* name = CommonCore::findEnumNameByValue(pliLibEEffectEventTypeEnumDict, eventType);
    return name ? name : "UNKNOWN";
}
} // namespace ZendelGame
