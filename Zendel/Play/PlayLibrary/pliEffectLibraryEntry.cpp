/*
 * Defines the library type pliEffectLibraryEntry under the shorter name "effectEntry".
 */
#include "Play/PlayLibrary/pliEffectLibraryEntry.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliEffectLibraryEntry, "effectEntry")
} // namespace ZendelGame
