#pragma once
// gliSubObjectTracks: a sub-object of a kind of object (a component, a
// parameter, the bound game actor, ...) named by a handle type and an id
// relative to the object; the definitions of the sub-object's own type are
// offered for it too.

#include "Common/CommonCore/zdEnumDictionary.h"
#include "Common/CommonCore/zdLibDeclare.h"

namespace ZendelGame
{
// The handle types of a cutscene's handle infos (0, the object itself, is
// not named in libraries).
enum gliLibEHandleType : int32_t
{
    gliHandleTypeEngineObject = 1,
    gliHandleTypeEngineComponent = 2,
    gliHandleTypeEngineProperty = 3,
    gliHandleTypeEnginePropertyObj = 4,
    gliHandleTypeGameActor = 5,
    gliHandleTypeGameComponent = 6,
    gliHandleTypeGameProperty = 7,
    gliHandleTypeGamePropertyObj = 8,
};
inline constexpr CommonCore::zdEnumDictionaryEntry gliLibEHandleTypeEnumDict[] = {
    {"EngineObject", gliHandleTypeEngineObject},
    {"EngineComponent", gliHandleTypeEngineComponent},
    {"EngineProperty", gliHandleTypeEngineProperty},
    {"EnginePropertyObj", gliHandleTypeEnginePropertyObj},
    {"GameActor", gliHandleTypeGameActor},
    {"GameComponent", gliHandleTypeGameComponent},
    {"GameProperty", gliHandleTypeGameProperty},
    {"GamePropertyObj", gliHandleTypeGamePropertyObj},
    {nullptr, 0},
};
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(gliLibEHandleType)
{
    return gliLibEHandleTypeEnumDict;
}

#define gliSubObjectTracks_FIELDS(F)                                                                                   \
    F(4, handType, zdLibEnum<gliLibEHandleType>, Required)                                                             \
    F(8, id, zdLibString, Required)
ZD_LIB_VIRTUAL_TYPE(gliSubObjectTracks, 12);
struct gliSubObjectTracks : gliSubObjectTracks_Base
{
};
} // namespace ZendelGame
