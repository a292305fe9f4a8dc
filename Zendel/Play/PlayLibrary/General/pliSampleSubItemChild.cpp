/*
 * Instantiates the schema type of pliSampleSubItemChild under the name "subItemChild".
 */
#include "Play/PlayLibrary/General/pliSampleSubItemChild.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliSampleSubItemChild, "subItemChild")
} // namespace ZendelGame
