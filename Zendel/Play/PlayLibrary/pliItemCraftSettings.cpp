/*
 * Defines the library type pliItemCraftSettings under the name "craftSettings".
 */
#include "Play/PlayLibrary/pliItemCraftSettings.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliItemCraftSettings, "craftSettings")
} // namespace ZendelGame
