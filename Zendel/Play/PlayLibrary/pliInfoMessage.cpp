/*
 * Defines the library type pliInfoMessage under the name "infoMessage".
 */
#include "Play/PlayLibrary/pliInfoMessage.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliInfoMessage, "infoMessage")
} // namespace ZendelGame
