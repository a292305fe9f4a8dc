/*
 * Defines the field-less alert effect's record type under the tag "alert".
 */
#include "Play/PlayLibrary/EffectKinds/pliEffectAlert.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliEffectAlert, "alert")
} // namespace ZendelGame
