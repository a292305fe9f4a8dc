#pragma once
// pliGameActor: the definition every gameplay actor with data derives from
// (characters, interactive objects and their kinds). Beyond the components of
// gliGameActor it gives the actor's stances, two lists of event effect sets,
// its sound settings and the interactions it offers. The definitions live in
// the game-actor library ("library_gameactor.zli").

#include "Game/GameLibrary/gliGameActor.h"
#include "Play/PlayLibrary/Effects/pliEventEffectSet.h"
#include "Play/PlayLibrary/Characters/pliGameComponent.h"
#include "Play/PlayLibrary/World/pliInteraction.h"
#include "Play/PlayLibrary/Sound/pliSoundSettings.h"
#include "Play/PlayLibrary/Actions/pliStanceCharacter.h"

namespace CommonCore
{
class zdResourceHandler;
}

namespace ZendelGame
{
struct pliAnimation;
struct pliModel;

#define pliGameActor_FIELDS(F)                                                                                         \
    F(32, stances, zdLibArray<pliStanceCharacter>)                                                                     \
    F(40, eventEffectSets_Default, zdLibArray<pliEventEffectSet>)                                                      \
    F(48, eventEffectSets_Variant, zdLibArray<pliEventEffectSet>)                                                      \
    F(56, soundSettings, zdLibSubElementPtr<pliSoundSettings>)                                                         \
    F(60, interactions, zdLibArray<pliInteraction>)
ZD_LIB_DERIVED_TYPE(pliGameActor, gliGameActor, 68);
struct pliGameActor : pliGameActor_Base
{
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

    // --- resource collection
    // Every file the definition needs goes to handler.addResource, one at a
    // time and in a fixed order, duplicates included. For a character: its
    // model files (only when `withModel`), its animation files, ragdoll,
    // linked objects and cut-camera shots file; for any other definition the
    // resources of its play components instead. Then, for both, the actions
    // of its stances, the effects of its event effect sets (the default
    // list, then the variant list) and its voice bank. A null definition collects
    // nothing; a missing or malformed piece is skipped, never an error.
    // A file field left null in the library is handed on as an empty name.
    static void collectResources(CommonCore::zdResourceHandler& handler, const pliGameActor* definition,
                                 bool withModel);
    // findByName, then collectResources. False, with nothing handed on, when
    // no game-actor definition has that name.
    static bool collectResourcesByName(CommonCore::zdResourceHandler& handler, const char* name, bool withModel);

    // The model's file, then the file of each merge part (skipping the
    // temporary debugging character, see isTempCharacterPart), then the file
    // of each deformation part. Nothing for a null model.
    static void collectModelResources(CommonCore::zdResourceHandler& handler, const pliModel* model);
    // The animation-set file and the lip-sync animation of `definition`
    // (whose own animation description names the lip-sync file). An
    // animation-set name of exactly "NONE" means no animation at all: not
    // even the lip-sync animation is collected then.
    static void collectAnimationResources(CommonCore::zdResourceHandler& handler, const pliAnimation* animation,
                                          const pliGameActor* definition);
    // What one component definition of a non-character actor needs: a
    // graphic controller's model (whatever the model flag of the caller) and
    // animation, an action controller's stances. Other kinds need nothing here.
    static void collectComponentResources(CommonCore::zdResourceHandler& handler, const pliGameComponent* component,
                                          const pliGameActor* definition);
    // The animation files of every action of the stance that the loaded
    // action library knows, for `definition`, then what the stance's skills
    // need (pliSkillLibrary::collectSkillResources). Unknown actions and
    // skills are skipped.
    static void collectStanceResources(CommonCore::zdResourceHandler& handler, const pliStanceCharacter& stance,
                                       const pliGameActor* definition);
};
} // namespace ZendelGame
