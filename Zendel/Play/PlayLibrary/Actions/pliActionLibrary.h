#pragma once
// pliActionLibrary: the root record of the action library
// ("library_play_action.zli"): every action of the game, keyed by its id.
// The library manager makes the loaded root the current instance of this
// type; every lookup here reads that instance, so each answers null (or -1,
// or false) while no action library is loaded. A found action points into
// the library image and is valid until the library is reloaded or unloaded.
// The lookups allocate nothing and report nothing.

#include "Play/PlayLibrary/Actions/pliActionInfo.h"
#include "Play/PlayLibrary/Bodies/pliGCoGraphicController.h"
#include "Play/PlayLibrary/Characters/pliGameActor.h"

namespace CommonCore
{
class zdResourceHandler;
}

namespace ZendelGame
{
#define pliActionLibrary_FIELDS(F) F(4, actions, zdLibHashMap<zdLibArray<pliActionInfo>>)
ZD_LIB_VIRTUAL_TYPE(pliActionLibrary, 36);
struct pliActionLibrary : pliActionLibrary_Base
{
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

    // --- transition choice
    // Chooses how a character hands over from `from` (null: idle, playing
    // animation `fromAnim`) to `to` (null: idle). The transitions of `to` are
    // offered first, then those of `from`; the first one with the highest
    // score wins. `chosen` is always written (null when none is acceptable).
    // `startIndex` comes in as the entry of `to`'s sequence the caller would
    // start with (-1 for none) and is updated by the accepted transitions.
    // Mode 1 (an interrupting change) prefers transitions marked "interrupt".
    // Allocates nothing.
    static bool findTransition(const pliActionInfo* from, const char* fromAnim, const pliActionInfo* to,
                               const pliTransitionInfo*& chosen, int32_t& startIndex, int32_t mode);
    // Scores one transition owned by `owner`; true when it is acceptable and
    // beats `bestScore`, which it then raises to its score, updating
    // `startIndex` as findTransition describes. Nothing changes otherwise.
    static bool scoreTransition(const pliTransitionInfo& transition, const pliActionInfo* from, const char* fromAnim,
                                const pliActionInfo* to, const pliActionInfo* owner, int32_t& startIndex,
                                int32_t& bestScore, int32_t mode);

    // --- animation files
    // The animation description of a game-actor definition: a character's
    // own, else that of its first graphic-controller component; null when it
    // has neither (or for null).
    static const pliAnimation* getAnimationDescription(const pliGameActor* definition);
    // Hands the file "<skeletonPrefix>_<name>.zan" of the actor's animation
    // `name` to `handler` (built in the handler's name) when the host has it.
    // True when the file exists or none is needed (empty name, prefix
    // "NONE"); false when the actor has no animation description or prefix,
    // the file is missing or the name could not be built.
    static bool addAnimationFile(CommonCore::zdResourceHandler& handler, const pliGameActor* definition,
                                 const char* name);
    // Collects what `action` needs: the effect sets of its sequence and, with
    // a definition, the animation files of its sequence and of its
    // transitions. Every file is checked and every present one handed over;
    // the answer is false when any was missing, and false for a null action.
    static bool collectActionAnimations(CommonCore::zdResourceHandler& handler, const pliGameActor* definition,
                                        const pliActionInfo* action);
    // collectActionAnimations for the action of id `id`; false for a null id,
    // no loaded library or an unknown action.
    static bool collectActionResources(CommonCore::zdResourceHandler& handler, const pliGameActor* definition,
                                       const char* id);
};

// The loose name test of the transition choice: true when the texts are equal
// (a null and an empty text equal each other), or when both are non-null and
// either contains the other (so an empty text matches any non-null text).
bool pliNameMatches(const char* a, const char* b);
} // namespace ZendelGame
