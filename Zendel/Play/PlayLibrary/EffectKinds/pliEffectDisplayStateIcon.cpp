/*
 * Defines the state icon effect's record type under the tag "displayStateIcon".
 */
#include "Play/PlayLibrary/EffectKinds/pliEffectDisplayStateIcon.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliEffectDisplayStateIcon, "displayStateIcon")
} // namespace ZendelGame
