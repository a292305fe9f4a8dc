/*
 * Looks up a game-actor definition by name and narrows it to an interactive object.
 */
#include "Play/PlayLibrary/World/pliInteractiveObject.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliInteractiveObject, "interactiveObject")

pliInteractiveObject* pliInteractiveObject::findByName(const char* name)
{
    pliGameActor* definition = pliGameActor::findByName(name);
    // The kind test must come before the static_cast, which checks nothing itself.
    if (!definition || !definition->isKindOf(getStaticMetadata()))
        return nullptr;
    return static_cast<pliInteractiveObject*>(definition);
}
} // namespace ZendelGame
