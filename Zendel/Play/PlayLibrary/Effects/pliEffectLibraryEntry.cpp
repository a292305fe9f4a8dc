/*
 * Defines the type of a named library effect set.
 */
#include "Play/PlayLibrary/Effects/pliEffectLibraryEntry.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliEffectLibraryEntry, "effectEntry")
} // namespace ZendelGame
