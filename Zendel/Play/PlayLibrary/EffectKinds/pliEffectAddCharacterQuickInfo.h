#pragma once
// pliEffectAddCharacterQuickInfo: shows a quick info over the character.
// The info type is a number copied into the quick-info record; its values
// have no names.

#include "Play/PlayLibrary/Effects/pliEffect.h"

namespace ZendelGame
{
// The kind of a quick info: a number without names.
enum pliLibECharacterQuickInfoType : int32_t
{
};

#define pliEffectAddCharacterQuickInfo_FIELDS(F)                                                                       \
    F(44, publicName, zdLibString, Required)                                                                           \
    F(48, infoType, zdLibEnum<pliLibECharacterQuickInfoType>, Optional)
ZD_LIB_DERIVED_TYPE(pliEffectAddCharacterQuickInfo, pliEffect, 52);
struct pliEffectAddCharacterQuickInfo : pliEffectAddCharacterQuickInfo_Base
{
};
} // namespace ZendelGame
