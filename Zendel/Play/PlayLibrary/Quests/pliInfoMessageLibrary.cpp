/*
 * Finds information messages by id through the hash map of the loaded library, fetching the
 * current instance on each call, so a reload needs no update here.
 */
#include "Play/PlayLibrary/Quests/pliInfoMessageLibrary.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliInfoMessageLibrary, "pliInfoMessageLibrary")

pliInfoMessageLibrary* pliInfoMessageLibrary::getCurrent()
{
    return static_cast<pliInfoMessageLibrary*>(getStaticMetadata()->getCurrentInstance());
}

pliInfoMessage* pliInfoMessageLibrary::findInfoMessage(const char* id)
{
    pliInfoMessageLibrary* library = id ? getCurrent() : nullptr;
    return library ? library->infoMessages.findRecord(CommonCore::zdHashLookupKey(id)) : nullptr;
}
} // namespace ZendelGame
