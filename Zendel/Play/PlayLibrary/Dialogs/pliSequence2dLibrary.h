#pragma once
// pliSequence2dLibrary: the root record of the picture-sequence library
// ("library_sequence2d.zli"): the sequences keyed by id. The lookups read the
// loaded instance at each call and answer null, 0 or nothing while none is
// loaded.

#include "Play/PlayLibrary/Dialogs/pliSequence2d.h"

namespace ZendelGame
{
#define pliSequence2dLibrary_FIELDS(F) F(0, animSet, zdLibHashMap<zdLibArray<pliSequence2d>>)
ZD_LIB_PLAIN_TYPE(pliSequence2dLibrary, 32);
struct pliSequence2dLibrary : pliSequence2dLibrary_Base
{
    static constexpr const char* kFileName = "library_sequence2d.zli";

    // The picture-sequence library now loaded, or null.
    static pliSequence2dLibrary* getCurrent();
    static uint32_t getSequenceCount();
    // The sequence at `index`, or null past the end.
    static pliSequence2d* getSequence(uint32_t index);
    // The sequence whose id is exactly `id`, or null (also for a null id).
    static pliSequence2d* findSequence(const char* id);
    // findSequence, then pliSequence2d::collectResources; nothing for a null
    // or unknown id.
    static void collectResources(CommonCore::zdResourceHandler& handler, const char* id);
};
} // namespace ZendelGame
