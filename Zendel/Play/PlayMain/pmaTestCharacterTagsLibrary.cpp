/*
 * Defines the library's root type and finds its loaded instance through the type's metadata.
 */
#include "Play/PlayMain/pmaTestCharacterTagsLibrary.h"

#include "Common/CommonCore/zdLibAttributeMetadata.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pmaTestCharacterTagsLibrary, "pmaTestCharacterTagsLibrary")

pmaTestCharacterTagsLibrary* pmaTestCharacterTagsLibrary::getLoaded()
{
    // The cast keeps a null instance null.
    return static_cast<pmaTestCharacterTagsLibrary*>(getStaticMetadata()->getCurrentInstance());
}
} // namespace ZendelGame
