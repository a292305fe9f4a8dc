/*
 * Finds game-actor definitions and lists the files they need. collectResources is the main entry:
 * it walks one definition and passes file names to the caller's handler, going down through the
 * model, animation, component and stance helpers, which in turn call the action, skill and effect
 * code. The definition travels along to the animation and stance helpers because the action
 * library is asked for animations on behalf of that actor. Nothing is remembered between calls, so
 * the same file can be handed on more than once.
 */
#include "Play/PlayLibrary/Characters/pliGameActor.h"

#include "Common/CommonCore/zdResourceHandler.h"
#include "Common/CommonCore/zdStringUtil.h"
#include "Game/GameLibrary/gliGameActorLibrary.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayLibrary/Actions/pliGCoActionController.h"
#include "Play/PlayLibrary/Actions/pliActionLibrary.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/Skills/pliSkillLibrary.h"

#include <cstring>

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliGameActor, "gameActor")

namespace
{
// Compared as a prefix and with letter case, so a part named in capitals is not recognised.
constexpr char kTempCharacterPart[] = "hel_hum_tempchar.pgz";
// sizeof counts the closing zero of the literal: 21 bytes less 1 gives the 20 characters to
// compare. Leaving the zero in would turn the prefix test into a whole-name test.
constexpr size_t kTempCharacterPartLength = sizeof(kTempCharacterPart) - 1;
static_assert(kTempCharacterPartLength == 20);

// The host's debug-events switch; off without a valid host.
bool debugEventsEnabled()
{
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    return host && host->isDebugEventsEnabled();
}

// A file field the library left null reaches the handler as an empty name:
// handlers may then ignore it as they ignore any empty name, and none has to
// guard against a null text.
void handOn(CommonCore::zdResourceHandler& handler, const char* file) { handler.addResource(file ? file : ""); }

// Null and "" count alike as no text. The ragdoll and the voice bank are skipped on this test,
// while fields that go through handOn reach the handler even when empty.
bool gameActorIsEmptyText(const char* text) { return !text || !text[0]; }
} // namespace

pliGameActor* pliGameActor::findByName(const char* name)
{
    gliGameActor* found = gliGameActorLibrary::findGameActor(name);
    // The library also holds definitions of other kinds, so the kind test must come before the
    // downcast.
    return found && found->isKindOf(getStaticMetadata()) ? static_cast<pliGameActor*>(found) : nullptr;
}

pliGameComponent* pliGameActor::findComponentDefinition(const pliGameActor* definition,
                                                        const CommonCore::zdLibElementMetadata* kind)
{
    if (!definition || !kind)
        return nullptr;
    for (const CommonCore::zdLibPtr<gliGameComponent>& slot : definition->gameComponents)
    {
        gliGameComponent* component = slot.get();
        // The first test makes the cast valid whatever kind the caller asks for; the second picks
        // the wanted kind. A kind outside the pliGameComponent family therefore never matches.
        if (component && component->isKindOf(pliGameComponent::getStaticMetadata()) && component->isKindOf(kind))
            return static_cast<pliGameComponent*>(component);
    }
    return nullptr;
}

bool pliGameActor::isTempCharacterPart(const char* file)
{
    return debugEventsEnabled() && isTempCharacterPartName(file);
}

bool pliGameActor::isTempCharacterPartName(const char* file)
{
    // For example "hel_hum_tempchar.pgz2" matches, since only the first 20 characters count, while
    // "hel_hum_tempchar.pg" ends too early and does not.
    return file && std::strncmp(file, kTempCharacterPart, kTempCharacterPartLength) == 0;
}

void pliGameActor::collectResources(CommonCore::zdResourceHandler& handler, const pliGameActor* definition,
                                    bool withModel)
{
    if (!definition)
        return;

    // Characters carry their model and animation in fields of their own, other actors in their
    // components; the two branches never both run for one definition.
    if (definition->isKindOf(pliCharacter::getStaticMetadata()))
    {
        const pliCharacter* character = static_cast<const pliCharacter*>(definition);
        // The flag guards only the character's own model; the animation and all that follows are
        // collected either way.
        if (withModel)
            collectModelResources(handler, character->model.get());
        collectAnimationResources(handler, character->animation.get(), definition);
        if (const pliRagdoll* ragdoll = character->ragdoll.get(); ragdoll && !gameActorIsEmptyText(ragdoll->file))
            handler.addResource(ragdoll->file);
        for (const pliLinkedObject& linked : character->linkedObjects)
            handOn(handler, linked.file);
        if (const pliCharCamera* camera = character->cameraSettings.get())
            handOn(handler, camera->cutCameraShotsFile);
        // A character's own components are not visited: its model and
        // animation above are what a graphic controller would give.
    }
    else
    {
        for (const CommonCore::zdLibPtr<gliGameComponent>& slot : definition->gameComponents)
        {
            const gliGameComponent* component = slot.get();
            // Slots may be null or hold components from outside the play layer; both are passed
            // over before the downcast.
            if (component && component->isKindOf(pliGameComponent::getStaticMetadata()))
                collectComponentResources(handler, static_cast<const pliGameComponent*>(component), definition);
        }
    }

    // From here on the fields belong to pliGameActor itself, so characters and other actors are
    // treated alike.
    for (const pliStanceCharacter& stance : definition->stances)
        collectStanceResources(handler, stance, definition);

    for (const pliEventEffectSet& effects : definition->eventEffectSets_Default)
        pliEffect::collectResources(handler, &effects);
    for (const pliEventEffectSet& effects : definition->eventEffectSets_Variant)
        pliEffect::collectResources(handler, &effects);

    if (const pliSoundSettings* sound = definition->soundSettings.get())
    {
        if (const pliVoiceBank* bank = sound->voiceBank.get(); bank && !gameActorIsEmptyText(bank->file))
            handler.addResource(bank->file);
    }
}

