#include "Play/PlayLibrary/AI/pliBehaviourLibrary.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliBehaviourLibrary, "pliBehaviourLibrary")

pliBehaviourLibrary* pliBehaviourLibrary::getLoaded()
{
    return static_cast<pliBehaviourLibrary*>(getStaticMetadata()->getCurrentInstance());
}

pliBehaviour* pliBehaviourLibrary::findBehaviour(const char* name)
{
    pliBehaviourLibrary* library = name ? getLoaded() : nullptr;
    // The whole text makes the key: hash first, then the text itself.
    return library ? library->behaviours.findRecord(CommonCore::zdHashLookupKey(name)) : nullptr;
}
} // namespace ZendelGame
