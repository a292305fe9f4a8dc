/*
 * Declares the light record on top of pliEffectAttached, which supplies the node and offset, and
 * three enums for its kind, flicker and shadow projection. Each enum has a table of data names
 * that ends in a null entry, and a zdLibEnumNames overload that returns the table for that enum
 * type. The field list then uses these enums and gives every field a default.
 */
#pragma once
// pliEffectLight: a dynamic light placed on the carrier's node; every field is
// a parameter of the engine light, handed over as it is. A new record is a
// white point light of intensity 1 with perspective shadows.

#include "Common/CommonCore/zdEnumDictionary.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectAttached.h"

namespace ZendelGame
{
// The kind of a light.
enum pliLibELightType : int32_t
{
    pliLibELightType_POINT = 0,
    pliLibELightType_DIRECTIONAL = 1,
    pliLibELightType_AMBIENT = 2,
    pliLibELightType_SPOT = 3,
    pliLibELightType_VOLUME = 4,
};
// The closing entry's 0 makes an unknown name read as POINT, the same as the field's default.
inline constexpr CommonCore::zdEnumDictionaryEntry pliLibELightTypeEnumDict[] = {
    {"POINT", pliLibELightType_POINT},     {"DIRECTIONAL", pliLibELightType_DIRECTIONAL},
    {"AMBIENT", pliLibELightType_AMBIENT}, {"SPOT", pliLibELightType_SPOT},
    {"VOLUME", pliLibELightType_VOLUME},   {nullptr, 0},
};
// Selected by argument type; the value passed is ignored.
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliLibELightType) { return pliLibELightTypeEnumDict; }

// How a light flickers.
enum pliLibELightBehavior : int32_t
{
    pliLibELightBehavior_NONE = 0,
    pliLibELightBehavior_TORCHE = 1,
    pliLibELightBehavior_CANDLE = 2,
};
// An unknown name falls to the closing 0, so the light gets no flicker. The spelling TORCHE is
// what data has to use.
inline constexpr CommonCore::zdEnumDictionaryEntry pliLibELightBehaviorEnumDict[] = {
    {"NONE", pliLibELightBehavior_NONE},
    {"TORCHE", pliLibELightBehavior_TORCHE},
    {"CANDLE", pliLibELightBehavior_CANDLE},
    {nullptr, 0},
};
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliLibELightBehavior)
{
    return pliLibELightBehaviorEnumDict;
}

// The shadow projection of a light; an unknown name reads as PERSPECTIVE,
// the default of a light.
enum pliLibELightShadowType : int32_t
{
    // Zero is not the default here: a light without shadows has to name NONE explicitly, since
    // both an omitted field and an unknown name give PERSPECTIVE.
    pliLibELightShadowType_NONE = 0,
    pliLibELightShadowType_PERSPECTIVE = 1,
    pliLibELightShadowType_ORTHO = 2,
};
// The closing value is 1, not 0 as in the other tables, and is what yields PERSPECTIVE for unknown
// names. Renumbering the enum means changing this literal as well.
inline constexpr CommonCore::zdEnumDictionaryEntry pliLibELightShadowTypeEnumDict[] = {
    {"NONE", pliLibELightShadowType_NONE},
    {"PERSPECTIVE", pliLibELightShadowType_PERSPECTIVE},
    {"ORTHO", pliLibELightShadowType_ORTHO},
    {nullptr, 1},
};
constexpr const CommonCore::zdEnumDictionaryEntry* zdLibEnumNames(pliLibELightShadowType)
{
    return pliLibELightShadowTypeEnumDict;
}

// Vectors start on multiples of 16 and take 16 bytes, which leaves gaps: behavior ends at 104 but
// color starts at 112, and intensity ends at 132 but attenuation starts at 144. A field added in
// between has to keep that alignment. The default bounds run from -20 to 20, a box 40 wide on each
// axis.
#define pliEffectLight_FIELDS(F)                                                                                       \
    F(96, type, zdLibEnum<pliLibELightType>, Optional, pliLibELightType_POINT)                                         \
    F(100, behavior, zdLibEnum<pliLibELightBehavior>, Optional, pliLibELightBehavior_NONE)                             \
    F(112, color, zdLibVector3, Optional, 1.0f, 1.0f, 1.0f)                                                            \
    F(128, intensity, zdLibFloat, Optional, 1.0f)                                                                      \
    F(144, attenuation, zdLibVector3, Optional, 1000.0f, 1600.0f, 0.0f)                                                \
    F(160, innerConeAngle, zdLibFloat, Optional, 0.0f)                                                                 \
    F(164, outerConeAngle, zdLibFloat, Optional, 45.0f)                                                                \
    F(168, shadowBias, zdLibFloat, Optional, 0.0018f)                                                                  \
    F(172, shadowType, zdLibEnum<pliLibELightShadowType>, Optional, pliLibELightShadowType_PERSPECTIVE)                \
    F(176, influenceModifier, zdLibFloat, Optional, 1.0f)                                                              \
    F(180, isOutOfPortal, zdLibBool, Optional, true)                                                                   \
    F(192, boundsMin, zdLibVector3, Optional, -20.0f, -20.0f, -20.0f)                                                  \
    F(208, boundsMax, zdLibVector3, Optional, 20.0f, 20.0f, 20.0f)
// The base takes 96 bytes, where type begins; boundsMax at 208 plus 16 gives 224.
ZD_LIB_DERIVED_TYPE(pliEffectLight, pliEffectAttached, 224);
struct pliEffectLight : pliEffectLight_Base
{
};
} // namespace ZendelGame
