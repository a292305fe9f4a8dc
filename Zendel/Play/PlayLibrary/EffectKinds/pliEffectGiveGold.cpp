/*
 * Defines the gold-giving effect's record type under the tag "giveGold".
 */
#include "Play/PlayLibrary/EffectKinds/pliEffectGiveGold.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliEffectGiveGold, "giveGold")
} // namespace ZendelGame
