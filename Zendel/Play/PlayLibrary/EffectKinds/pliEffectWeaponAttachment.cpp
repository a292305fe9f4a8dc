/*
 * Defines the pliEffectWeaponAttachment library type and binds it to the tag "weaponAttachment".
 */
#include "Play/PlayLibrary/EffectKinds/pliEffectWeaponAttachment.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliEffectWeaponAttachment, "weaponAttachment")
} // namespace ZendelGame
