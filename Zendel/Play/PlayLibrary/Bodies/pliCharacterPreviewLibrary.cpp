#include "Play/PlayLibrary/Bodies/pliCharacterPreviewLibrary.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliCharacterPreviewLibrary, "pliCharacterPreviewLibrary")

pliCharacterPreviewLibrary* pliCharacterPreviewLibrary::getLoaded()
{
    return static_cast<pliCharacterPreviewLibrary*>(getStaticMetadata()->getCurrentInstance());
}

pliCharacterPreview* pliCharacterPreviewLibrary::findPreview(const char* tag)
{
    pliCharacterPreviewLibrary* library = tag ? getLoaded() : nullptr;
    // The whole text makes the key (length 0): hash first, then the text.
    return library ? library->characters.findRecord(CommonCore::zdHashLookupKey(tag)) : nullptr;
}
} // namespace ZendelGame
