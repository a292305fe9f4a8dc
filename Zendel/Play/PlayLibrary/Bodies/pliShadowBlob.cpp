/*
 * Defines the metadata of the pliShadowBlob record under the name "shadowBlob".
 */
#include "Play/PlayLibrary/Bodies/pliShadowBlob.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliShadowBlob, "shadowBlob")
} // namespace ZendelGame
