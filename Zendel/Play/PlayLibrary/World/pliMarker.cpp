/*
 * Defines the marker type and turns its stored enum values into a name or a plain integer, also
 * for callers without a marker.
 */
#include "Play/PlayLibrary/World/pliMarker.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliMarker, "marker")

const char* pliMarker::getTypeName(const pliMarker* marker)
{
    if (!marker)
        return nullptr;
    const char* name = CommonCore::findEnumNameByValue(pliLibMapMarkerTypeEnumDict, marker->type.m_value);
    return name ? name : "UNKNOWN";
}

int32_t pliMarker::getTextPosition(const pliMarker* marker)
{
    return marker ? marker->textPosition.m_value : int32_t(pliLibTextPosition_RIGHT);
}
} // namespace ZendelGame
