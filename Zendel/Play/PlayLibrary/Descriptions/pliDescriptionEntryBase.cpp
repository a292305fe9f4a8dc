/*
 * Defines the library type of the entry base, named "entryBase".
 */
#include "Play/PlayLibrary/Descriptions/pliDescriptionEntryBase.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliDescriptionEntryBase, "entryBase")
} // namespace ZendelGame
