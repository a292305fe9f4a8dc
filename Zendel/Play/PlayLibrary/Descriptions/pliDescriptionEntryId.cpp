/*
 * Defines the library type of the entry id, named "line_id".
 */
#include "Play/PlayLibrary/Descriptions/pliDescriptionEntryId.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliDescriptionEntryId, "line_id")
} // namespace ZendelGame
