/*
 * Lets a cutscene key start a named action on the character bound to its track's object. Applying
 * the key resolves the bound actor and its action controller, fills an effect context, then takes
 * one of three routes: a stance request, an immediate play, or a blended play. The length and
 * preload queries look up the same ActionName without starting anything. The property table at the
 * end edits the key through its accessors, and changing the action there also loads its resources
 * for the player that is editing the cutscene.
 */
#include "Play/PlayCinematic/pciKeyActChaPlayAction.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCinematic/gciAnimatedObj.h"
#include "Game/GameCinematic/gciCamPostProcessor.h"
#include "Game/GameCinematic/gciGAcCutscenePlayer.h"
#include "Game/GameCinematic/gciHandleInfo.h"
#include "Game/GameCinematic/gciTrack.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoDescriptorPointers.h"
#include "Game/GameCore/gcoGameActorClassIterator.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Game/GameCore/gcoSynchronousLoadingProxy.h"
#include "Interfaces/zdiAnimationService.h"
#include "Interfaces/zdiArchive.h"
#include "Interfaces/zdiEngineObject.h"
#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayCinematic/pciInitCinematicPostProcessor.h"
#include "Play/PlayGame/Actions/pgmActionEnums.h"
#include "Play/PlayGame/Actions/pgmGCoActionController.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/Effects/pgmEffectContext.h"
#include "Play/PlayLibrary/Actions/pliActionInfo.h"
#include "Play/PlayLibrary/Actions/pliActionLibrary.h"
#include "Play/PlayLibrary/Actions/pliAnimationInfo.h"
#include "Play/PlayLibrary/CharacterStateEffects/pliSkillEffectStance.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/Effects/pliEffect.h"
#include "Play/PlayLibrary/Skills/pliSkill.h"

