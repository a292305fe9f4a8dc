/*
 * Looks up a component definition by name in the current game-component library and returns it
 * only when it belongs to the play layer.
 */
#include "Play/PlayLibrary/Characters/pliGameComponent.h"

#include "Game/GameLibrary/gliGameComponentLibrary.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliGameComponent, "pliGameComponent")

pliGameComponent* pliGameComponent::findByName(const char* name)
{
    // An empty name is turned away before the library is asked for, so it ends in null like a
    // failed search.
    gliGameComponentLibrary* library = (name && name[0]) ? gliGameComponentLibrary::getCurrent() : nullptr;
    gliGameComponent* definition = library ? library->find(name) : nullptr;
    return definition && definition->isKindOf(getStaticMetadata()) ? static_cast<pliGameComponent*>(definition)
                                                                   : nullptr;
}
} // namespace ZendelGame