bool pliGameActor::collectResourcesByName(CommonCore::zdResourceHandler& handler, const char* name, bool withModel)
{
    // The kind test is already done by findByName, so a name that belongs to another type of entry
    // also ends in false.
    const pliGameActor* definition = findByName(name);
    if (!definition)
        return false;
    collectResources(handler, definition, withModel);
    return true;
}

void pliGameActor::collectModelResources(CommonCore::zdResourceHandler& handler, const pliModel* model)
{
    if (!model)
        return;
    handOn(handler, model->file);
    // With a model "a", merge parts "hel_hum_tempchar.pgz" and "b" and a deformation part "c", the
    // handler gets a, b, c while debug events are on, and all four names while they are off.
    for (const pliModelPart& part : model->merge)
    {
        if (!isTempCharacterPart(part.file))
            handOn(handler, part.file);
    }
    // Deformation parts are always wanted, the debugging character included.
    for (const pliModelPart& part : model->deformation)
        handOn(handler, part.file);
}

void pliGameActor::collectAnimationResources(CommonCore::zdResourceHandler& handler, const pliAnimation* animation,
                                             const pliGameActor* definition)
{
    if (!animation)
        return;
    // "NONE" (exactly) marks an actor without any animation; "none" or
    // "embedded" only mean that the set has no file of its own.
    if (CommonCore::zdStringUtil::isEqual(animation->animSetFilename, "NONE"))
        return;

    CommonCore::zdFileName setFile;
    // A false result means there is no set file to load, but the lip-sync animation below is still
    // collected.
    if (pliAnimation::getAnimSetFileName(animation, setFile))
        handler.addResource(setFile);

    const char* lipSync = animation->lipSyncAnimName;
    // "NONE" here drops only the lip-sync file; a set file handed on above stays. The name goes
    // through the action library, with the actor's definition, rather than straight to the
    // handler.
    if (!CommonCore::zdStringUtil::isEqual(lipSync, "NONE"))
        pliActionLibrary::addAnimationFile(handler, definition, lipSync);
}

void pliGameActor::collectComponentResources(CommonCore::zdResourceHandler& handler, const pliGameComponent* component,
                                             const pliGameActor* definition)
{
    if (const pliGCoGraphicController* graphic = pliActionLibrary::asGraphicController(component))
    {
        collectModelResources(handler, graphic->model.get());
        collectAnimationResources(handler, graphic->animation.get(), definition);
    }
    else if (component && component->isKindOf(pliGCoActionController::getStaticMetadata()))
    {
        // These stances belong to the component and come in addition to the definition's own,
        // which collectResources visits afterwards.
        for (const pliStanceCharacter& stance : static_cast<const pliGCoActionController*>(component)->stances)
            collectStanceResources(handler, stance, definition);
    }
    // Other kinds need nothing.
}

void pliGameActor::collectStanceResources(CommonCore::zdResourceHandler& handler, const pliStanceCharacter& stance,
                                          const pliGameActor* definition)
{
    for (const pliActionCharacter& entry : stance.actions)
    {
        // Stances refer to actions by name only, so each is looked up in the action library, and a
        // name that gives null is left out without stopping the loop.
        if (const pliActionInfo* action = pliActionLibrary::findAction(entry.name))
            pliActionLibrary::collectActionAnimations(handler, definition, action);
    }
    // Then the actions of the skills the actor may use in the stance.
    for (const pliSkillCharacter& entry : stance.skills)
        pliSkillLibrary::collectSkillResources(handler, definition, pliSkillLibrary::findSkill(entry.id_skill));
}
} // namespace ZendelGame
