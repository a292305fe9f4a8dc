/*
 * Defines the metadata of pliRecycleEvent under the data name "recycleEvent".
 */
#include "Play/PlayLibrary/Items/pliRecycleEvent.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliRecycleEvent, "recycleEvent")
} // namespace ZendelGame
