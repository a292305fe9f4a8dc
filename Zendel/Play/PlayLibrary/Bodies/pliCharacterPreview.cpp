/*
 * Defines the library type of pliCharacterPreview under the name "character".
 */
#include "Play/PlayLibrary/Bodies/pliCharacterPreview.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliCharacterPreview, "character")
} // namespace ZendelGame
