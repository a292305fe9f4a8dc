#pragma once
// pliActionLibrary: the root record of the action library
// ("library_play_action.zli"): every action of the game, keyed by its id.
// The library manager makes the loaded root the current instance of this
// type; every lookup here reads that instance, so each answers null (or -1,
// or false) while no action library is loaded. A found action points into
// the library image and is valid until the library is reloaded or unloaded.
// The lookups allocate nothing and report nothing.

#include "Play/PlayLibrary/pliActionInfo.h"
#include "Play/PlayLibrary/pliGCoGraphicController.h"
#include "Play/PlayLibrary/pliGameActor.h"

namespace ZendelGame
{
// clang-format off
#define pliActionLibrary_FIELDS(F) F(4, actions, zdLibHashMap<zdLibArray<pliActionInfo>>)
ZD_LIB_VIRTUAL_TYPE(pliActionLibrary, 36)
    // The action library now loaded, or null.
    static pliActionLibrary* getLoaded();

    // The action whose id is exactly `id` (case-sensitive once the hash
    // matches), or null for a null id, no loaded library or no such action.
    static pliActionInfo* findAction(const char* id);
    // findAction for a caller that names the character concerned and a flag;
    // neither changes the answer.
    static pliActionInfo* findActionFor(const void* context, const char* id, int32_t flag);

    // The first component definition of a game-actor definition that is a
    // graphic controller (the animation source of actors that are not
    // characters), or null for a null definition or when it has none.
    static pliGCoGraphicController* findGraphicController(const pliGameActor* definition);
    // The element when it is a graphic controller (or derived from one), else
    // null; null for null.
    static pliGCoGraphicController* asGraphicController(const CommonCore::zdLibBaseElement* element);
};
// clang-format on

// The loose name test of the transition choice: true when the texts are equal
// (a null and an empty text equal each other), or when both are non-null and
// either contains the other (so an empty text matches any non-null text).
bool pliNameMatches(const char* a, const char* b);
} // namespace ZendelGame
