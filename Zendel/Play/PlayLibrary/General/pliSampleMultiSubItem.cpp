/*
 * Instantiates the schema type of pliSampleMultiSubItem under the struct's own name.
 */
#include "Play/PlayLibrary/General/pliSampleMultiSubItem.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliSampleMultiSubItem, "pliSampleMultiSubItem")
} // namespace ZendelGame
