/*
 * Defines the type "interactiveDoor", which adds two fields after its base's 100 bytes.
 */
#include "Play/PlayLibrary/World/pliInteractiveDoor.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliInteractiveDoor, "interactiveDoor")
} // namespace ZendelGame
