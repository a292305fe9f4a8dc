/*
 * Defines the library type pliEffectAlert under the name "alert".
 */
#include "Play/PlayLibrary/pliEffectAlert.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliEffectAlert, "alert")
} // namespace ZendelGame
