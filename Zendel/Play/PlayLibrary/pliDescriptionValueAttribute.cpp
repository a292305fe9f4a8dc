/*
 * Defines the library type pliDescriptionValueAttribute under the name "attribute".
 */
#include "Play/PlayLibrary/pliDescriptionValueAttribute.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliDescriptionValueAttribute, "attribute")
} // namespace ZendelGame
