/*
 * Defines the level entry's library type under the name "level".
 */
#include "Play/PlayGUI/puiLevelChoiceEntry.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(puiLevelChoiceEntry, "level")
} // namespace ZendelGame
