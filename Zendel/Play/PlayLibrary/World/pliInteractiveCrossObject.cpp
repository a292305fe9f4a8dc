/*
 * Defines the type "interactiveCrossObject", which embeds both ways after its base's fields.
 */
#include "Play/PlayLibrary/World/pliInteractiveCrossObject.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliInteractiveCrossObject, "interactiveCrossObject")
} // namespace ZendelGame
