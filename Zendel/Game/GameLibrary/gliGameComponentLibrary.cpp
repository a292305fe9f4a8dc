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
    gliGameComponentLibrary* library = (name && name[0]) ? getCurrent() : nullptr;
    return library ? library->gameComponents.findRecord(CommonCore::zdHashLookupKey(name)) : nullptr;
}
} // namespace ZendelGame