namespace ZendelGame
{
gcoGameObjectDefinition pciKeyActChaPlayAction::s_classDefinition;

const char* pciKeyActChaPlayAction::getRegisteredName() { return "KeyActChaPlayAction"; }

gcoGameObject* pciKeyActChaPlayAction::create()
{
    return CommonCore::create<pciKeyActChaPlayAction>("PlayCinematic\\pciKeyActChaPlayAction", __LINE__);
}

// The initializer runs during static initialization, so the class is registered as a side effect
// of this otherwise unused flag. The parent definition given is gciKeyAction's, the same class
// whose serialize is called below, although the C++ base is pciKeyActChaAction.
[[maybe_unused]] static const bool s_keyActChaPlayActionRegistered =
    pciKeyActChaPlayAction::s_classDefinition.initWithFactory(
        &gciKeyAction::s_classDefinition, sizeof(pciKeyActChaPlayAction), &pciKeyActChaPlayAction::getRegisteredName,
        &pciKeyActChaPlayAction::create);

namespace
{
// The stance an action's animations declare (the last stance effect
// found), or kNoStance.
int32_t findActionStance(const pliActionInfo* action)
{
    int32_t found = pgmGCoActionController::kNoStance;
    if (!action)
        return found;
    // Later animations overwrite earlier ones: if the first declares stance 2, the second none and
    // the third 5, the result goes 2, 2, 5.
    for (const pliAnimationInfo& animation : action->sequence)
    {
        const CommonCore::zdLibBaseElement* set = animation.effectSet.get();
        // The set is held as a general library element, so this kind check is what makes the cast
        // to pliEffect below valid. A skipped animation keeps the stance found so far.
        if (!set || !set->isKindOf(pliEffect::getStaticMetadata()))
            continue;
        CommonCore::zdVector<pliEffect*> stances;
        pliCollectEffectsOfKind(static_cast<const pliEffect*>(set), pliSkillEffectStance::getStaticMetadata(), stances);
        // The emptiness test must come first, because the index is the count minus one: two
        // collected stances read index 1, none would read out of range.
        if (!stances.isEmpty())
            found = static_cast<const pliSkillEffectStance*>(stances[stances.getCount() - 1])->value.get();
    }
    return found;
}

// The player of the current world that edits the cutscene, or null.
gciGAcCutscenePlayer* findEditingPlayer(const gciCutscene* cutscene)
{
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    if (!host || !cutscene)
        return nullptr;
    // The iterator is restricted to the player class, which the static cast below relies on.
    for (gcoGameActorClassIterator it(host->getCurrentWorld(), &gciGAcCutscenePlayer::s_classDefinition); it.get();
         it.next())
    {
        auto* player = static_cast<gciGAcCutscenePlayer*>(it.get());
        // Another player may be running the same cutscene without editing it, so both conditions
        // are needed. The first match ends the search.
        if (player->getCutscene() == cutscene && player->isInEditionMode())
            return player;
    }
    return nullptr;
}
} // namespace

bool pciKeyActChaPlayAction::copyInto(gcoGameObject* target) const
{
    if (!pciKeyActChaAction::copyInto(target))
        return false;
    // A target of another class still answers true, with only the base's fields copied.
    if (pciKeyActChaPlayAction* copy = gcoInstanceAs<pciKeyActChaPlayAction>(target))
    {
        copy->ActionName = ActionName;
        copy->TargetName = TargetName;
    }
    return true;
}

bool pciKeyActChaPlayAction::serialize(Zendel::zdiArchive& archive)
{
    {
        gcoArchiveVersion version(archive, 5, "KeyActChaPlayAction");
        // Writing counts as version 5, so each field below is written. Reading follows the stored
        // number: a version 2 section yields ActionName and SkipImmediate and leaves TargetName as
        // it was.
        const uint32_t stored = archive.isReading() ? version.getStoredVersion() : 5;
        if (stored >= 1)
            archive.serializeString("ActionName", ActionName);
        if (stored >= 2)
            archive.serializeBool("SkipImmediate", SkipImmediate);
        if (stored >= 3)
            archive.serializeString("TargetName", TargetName);
        // 4 is the first version with a blending value and 5 the first that stores it by name.
        serializeBlenderPreset(archive, stored, 4, 5);
    }
    // The version object's scope has closed by now, so its lifetime does not overlap the parent's
    // section. SkipImmediate and BlenderPreset, inherited fields, have already been handled above.
    return gciKeyAction::serialize(archive);
}

float pciKeyActChaPlayAction::getLength(gciGAcCutscenePlayer* player) const
{
    const gciHandleInfo* handle = getObjectHandleInfo();
    const gciAnimatedObj* object = getTrack() ? getTrack()->getAnimatedObject() : nullptr;
    // An action played at once takes up no time on the track, so SkipImmediate gives 0 just as a
    // missing name, object or player does.
    if (ActionName.isEmpty() || !object || !handle || handle->HandleType != gciHandleInfo::ENGINE_OBJECT ||
        SkipImmediate || !player)
        return 0.0f;
    // The duration comes from the controller of the actor bound in this player, so it can't be
    // known from the key alone.
    pgmGCoActionController* controller = findActionController(player->getBoundObject(object->ResCutObjID));
    return controller ? controller->getActionDuration(ActionName.c_str()) : 0.0f;
}

void pciKeyActChaPlayAction::preload(CommonCore::zdResourceHandler* handler, uintptr_t context)
{
    const gciHandleInfo* handle = getObjectHandleInfo();
    Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
    if (!handler || ActionName.isEmpty() || !handle || handle->HandleType != gciHandleInfo::ENGINE_OBJECT || !scene)
        return;
    // No player is at hand here, so the character is found by the handle's name instead of its
    // bound object. The context carries an engine handle in integer form; setActionName passes the
    // editing player's.
    gcoGameObject* character = scene->getGameObject(static_cast<Zendel::zdiHandle>(context), handle->Str1.c_str());
    if (const pliCharacter* definition = pliCharacter::getFromActor(character))
        pliActionLibrary::collectActionResources(*handler, definition, ActionName.c_str());
}

void pciKeyActChaPlayAction::setActionName(const char* name)
{
    // The name is stored before any early return, so it is kept even when no player is editing the
    // cutscene. Null becomes the empty name.
    ActionName = name ? name : "";
    const gciAnimatedObj* object = getTrack() ? getTrack()->getAnimatedObject() : nullptr;
    gciGAcCutscenePlayer* player = findEditingPlayer(object ? object->getCutscene() : nullptr);
    if (!player)
        return;
    // The proxy stands in for the resource handler, and preload has to run before the refresh so
    // that the refreshed player finds the new action's resources. An empty name makes preload
    // return early, yet the refresh still happens.
    gcoSynchronousLoadingProxy proxy;
    preload(&proxy, player->getHandle());
    Zendel::zdiAnimationService* animation = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getAnimationService);
    if (animation && player->getEngineObject())
        animation->refreshObject(player->getEngineObject());
}

