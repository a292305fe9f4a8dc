/*
 * Defines the library type pliEffectAddCharacterQuickInfo under the name "addCharacterQuickInfo".
 */
#include "Play/PlayLibrary/EffectKinds/pliEffectAddCharacterQuickInfo.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliEffectAddCharacterQuickInfo, "addCharacterQuickInfo")
} // namespace ZendelGame
