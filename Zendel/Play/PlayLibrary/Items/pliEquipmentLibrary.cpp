#include "Play/PlayLibrary/Items/pliEquipmentLibrary.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliEquipmentLibrary, "pliEquipmentLibrary")

pliEquipmentLibrary* pliEquipmentLibrary::getCurrent()
{
    return static_cast<pliEquipmentLibrary*>(getStaticMetadata()->getCurrentInstance());
}

pliEquipmentSet* pliEquipmentLibrary::find(const char* name, uint32_t length) const
{
    if (!name)
        return nullptr;
    pliEquipmentSet* set = sets.findRecord(CommonCore::zdHashLookupKey(name, length));
    // Over a length only those characters count: a longer id that shares
    // their hash is no match.
    if (set && length && set->getId()[length] != '\0')
        return nullptr;
    return set;
}

pliEquipmentSet* pliEquipmentLibrary::findSet(const char* name)
{
    pliEquipmentLibrary* library = name ? getCurrent() : nullptr;
    return library ? library->find(name) : nullptr;
}
} // namespace ZendelGame
