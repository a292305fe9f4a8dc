#pragma once
// gliTracksDefinitionProp: a property track, animating the engine parameter
// propName; its key class follows from the parameter's value type.
// relativeToMaster makes its values relative to the cutscene's master.

#include "Common/CommonCore/zdEnumDictionary.h"
#include "Game/GameLibrary/gliTracksDefinitionTrack.h"

namespace ZendelGame
{
enum gliLibERelativeTransformType : int32_t
{
    gliRelativeTransformNone = 0,
    gliRelativeTransformTranslation = 1,
    gliRelativeTransformRotation = 2,
    gliRelativeTransformScale = 3,
};
inline constexpr CommonCore::zdEnumDictionaryEntry gliLibERelativeTransformTypeEnumDict[] = {
    {"None", gliRelativeTransformNone},
    {"Translation", gliRelativeTransformTranslation},
    {"Rotation", gliRelativeTransformRotation},
    {"Scale", gliRelativeTransformScale},
    {nullptr, 0},
};
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(gliLibERelativeTransformType)
{
    return gliLibERelativeTransformTypeEnumDict;
}

#define gliTracksDefinitionProp_FIELDS(F)                                                                              \
    F(16, propName, zdLibString, Required)                                                                             \
    F(20, relativeToMaster, zdLibEnum<gliLibERelativeTransformType>, Optional, gliRelativeTransformNone)
ZD_LIB_DERIVED_TYPE(gliTracksDefinitionProp, gliTracksDefinitionTrack, 24);
struct gliTracksDefinitionProp : gliTracksDefinitionProp_Base
{
};
} // namespace ZendelGame
