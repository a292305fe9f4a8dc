/*
 * Defines the attach-node record type, not itself an effect, as "attachNode".
 */
#include "Play/PlayLibrary/EffectKinds/pliEffectAttachNode.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliEffectAttachNode, "attachNode")
} // namespace ZendelGame
