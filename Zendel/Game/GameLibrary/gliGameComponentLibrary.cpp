/*
 * Looks component definitions up by id, either in the loaded library, reached through the type's
 * metadata, or in a given one by whole name or prefix.
 */
#include "Game/GameLibrary/gliGameComponentLibrary.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(gliGameComponentLibrary, "gliGameComponentLibrary")

gliGameComponentLibrary* gliGameComponentLibrary::getCurrent()
{
    return static_cast<gliGameComponentLibrary*>(getStaticMetadata()->getCurrentInstance());
}

gliGameComponent* gliGameComponentLibrary::findGameComponent(const char* name)
{
    // An empty name is turned away here as well as null; find itself tests only for null.
    gliGameComponentLibrary* library = (name && name[0]) ? getCurrent() : nullptr;
    return library ? library->gameComponents.findRecord(CommonCore::zdHashLookupKey(name)) : nullptr;
}

gliGameComponent* gliGameComponentLibrary::find(const char* name, uint32_t length) const
{
    if (!name)
        return nullptr;
    gliGameComponent* definition = gameComponents.findRecord(CommonCore::zdHashLookupKey(name, length));
    // Over a length only those characters count: a longer id sharing their
    // hash is no match.
    if (definition && length && definition->id.getName()[length] != '\0')
        return nullptr;
    return definition;
}
} // namespace ZendelGame
