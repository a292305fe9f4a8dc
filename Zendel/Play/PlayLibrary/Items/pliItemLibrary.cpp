#include "Play/PlayLibrary/Items/pliItemLibrary.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliItemLibrary, "pliItemLibrary")

pliItemLibrary* pliItemLibrary::getCurrent()
{
    return static_cast<pliItemLibrary*>(getStaticMetadata()->getCurrentInstance());
}

pliItemDesc* pliItemLibrary::findItem(const char* id, uint32_t length)
{
    pliItemLibrary* library = id ? getCurrent() : nullptr;
    pliItemDesc* item = library ? library->items.findRecord(CommonCore::zdHashLookupKey(id, length)) : nullptr;
    // Over a length, the key's hash covers only its characters: an id that
    // merely begins with them and shares that hash is no match.
    if (item && length && item->getId()[length] != '\0')
        return nullptr;
    return item;
}
} // namespace ZendelGame