bool pciKeyActChaPlayAction::apply(gciGAcCutscenePlayer* player, gciBoundObject, bool immediate)
{
    const gciHandleInfo* handle = getObjectHandleInfo();
    const gciAnimatedObj* object = getTrack() ? getTrack()->getAnimatedObject() : nullptr;
    if (ActionName.isEmpty() || !object || !handle || handle->HandleType != gciHandleInfo::ENGINE_OBJECT || !player)
        return false;
    // The bound object passed by the caller is ignored; the actor is looked up through the track's
    // object, as in getLength.
    gcoGameActor* actor = findBoundActor(player->getBoundObject(object->ResCutObjID));
    pgmGCoActionController* controller = actor ? pgmGetActionController(actor) : nullptr;
    if (!controller)
        return false;
    pgmEffectContext context(actor);
    if (!TargetName.isEmpty())
    {
        Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
        Zendel::zdiEngineObject* found =
            scene ? scene->findObjectByName(player->getWorld(), TargetName.c_str()) : nullptr;
        gcoGameActor* source = found ? gcoInstanceAs<gcoGameActor>(found->getGameObject()) : nullptr;
        // A target name that can't be resolved to an actor stops the key here, before the
        // controller has been asked for anything, so the action does not play without its target.
        if (!source)
            return false;
        context.getTarget().actor = source;
    }
    gciTrackPostProcessorSet& processors = player->getPostProcessors();
    auto* reset = static_cast<pciInitCinematicPostProcessor*>(
        processors.findByClass(&pciInitCinematicPostProcessor::s_classDefinition));
    // An action at the very start that only changes the stance: the stance
    // is set at once and kept through the start-of-cutscene reset.
    const int32_t stance = Time == 0.0f && SkipImmediate && pgmGAcCharacter::fromActor(actor)
                               ? findActionStance(controller->findActionData(ActionName.c_str()))
                               : pgmGCoActionController::kNoStance;
    if (stance != pgmGCoActionController::kNoStance)
    {
        if (reset)
            reset->keepActor(actor);
        // The last argument asks for the change at once. Returning after it means neither the
        // action nor the effect context is used on this route.
        controller->requestStance(stance, pgmActionPriority_NORMAL, BlenderPreset, true);
        return true;
    }
    if (SkipImmediate || immediate)
    {
        if (auto* cuts =
                static_cast<gciCamPostProcessor*>(processors.findByClass(&gciCamPostProcessor::s_classDefinition)))
            cuts->excludeActor(actor);
        // This route passes the action's data rather than its name, and BlenderPreset plays no
        // part in it.
        controller->playActionNow(controller->findActionData(ActionName.c_str()), &context);
        return true;
    }
    // Reached only when SkipImmediate and immediate are both false, that is, when playback crosses
    // the key normally.
    controller->playActionByName(ActionName.c_str(), true, 0.0f, pgmActionPriority_NORMAL, BlenderPreset, &context);
    return true;
}

// --- the property table: the key's fields for the editor.
namespace
{
using KeyActChaPlayActionKey = pciKeyActChaPlayAction;
// The caller receives a pointer into the key's own string, which must not be kept across a change
// of ActionName.
bool keyActChaPlayActionGetAction(const char** out, gcoGameObject** object, int32_t)
{
    const KeyActChaPlayActionKey* key = gcoInstanceAs<KeyActChaPlayActionKey>(object);
    if (!key || !out)
        return false;
    *out = key->getActionName();
    return true;
}
// Goes through setActionName so that an edit also loads resources and refreshes the player. A null
// value is refused here and leaves the name untouched.
bool setAction(gcoGameObject** object, const char* value, int32_t)
{
    KeyActChaPlayActionKey* key = gcoInstanceAs<KeyActChaPlayActionKey>(object);
    if (!key || !value)
        return false;
    key->setActionName(value);
    return true;
}
bool keyActChaPlayActionGetTarget(const char** out, gcoGameObject** object, int32_t)
{
    const KeyActChaPlayActionKey* key = gcoInstanceAs<KeyActChaPlayActionKey>(object);
    if (!key || !out)
        return false;
    *out = key->getTargetName();
    return true;
}
// Only stores the name; the actor is looked up again each time the key is applied, so it need not
// exist yet.
bool keyActChaPlayActionSetTarget(gcoGameObject** object, const char* value, int32_t)
{
    KeyActChaPlayActionKey* key = gcoInstanceAs<KeyActChaPlayActionKey>(object);
    if (!key || !value)
        return false;
    key->setTargetName(value);
    return true;
}
gcoPropertyDescriptor s_keyActChaPlayActionDescriptors[] = {
    gcoDescribeProperty("CUTSCENE\\ActionName", gcoPropertyType::TEXT, &keyActChaPlayActionGetAction, &setAction),
    gcoDescribeProperty("CUTSCENE\\TargetName", gcoPropertyType::TEXT, &keyActChaPlayActionGetTarget,
                        &keyActChaPlayActionSetTarget),
    pciChaActionProperties<KeyActChaPlayActionKey>::immediate(),
    pciChaActionProperties<KeyActChaPlayActionKey>::blenderPreset(),
};
constexpr uint32_t kKeyActChaPlayActionPropertyCount =
    sizeof(s_keyActChaPlayActionDescriptors) / sizeof(s_keyActChaPlayActionDescriptors[0]);
// Built from the descriptor array above and read by the table below. The three must stay in this
// order, since statics in one file are initialized from top to bottom.
gcoDescriptorPointers<kKeyActChaPlayActionPropertyCount>
    s_keyActChaPlayActionDescriptorList(s_keyActChaPlayActionDescriptors);
gcoPropertyTable s_keyActChaPlayActionPropertyTable("KeyActChaPlayAction", &KeyActChaPlayActionKey::s_classDefinition,
                                                    s_keyActChaPlayActionDescriptorList.items,
                                                    kKeyActChaPlayActionPropertyCount);
} // namespace
} // namespace ZendelGame
