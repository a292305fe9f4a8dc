/*
 * Defines the library type pliDescriptionValueBase under the short name "value".
 */
#include "Play/PlayLibrary/pliDescriptionValueBase.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliDescriptionValueBase, "value")
} // namespace ZendelGame
