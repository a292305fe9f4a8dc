/*
 * Defines the library type pliDescriptionEntryId under the name "line_id".
 */
#include "Play/PlayLibrary/pliDescriptionEntryId.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliDescriptionEntryId, "line_id")
} // namespace ZendelGame
