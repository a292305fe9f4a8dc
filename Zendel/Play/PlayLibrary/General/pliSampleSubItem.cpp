/*
 * Instantiates the schema type of pliSampleSubItem under the shorter name "subItem".
 */
#include "Play/PlayLibrary/General/pliSampleSubItem.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliSampleSubItem, "subItem")
} // namespace ZendelGame
