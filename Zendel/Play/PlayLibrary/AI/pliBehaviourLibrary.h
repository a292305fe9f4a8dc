#pragma once
// pliBehaviourLibrary: the root record of the behaviour library
// ("library_behaviours.zli"): every named behaviour, keyed by its "id".
// The library manager makes the loaded root the current instance of this
// type; findBehaviour reads that instance, so it answers null while no
// behaviour library is loaded. A found record points into the library image
// and is valid until the library is reloaded or unloaded.

#include "Play/PlayLibrary/AI/pliBehaviour.h"

namespace ZendelGame
{
#define pliBehaviourLibrary_FIELDS(F) F(0, behaviours, zdLibHashMap<zdLibPtrArray<pliBehaviour>>)
ZD_LIB_PLAIN_TYPE(pliBehaviourLibrary, 32);
struct pliBehaviourLibrary : pliBehaviourLibrary_Base
{
    // The behaviour library now loaded, or null.
    static pliBehaviourLibrary* getLoaded();
    // The library behaviour whose "id" is exactly `name`; null for a null
    // name, no loaded library or no such behaviour.
    static pliBehaviour* findBehaviour(const char* name);
};
} // namespace ZendelGame
