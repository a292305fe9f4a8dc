/*
 * Defines the fight settings' library type under the tag "fight".
 */
#include "Play/PlayLibrary/Fights/pliFight.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliFight, "fight")
} // namespace ZendelGame
