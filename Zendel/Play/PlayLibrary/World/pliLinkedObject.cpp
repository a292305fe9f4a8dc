/*
 * Defines the metadata of pliLinkedObject under the name "linkedObject".
 */
#include "Play/PlayLibrary/World/pliLinkedObject.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliLinkedObject, "linkedObject")
} // namespace ZendelGame
