/*
 * Looks up picture sequences in the library instance that is current at the time of the call.
 * Every lookup goes through getCurrent and keeps no pointer between calls, so each one has to
 * allow for no library being loaded.
 */
#include "Play/PlayLibrary/Dialogs/pliSequence2dLibrary.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliSequence2dLibrary, "pliSequence2dLibrary")

pliSequence2dLibrary* pliSequence2dLibrary::getCurrent()
{
    return static_cast<pliSequence2dLibrary*>(getStaticMetadata()->getCurrentInstance());
}

uint32_t pliSequence2dLibrary::getSequenceCount()
{
    pliSequence2dLibrary* library = getCurrent();
    return library ? library->animSet.getArray().getCount() : 0;
}

pliSequence2d* pliSequence2dLibrary::getSequence(uint32_t index)
{
    pliSequence2dLibrary* library = getCurrent();
    // The index is checked against the same array that elementAt reads; with 3 sequences, index 3
    // gives null.
    return library && index < library->animSet.getArray().getCount() ? library->animSet.elementAt(index) : nullptr;
}

pliSequence2d* pliSequence2dLibrary::findSequence(const char* id)
{
    // A null id is treated like a missing library, so findRecord is never called with it.
    pliSequence2dLibrary* library = id ? getCurrent() : nullptr;
    return library ? library->animSet.findRecord(id) : nullptr;
}

void pliSequence2dLibrary::collectResources(CommonCore::zdResourceHandler& handler, const char* id)
{
    // An unknown id needs no check here: the null from findSequence makes the called function
    // return at once.
    pliSequence2d::collectResources(handler, findSequence(id));
}
} // namespace ZendelGame
