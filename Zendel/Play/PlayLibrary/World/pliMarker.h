#pragma once
// pliMarker: a marker drawn as an icon at the place of the engine object
// `name`, with its text beside it on the side `textPosition` selects. A
// listable marker joins an entry placed already for the same object and
// type; a DYNAMIC one is listed even when its conditions fail.
//
// The record holds a second text of its own at 24, which nothing reads (the
// text shown is the base's locKey). The data calls it locKey as well; it is
// `markerLocKey` here, since one record cannot name two fields alike in the
// library sources.

#include "Play/PlayLibrary/World/pliMarkerBase.h"

namespace ZendelGame
{
// The icon of a marker; the map screen lists markers type by type in the
// order of the values.
enum pliLibMapMarkerType : int32_t
{
    pliLibMapMarkerType_OBJECTIVE = 0,
    pliLibMapMarkerType_OBJECTIVE_SECONDARY = 1,
    pliLibMapMarkerType_MERCHANT = 2,
    pliLibMapMarkerType_COMPANION = 3,
    pliLibMapMarkerType_COMPANION_INACTIVE = 4,
    pliLibMapMarkerType_NPC = 5,
    pliLibMapMarkerType_EXIT = 6,
    pliLibMapMarkerType_INFO = 7,
};
// The dictionary keeps the data's own order.
inline constexpr CommonCore::zdEnumDictionaryEntry pliLibMapMarkerTypeEnumDict[] = {
    {"INFO", pliLibMapMarkerType_INFO},
    {"COMPANION", pliLibMapMarkerType_COMPANION},
    {"COMPANION_INACTIVE", pliLibMapMarkerType_COMPANION_INACTIVE},
    {"OBJECTIVE", pliLibMapMarkerType_OBJECTIVE},
    {"OBJECTIVE_SECONDARY", pliLibMapMarkerType_OBJECTIVE_SECONDARY},
    {"MERCHANT", pliLibMapMarkerType_MERCHANT},
    {"NPC", pliLibMapMarkerType_NPC},
    {"EXIT", pliLibMapMarkerType_EXIT},
    {nullptr, pliLibMapMarkerType_OBJECTIVE},
};
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliLibMapMarkerType)
{
    return pliLibMapMarkerTypeEnumDict;
}

enum pliLibTextPosition : int32_t
{
    pliLibTextPosition_LEFT = 0,
    pliLibTextPosition_RIGHT = 1,
    pliLibTextPosition_TOP = 2,
    pliLibTextPosition_BOTTOM = 3,
};
inline constexpr CommonCore::zdEnumDictionaryEntry pliLibTextPositionEnumDict[] = {
    {"LEFT", pliLibTextPosition_LEFT},     {"RIGHT", pliLibTextPosition_RIGHT}, {"TOP", pliLibTextPosition_TOP},
    {"BOTTOM", pliLibTextPosition_BOTTOM}, {nullptr, pliLibTextPosition_LEFT},
};
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliLibTextPosition)
{
    return pliLibTextPositionEnumDict;
}

enum pliLibMapMarkerRefreshMode : int32_t
{
    pliLibMapMarkerRefreshMode_STATIC = 0,
    pliLibMapMarkerRefreshMode_DYNAMIC = 1,
};
inline constexpr CommonCore::zdEnumDictionaryEntry pliLibMapMarkerRefreshModeEnumDict[] = {
    {"STATIC", pliLibMapMarkerRefreshMode_STATIC},
    {"DYNAMIC", pliLibMapMarkerRefreshMode_DYNAMIC},
    {nullptr, pliLibMapMarkerRefreshMode_STATIC},
};
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliLibMapMarkerRefreshMode)
{
    return pliLibMapMarkerRefreshModeEnumDict;
}

#define pliMarker_FIELDS(F)                                                                                            \
    F(20, type, zdLibEnum<pliLibMapMarkerType>, Required)                                                              \
    F(24, markerLocKey, zdLibString, Optional, "")                                                                     \
    F(28, textPosition, zdLibEnum<pliLibTextPosition>, Optional, pliLibTextPosition_RIGHT)                             \
    F(32, listable, zdLibBool, Optional, true)                                                                         \
    F(36, refreshMode, zdLibEnum<pliLibMapMarkerRefreshMode>, Optional, pliLibMapMarkerRefreshMode_STATIC)
ZD_LIB_DERIVED_TYPE(pliMarker, pliMarkerBase, 40);
struct pliMarker : pliMarker_Base
{
    // The dictionary name of the marker's type ("OBJECTIVE" ... "INFO"),
    // "UNKNOWN" for a value the dictionary lacks, null for a null marker.
    static const char* getTypeName(const pliMarker* marker);
    // The side of its text; RIGHT for a null marker.
    static int32_t getTextPosition(const pliMarker* marker);
};
} // namespace ZendelGame
