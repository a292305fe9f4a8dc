/*
 * Defines the library type of a tag entry, named "character".
 */
#include "Play/PlayMain/pmaTestCharacterTag.h"

#include "Common/CommonCore/zdLibAttributeMetadata.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pmaTestCharacterTag, "character")
} // namespace ZendelGame
