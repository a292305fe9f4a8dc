#pragma once
// pliGameActor: the definition every gameplay actor with data derives from
// (characters, interactive objects and their kinds). Beyond the components of
// gliGameActor it gives the actor's stances, two lists of event effect sets,
// its sound settings and the interactions it offers. The definitions live in
// the game-actor library ("library_gameactor.zli").

#include "Game/GameLibrary/gliGameActor.h"
#include "Play/PlayLibrary/pliEventEffectSet.h"
#include "Play/PlayLibrary/pliGameComponent.h"
#include "Play/PlayLibrary/pliInteraction.h"
#include "Play/PlayLibrary/pliSoundSettings.h"
#include "Play/PlayLibrary/pliStanceCharacter.h"

namespace ZendelGame
{
// clang-format off
#define pliGameActor_FIELDS(F)                                                                                  \
    F(32, stances, zdLibArray<pliStanceCharacter>)                                                               \
    F(40, eventEffectSets_Default, zdLibArray<pliEventEffectSet>)                                                \
    F(48, eventEffectSets_Variant, zdLibArray<pliEventEffectSet>)                                                \
    F(56, soundSettings, zdLibSubElementPtr<pliSoundSettings>)                                                   \
    F(60, interactions, zdLibArray<pliInteraction>)
ZD_LIB_DERIVED_TYPE(pliGameActor, gliGameActor, 68)
    // The definition whose tag is the whole name in the loaded game-actor
    // library, when it is a pliGameActor (or of a type derived from it). The
    // hash ignores letter case, the name itself must match exactly. Null for
    // a null name, no loaded library, no such entry or an entry of another
    // type. The result points into the library image and is valid until that
    // library is unloaded or reloaded.
    static pliGameActor* findByName(const char* name);

    // The first entry of the definition's components that is a
    // pliGameComponent of the given kind (the kind test of the records'
    // metadata). Null for a null definition or kind, or when none matches;
    // null slots are skipped.
    static pliGameComponent* findComponentDefinition(const pliGameActor* definition,
                                                     const CommonCore::zdLibElementMetadata* kind);

    // True for a model part file of the temporary character used while
    // debugging: the host reports its debug events enabled and the name
    // begins with "hel_hum_tempchar.pgz" (anything may follow). The host is
    // asked first; the name is not read when it answers false. False for null.
    static bool isTempCharacterPart(const char* file);
    // The name test of the above alone.
    static bool isTempCharacterPartName(const char* file);
};
// clang-format on
} // namespace ZendelGame
