/*
 * Runs a level object whose behaviour comes from a definition found by its tag. setDefinition
 * hands the definition to the effect and action controllers and derives the interactions from it,
 * then applyStartStance sets the stance and sees to the collision bodies. First set-up, a tag
 * change and the end of a library reload all take this path. Loaded resources bring the animation
 * controller and a replay of the stance. The property table at the end gives the editor the tag
 * and the stances.
 */
#include "Play/PlayGame/World/pgmGAcInteractiveObject.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Common/CommonCore/zdFileName.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Game/GameCore/gcoStreamingItemProxy.h"
#include "Game/GameCore/gcoSynchronousLoadingProxy.h"
#include "Interfaces/zdiAnimationService.h"
#include "Interfaces/zdiArchive.h"
#include "Interfaces/zdiDebugDrawService.h"
#include "Interfaces/zdiEngineObject.h"
#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/Actions/pgmGCoActionController.h"
#include "Play/PlayGame/Effects/pgmGCoEffectController.h"
#include "Play/PlayGame/World/pgmGCoInteractionController.h"
#include "Play/PlayGame/World/pgmInteraction.h"
#include "Play/PlayGame/Utils/pgmMatrixFromEulerAngles.h"
#include "Play/PlayGame/Quests/pgmQuestManager.h"
#include "Play/PlayLibrary/Actions/pliAnimatedObject.h"
#include "Play/PlayLibrary/Commands/pliComAction_LaunchAction.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_OnFight.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_Set.h"
#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted_Stance.h"
#include "Play/PlayLibrary/World/pliInteractiveObject.h"
#include "Play/PlayLibrary/Actions/pliLibEActionStance.h"
#include "Play/PlayLibrary/Actions/pliStanceCharacter.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmGAcInteractiveObject::s_classDefinition;

const char* pgmGAcInteractiveObject::getRegisteredName() { return "InteractiveObject"; }

// Registration runs as this static is initialised. It has to stay below s_classDefinition, because
// statics of one file are initialised in the order of their definitions.
[[maybe_unused]] static const bool s_gAcInteractiveObjectRegistered =
    pgmGAcInteractiveObject::s_classDefinition.initWithArgFactory(
        &pgmGAcPlaceable::s_classDefinition, sizeof(pgmGAcInteractiveObject),
        &pgmGAcInteractiveObject::getRegisteredName, &pgmGAcInteractiveObject::createWithArg);

namespace
{
// Pi divided by 180: the definition's box angles are in degrees, so 90 becomes about 1.5708.
constexpr float kGAcInteractiveObjectDegreesToRadians = 0.017453292f;
// The engine state of an object in play.
constexpr int32_t kGAcInteractiveObjectEngineStateOn = 1;
// The library events around a reload (kind 4): before (code 0) and after (1).
constexpr int32_t kGAcInteractiveObjectLibraryReplacing = 0;
constexpr int32_t kGAcInteractiveObjectLibraryReplaced = 1;
// The debug drawing's layer.
constexpr int32_t kGAcInteractiveObjectDebugLayer = 1;
// The observers an interactive object holds room for from its set-up: the
// party's members target it, walk to it and look at it, and its triggers
// take them in; their nodes are made with the object rather than in play.
constexpr int32_t kGAcInteractiveObjectObserverRoom = 8;

Zendel::zdiRigidBodyService* gAcInteractiveObjectRigidBodies()
{
    return Zendel::zdiHostService(&Zendel::zdiZendelInterface::getRigidBodyService);
}

Zendel::zdiAnimationService* animations()
{
    return Zendel::zdiHostService(&Zendel::zdiZendelInterface::getAnimationService);
}
} // namespace

pgmGAcInteractiveObject::pgmGAcInteractiveObject(const char* label) : pgmGAcPlaceable(label), m_resources(this) {}

// The array holds only handles. The bodies themselves live in the rigid body service and have to
// be given back here.
pgmGAcInteractiveObject::~pgmGAcInteractiveObject() { destroyCollisionBodies(); }

gcoGameObject* pgmGAcInteractiveObject::createWithArg(uintptr_t handle)
{
    return createAroundHandle<pgmGAcInteractiveObject>(handle, "PlayGame\\pgmGAcInteractiveObject.h", __LINE__);
}

// --- overrides

bool pgmGAcInteractiveObject::copyInto(gcoGameObject* target) const
{
    pgmGAcInteractiveObject* object = gcoInstanceAs<pgmGAcInteractiveObject>(target);
    if (!object || !pgmGAcPlaceable::copyInto(target))
        return false;
    object->m_tag = m_tag;
    // The definition is shared with the copy, not cloned. Collision bodies, controllers and the
    // current stance are not handed over here.
    object->m_definition = m_definition;
    return !CommonCore::zdIsLostCopy(object->m_tag, m_tag);
}

bool pgmGAcInteractiveObject::serialize(Zendel::zdiArchive& archive)
{
    gcoArchiveVersion version(archive, 1, "InteractiveObject");
    archive.serializeString("tag", m_tag);
    return pgmGAcPlaceable::serialize(archive);
}

bool pgmGAcInteractiveObject::serializeState(Zendel::zdiArchive& archive)
{
    gcoArchiveVersion version(archive, 1, "InteractiveObject");
    int32_t stance = getCurrentStance();
    if (archive.isReading())
    {
        // NORMAL is set first so that the stance has a defined value if the read leaves it
        // untouched.
        stance = pliLibEActionStance_NORMAL;
        archive.serializeEnum("Stance", stance, pliLibEActionStanceEnumDict);
        // The stance is read from the archive before this test, so the archive advances the same
        // way for an object that cannot use the value.
        if (m_definition && m_actionController)
        {
            // playStanceAction does not change the controller's stance, so setStance has to follow
            // it.
            playStanceAction(stance, true);
            m_actionController->setStance(stance);
        }
    }
    else
        archive.serializeEnum("Stance", stance, pliLibEActionStanceEnumDict);
    return gcoGameActor::serializeState(archive);
}

void pgmGAcInteractiveObject::applyEnabled(bool enabled)
{
    pgmGAcPlaceable::applyEnabled(enabled);
    // Only enabling replays the stance. The controllers below follow the flag both ways.
    if (enabled)
        replayCurrentStance();
    if (m_actionController)
        m_actionController->setEnabled(enabled);
    if (m_effectController)
        m_effectController->setEnabled(enabled);
    if (m_interactionController)
        m_interactionController->setEnabled(enabled);
}

void pgmGAcInteractiveObject::onGameEvent(const gcoGameEvent* event)
{
    pgmGAcPlaceable::onGameEvent(event);
    // Only library events whose first parameter is 0 concern this object.
    if (!event || event->kind != gcoGameEventKind::LIBRARY || event->param1 != 0)
        return;
    // Before the reload the object and its controllers let go of the definition. The tag stays, so
    // the same name finds the new definition afterwards.
    if (event->code == kGAcInteractiveObjectLibraryReplacing)
        setDefinition(nullptr);
    else if (event->code == kGAcInteractiveObjectLibraryReplaced)
    {
        // setTag compares with the stored tag: hand it a copy.
        const CommonCore::zdString tag(m_tag);
        setTag(tag.c_str());
    }
}

void pgmGAcInteractiveObject::activate()
{
    pgmGAcPlaceable::activate();
    Zendel::zdiEngineObject* object = getEngineObject();
    if (!object)
        return;
    object->setState(kGAcInteractiveObjectEngineStateOn);
    if (!object->getSceneNode())
        object->createSceneNode();
}

// Unlike activate, this sets only the engine state and leaves the scene node alone.
void pgmGAcInteractiveObject::reactivate(int32_t argument)
{
    pgmGAcPlaceable::reactivate(argument);
    setEngineState(kGAcInteractiveObjectEngineStateOn);
}

void pgmGAcInteractiveObject::initComponents()
{
    pgmGAcPlaceable::initComponents();
    m_actionController =
        gcoInstanceAs<pgmGCoActionController>(getOrCreateComponent("PlayActionController", false, false));
    m_effectController =
        gcoInstanceAs<pgmGCoEffectController>(getOrCreateComponent("PlayEffectController", false, false));
    // Without a tag the interactions are the level's own data.
    m_interactionController = gcoInstanceAs<pgmGCoInteractionController>(
        getOrCreateComponent("InteractionController", m_tag.isEmpty(), false));
    // The three controllers have to be fetched before this call: setDefinition skips each one that
    // is null, and interactions are built only when both the action and the interaction controller
    // exist.
    setDefinition(findTagDefinition());
    // Needs the definition set just above, for both the start stance and the collision boxes.
    applyStartStance();
    reserveObservers(kGAcInteractiveObjectObserverRoom);
}

void pgmGAcInteractiveObject::collectResources(CommonCore::zdResourceHandler& handler)
{
    if (!m_tag.isEmpty())
        pliGameActor::collectResourcesByName(handler, m_tag.c_str(), true);
}

void pgmGAcInteractiveObject::registerStreamingResources()
{
    // What the engine object's scene node shows (its two lists), then the
    // files of the interactions.
    Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
    // The node is asked for only when there is a scene service, so a non-zero node also proves
    // that scene can be used in the loop.
    if (const Zendel::zdiSceneNode node = scene ? getSceneNode() : 0)
        for (int32_t list = 0; list < 2; ++list)
        {
            const char* const* names = nullptr;
            const uint32_t count = scene->getNodeResources(node, list, &names);
            for (uint32_t i = 0; names && i < count; ++i)
                m_resources.addResource(names[i]);
        }
    // The proxy wraps the object's own streaming item, so the files that the interactions collect
    // go where the scene node's resources went.
    gcoStreamingItemProxy proxy(&m_resources);
    if (m_interactionController)
    {
        m_interactionController->collectResources(proxy);
        // What the interactions' commands will need streams on their lists'
        // own items, handed out below.
        m_interactionController->loadResources();
    }
}

void pgmGAcInteractiveObject::collectStreamingItems(StreamingItemArray& list, StreamingItemArray& items)
{
    pgmGAcPlaceable::collectStreamingItems(list, items);
    // The object's item goes in whether or not it has an interaction controller; the interactions
    // add their own items after it.
    items.pushBack(&m_resources);
    if (m_interactionController)
        m_interactionController->collectStreamingItems(list, items);
}

void pgmGAcInteractiveObject::onAnimationEvent(const gcoGameEvent* event)
{
    if (m_actionController)
        m_actionController->forwardAnimationEvent(event);
}

// --- definition, stance and resources

const pliInteractiveObject* pgmGAcInteractiveObject::findTagDefinition() const
{
    return m_tag.isEmpty() ? nullptr : pliInteractiveObject::findByName(m_tag.c_str());
}

// Null is accepted and is how the controllers are made to drop the old definition. The order
// matters: the action controller must have its library before the interactions are rebuilt, since
// rebuildInteractions reads the definition back from that controller and not from m_definition.
void pgmGAcInteractiveObject::setDefinition(const pliInteractiveObject* definition)
{
    m_definition = definition;
    if (m_effectController)
        m_effectController->applyActorDefinition(definition);
    if (m_actionController)
        m_actionController->setActionLibrary(definition);
    if (m_actionController && m_interactionController)
    {
        rebuildInteractions();
        // The engine's volumes follow the new list.
        m_interactionController->rebuild();
    }
}

// The interactions follow the definition: none for an animated object that
// lists none, the listed ones, or else one per stance that has actions, which
// plays the stance's actions on the object, offered while the object stands
// in that stance and no fight runs (plus the action's own conditions).
void pgmGAcInteractiveObject::rebuildInteractions()
{
    const auto* definition = static_cast<const pliInteractiveObject*>(m_actionController->getActionLibrary());
    // Leaving here keeps the current interactions. With a null definition the list is therefore
    // untouched, which preserves the interactions an untagged object has from the level; setTag
    // clears them itself when the tag changes.
    if (!definition || !definition->isKindOf(pliInteractiveObject::getStaticMetadata()))
        return;
    m_interactionController->clearInteractions();
    if (definition->interactions.getCount() != 0)
    {
        // Listed interactions replace the derived ones entirely: the stances are not looked at in
        // this case.
        m_interactionController->addInteractionsFromDefinitions(definition->interactions);
        return;
    }
    // The list was cleared above, so an animated object that lists nothing ends with no
    // interactions.
    if (definition->isKindOf(pliAnimatedObject::getStaticMetadata()))
        return;
    // One interaction is made per stance, not per action. A definition with two actions in its
    // first stance and none in its second gives a single interaction that launches two actions.
    for (const pliStanceCharacter& stance : definition->stances)
    {
        if (stance.actions.getCount() == 0)
            continue;
        pgmInteraction* interaction =
            m_interactionController->getInteraction(m_interactionController->addInteraction());
        if (!interaction)
            continue;
        interaction->setInteractionType(pliLibEInteractionType_GENERAL_NEAR);
        interaction->setValidationType(pliLibEInteractValidationType_NEED_CONFIRMATION);
        pgmActionList& actions = interaction->getActions();
        pgmConditionList& conditions = interaction->getConditions();
        // Offered in the stance and out of fights.
        auto* inStance = static_cast<pliCommandCondition_Targeted_Stance*>(
            conditions.setCondition(0, pliCommandCondition_Targeted_Stance::getStaticMetadata()));
        if (inStance)
        {
            // The stance is tested on the object itself and not on the target. The value is the
            // stance this interaction was made for.
            inStance->onSelf.m_value = 1;
            inStance->onTarget.m_value = 0;
            inStance->value.m_value = stance.type.m_value;
        }
        auto* outOfFight = static_cast<pliCommandCondition_OnFight*>(
            conditions.setCondition(1, pliCommandCondition_OnFight::getStaticMetadata()));
        // Inverts the fight condition, so that it holds while no fight runs.
        if (outOfFight)
            outOfFight->isFalse.m_value = 1;
        // The slot advances even when an action cannot be made, so each later action keeps the
        // slot that matches its place in the stance.
        int32_t slot = 0;
        for (const pliActionCharacter& action : stance.actions)
        {
            auto* launch = static_cast<pliComAction_LaunchAction*>(
                actions.setAction(slot++, pliComAction_LaunchAction::getStaticMetadata()));
            if (launch)
            {
                launch->actionName.assign(action.name.get());
                launch->onObject.m_value = pliEActionEffectLauncherTarget_ACTOR;
            }
            interaction->setLocKey(action.publicName.get());
            const pliCommandCondition_Set* own = action.conditionSet.get();
            if (own && own->conditions.getCount() != 0)
            {
                // The action's own conditions join the two made above in the same list, and the
                // action's mode becomes the validation type of that list.
                for (uint32_t i = 0; i < own->conditions.getCount(); ++i)
                    conditions.addExternalCondition(own->conditions[i]);
                conditions.setValidationType(own->mode.m_value);
                pgmQuestManager::requestQuestUpdate();
            }
        }
    }
}

int32_t pgmGAcInteractiveObject::getCurrentStance() const
{
    // Without a controller the object counts as being in NORMAL, so serializeState still has a
    // value to write.
    return m_actionController ? m_actionController->getStance() : pliLibEActionStance_NORMAL;
}

// Starts the action that leads into a stance without setting the stance on the controller; callers
// do that themselves afterwards. With now the action is played at once, otherwise through the
// controller's default way.
void pgmGAcInteractiveObject::playStanceAction(int32_t stance, bool now)
{
    if (!m_definition || !m_actionController)
        return;
    for (const pliStanceCharacter& entry : m_definition->stances)
    {
        // The first entry of the wanted type decides. The search ends there even when that entry
        // names no action, and a stance that the definition lacks plays nothing.
        if (entry.type.m_value != stance)
            continue;
        const char* action = entry.fromAction.get();
        if (action && *action)
        {
            if (now)
                m_actionController->playActionNowByName(action);
            else
                m_actionController->playActionByNameDefault(action);
        }
        return;
    }
}

void pgmGAcInteractiveObject::replayCurrentStance()
{
    if (!m_actionController)
        return;
    // The stance is read before the action starts and set again after it, so the controller is
    // handed back the value it had on entry.
    const int32_t stance = getCurrentStance();
    playStanceAction(stance, true);
    m_actionController->setStance(stance);
}

void pgmGAcInteractiveObject::applyStartStance()
{
    if (m_definition && m_actionController)
        m_actionController->setStance(m_definition->startStance.m_value);
    // Before the resources are in, only the stance is recorded. onResourcesLoaded refreshes the
    // markers later and replays the stance if the object is applied.
    if (m_resourcesLoaded)
    {
        if (m_interactionController)
            m_interactionController->refreshMarkers();
        replayCurrentStance();
    }
    // Bodies that are all present are kept. Otherwise the set is dropped and built again from
    // nothing, so that a partial set does not end up with doubles.
    if (hasAllCollisionBodies())
        return;
    destroyCollisionBodies();
    buildCollisionBodies();
}

bool pgmGAcInteractiveObject::hasAllCollisionBodies() const
{
    // An empty list counts as incomplete, which is what makes the first applyStartStance build the
    // bodies.
    if (m_collisionBodies.getCount() == 0)
        return false;
    for (int32_t i = 0; i < m_collisionBodies.getCount(); ++i)
        if (m_collisionBodies[i] == 0)
            return false;
    return true;
}

void pgmGAcInteractiveObject::destroyCollisionBodies()
{
    Zendel::zdiRigidBodyService* bodies = gAcInteractiveObjectRigidBodies();
    for (int32_t i = 0; i < m_collisionBodies.getCount(); ++i)
        if (bodies && m_collisionBodies[i])
            bodies->destroyBoxBody(m_collisionBodies[i]);
    // Clearing makes a second call harmless, as setTag and the destructor may both come through
    // here. The handles are forgotten even when the service is gone.
    m_collisionBodies.clear();
}

void pgmGAcInteractiveObject::buildCollisionBodies()
{
    Zendel::zdiRigidBodyService* bodies = gAcInteractiveObjectRigidBodies();
    if (!m_definition || !bodies || !getEngineObject())
        return;
    // Pairs each box of the definition with its body kind. Either box may be null, so zero, one or
    // two bodies result.
    const struct
    {
        const pliCollisionBox* box;
        int32_t kind;
    } boxes[] = {{m_definition->gameplayCollisionBox.get(), kGameplayBodyKind},
                 {m_definition->cameraCollisionBox.get(), kCameraBodyKind}};
    for (const auto& [box, kind] : boxes)
    {
        if (!box)
            continue;
        // The empty braces zero the fields that are not set below.
        Zendel::zdiBoxBodyDescription description{};
        const CommonCore::zdMatrix44 rotation =
            pgmMatrixFromEulerAngles(box->orientation.x * kGAcInteractiveObjectDegreesToRadians,
                                     box->orientation.y * kGAcInteractiveObjectDegreesToRadians,
                                     box->orientation.z * kGAcInteractiveObjectDegreesToRadians);
        // Position and rotation come from the definition alone, so the pose is local; the engine
        // object given below ties the body to the placed object.
        const CommonCore::zdMatrix44 pose = CommonCore::zdMatrix44::fromRotationAndPosition(
            rotation, {box->position.x, box->position.y, box->position.z});
        // Flattens the matrix row by row: row 3, column 1 lands at index 13.
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 4; ++column)
                description.localMatrix[row * 4 + column] = pose.m[row][column];
        description.dimensions[0] = box->dimensions.x;
        description.dimensions[1] = box->dimensions.y;
        description.dimensions[2] = box->dimensions.z;
        description.kind = kind;
        description.object = getEngineObject();
        description.enabled = true;
        const Zendel::zdiBodyHandle body = bodies->createBoxBody(description);
        // If the array cannot take the handle, nothing would be left to destroy the body later, so
        // it is destroyed at once.
        if (body && !m_collisionBodies.pushBack(body))
            bodies->destroyBoxBody(body);
    }
}

void pgmGAcInteractiveObject::setTag(const char* tag)
{
    // The old bodies must go first. applyStartStance keeps a complete set, so bodies left here
    // would survive with the boxes of the old definition.
    destroyCollisionBodies();
    setDefinition(nullptr);
    // A null tag counts as empty. The clearing is needed because the null definition above leaves
    // the interactions in place, and an empty or unknown new tag would not replace them.
    if (!m_tag.equals(tag ? tag : ""))
    {
        if (m_interactionController)
        {
            m_interactionController->clearInteractions();
            // Interactions are savable only without a tag, the same rule as in initComponents;
            // with a tag they come from the definition.
            m_interactionController->setSavable(!tag || !*tag);
        }
    }
    m_tag = tag;
    setDefinition(findTagDefinition());
    // The definition's files are loaded before the object starts over.
    gcoSynchronousLoadingProxy loader;
    collectResources(loader);
    // Called directly because the files were loaded here. It sets the loaded flag, without which
    // applyStartStance would skip the markers and the replay.
    onResourcesLoaded();
    applyStartStance();
    // Runs after applyStartStance, which has just built the bodies that are refreshed here.
    if (Zendel::zdiRigidBodyService* bodies = gAcInteractiveObjectRigidBodies())
        for (int32_t i = 0; i < m_collisionBodies.getCount(); ++i)
            bodies->refreshBody(m_collisionBodies[i]);
}

void pgmGAcInteractiveObject::onResourcesLoaded()
{
    m_resourcesLoaded = true;
    // The nodes the markers name exist now: the prompts and the volumes
    // move onto them.
    if (m_interactionController)
        m_interactionController->refreshMarkers();
    Zendel::zdiAnimationService* service = animations();
    if (m_definition && service && getEngineObject())
    {
        // Releases what an earlier call created, since setTag can come here again without an
        // unload in between.
        service->releaseObjectAnimations(getEngineObject());
        CommonCore::zdFileName file;
        const pliAnimation* animation = m_definition->animation.get();
        pliAnimation::getAnimSetFileName(animation, file);
        const char* fileName = file;
        service->createAnimationController(getEngineObject(), fileName, animation->animTreeId.get(), 1);
    }
    // An object that is not applied waits: applyEnabled replays the stance when the object is
    // enabled.
    if (isApplied())
        replayCurrentStance();
}

void pgmGAcInteractiveObject::onResourcesUnloaded()
{
    // From here applyStartStance only records the stance. The definition and the collision bodies
    // stay; just the animations are released.
    m_resourcesLoaded = false;
    if (Zendel::zdiAnimationService* service = animations())
        if (getEngineObject())
            service->releaseObjectAnimations(getEngineObject());
}

// --- the editor's overlay

bool pgmGAcInteractiveObject::drawDebugDetails(const float* transform, uint32_t* debugFlags)
{
    Zendel::zdiDebugDrawService* draw = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getDebugDrawService);
    if (draw)
    {
        const CommonCore::zdVec3 position = getPosition();
        const float at[3] = {position.x, position.y, position.z};
        const float size[3] = {50.0f, 50.0f, 50.0f};
        draw->drawBox(at, size, 0, 0, 255, 255, kGAcInteractiveObjectDebugLayer);
        // A pin above the object: a ball on a post.
        const float ball[3] = {position.x, position.y, position.z + 17.5f};
        draw->drawSphere(ball, 7.5f, 0, 128, 255, 255, kGAcInteractiveObjectDebugLayer);
        // The post's centre lies 7.5 below the object's position: 17.5 up to the ball, then 25
        // down.
        const float post[3] = {ball[0], ball[1], ball[2] - 25.0f};
        const float postSize[3] = {10.0f, 10.0f, 27.5f};
        draw->drawBox(post, postSize, 0, 128, 255, 255, kGAcInteractiveObjectDebugLayer);
    }
    pgmGAcPlaceable::drawDebugDetails(transform, debugFlags);
    Zendel::zdiRigidBodyService* bodies = gAcInteractiveObjectRigidBodies();
    // The placeable's overlay above is drawn in either case; only the bodies need both services.
    if (!draw || !bodies)
        return true;
    for (int32_t i = 0; i < m_collisionBodies.getCount(); ++i)
    {
        float half[3];
        float matrix[16];
        // A body whose extent or transform cannot be read is left out, as half and matrix would
        // hold no values.
        if (!bodies->getBodyExtent(m_collisionBodies[i], half) ||
            !bodies->getBodyTransform(m_collisionBodies[i], matrix))
            continue;
        const bool camera = bodies->getBodyShapeKind(m_collisionBodies[i]) == kCameraBodyKind;
        // Drawn a little inside the body so that the two boxes stay apart.
        const float inset = camera ? -3.0f : -1.0f;
        const float centre[3] = {matrix[12], matrix[13], matrix[14]};
        // The service gives half extents. A half of 50 is drawn as 99 for the gameplay body and 97
        // for the camera body.
        const float size[3] = {2.0f * half[0] + inset, 2.0f * half[1] + inset, 2.0f * half[2] + inset};
        if (camera)
            draw->drawBox(centre, size, 100, 50, 100, 100, kGAcInteractiveObjectDebugLayer);
        else
            draw->drawBox(centre, size, 100, 100, 100, 100, kGAcInteractiveObjectDebugLayer);
    }
    return true;
}
} // namespace ZendelGame

// --- the property table "InteractiveObject": the tag, the start stance and
// the current stance, whose value list follows the definition.
namespace ZendelGame
{
namespace
{
// The stances the editor offers: one entry per stance entry of the object's
// definition (at most kMaxListedStances), shared by every interactive object
// and rebuilt at each read.
constexpr int32_t kMaxListedStances = 19;
// The one extra entry is for the null name that ends the list when all 19 stances are used.
CommonCore::zdEnumDictionaryEntry s_gAcInteractiveObjectStanceList[kMaxListedStances + 1] = {
    {"NORMAL", pliLibEActionStance_NORMAL}, {nullptr, 0}};

// Walks the dictionary up to its null name. The result points at the dictionary's own text or a
// literal, so the stance list can keep it without a copy.
const char* stanceName(int32_t stance)
{
    for (const CommonCore::zdEnumDictionaryEntry* entry = pliLibEActionStanceEnumDict; entry->name; ++entry)
        if (entry->value == stance)
            return entry->name;
    return "UNKNOWN";
}

// The descriptor of "STANCE\CurrentStance", whose range follows the list.
gcoPropertyDescriptor& currentStanceDescriptor();

// Fills the list from the definition and the property's range from it.
void rebuildStanceList(const pliInteractiveObject* definition)
{
    int32_t count = 0;
    if (definition)
        for (const pliStanceCharacter& stance : definition->stances)
        {
            // A definition with 25 stances lists the first 19, and the end mark then takes index
            // 19, the last slot.
            if (count == kMaxListedStances)
                break;
            s_gAcInteractiveObjectStanceList[count++] = {stanceName(stance.type.m_value), stance.type.m_value};
        }
    // Keeps the list from being empty when there is no definition or it has no stances.
    if (count == 0)
        s_gAcInteractiveObjectStanceList[count++] = {"NORMAL", pliLibEActionStance_NORMAL};
    s_gAcInteractiveObjectStanceList[count] = {nullptr, 0};
    gcoPropertyEnumInfo& info = currentStanceDescriptor().value;
    // The getter and setter are passed back unchanged; init is called again so that the property
    // takes in the refilled list.
    info.init(info.getter, info.setter, 0, 0, 0, s_gAcInteractiveObjectStanceList);
}

// Hands out the object's own text, not a copy, so the pointer is good only until the tag changes.
bool getTag(const char** out, gcoGameObject** object, int32_t)
{
    const pgmGAcInteractiveObject* interactive = gcoInstanceAs<pgmGAcInteractiveObject>(object);
    if (!interactive || !out)
        return false;
    *out = interactive->getTag().c_str();
    return true;
}

bool setTag(gcoGameObject** object, const char* value, int32_t)
{
    pgmGAcInteractiveObject* interactive = gcoInstanceAs<pgmGAcInteractiveObject>(object);
    if (!interactive)
        return false;
    // The editor hands the tag's own text back when it is unchanged: copy it.
    const CommonCore::zdString tag(value);
    interactive->setTag(tag.c_str());
    return true;
}

bool gAcInteractiveObjectGetStartStance(int32_t* out, gcoGameObject** object, int32_t)
{
    const pgmGAcInteractiveObject* interactive = gcoInstanceAs<pgmGAcInteractiveObject>(object);
    if (!interactive || !out)
        return false;
    const pliInteractiveObject* definition = interactive->getDefinition();
    *out = definition ? definition->startStance.m_value : pliLibEActionStance_NORMAL;
    return true;
}

bool getCurrentStance(int32_t* out, gcoGameObject** object, int32_t)
{
    const pgmGAcInteractiveObject* interactive = gcoInstanceAs<pgmGAcInteractiveObject>(object);
    if (!interactive || !out)
        return false;
    // The list is shared, so it has to be refilled for this object before its stance is shown
    // against it.
    rebuildStanceList(interactive->getDefinition());
    *out = interactive->getCurrentStance();
    return true;
}

bool setCurrentStance(gcoGameObject** object, const int32_t* value, int32_t)
{
    pgmGAcInteractiveObject* interactive = gcoInstanceAs<pgmGAcInteractiveObject>(object);
    if (!interactive || !value || !interactive->getActionController())
        return false;
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    // While a pause is requested the action is played at once; otherwise it starts the default
    // way. No host counts as not paused.
    const bool paused = host && host->isPauseRequested();
    interactive->playStanceAction(*value, paused);
    interactive->getActionController()->setStance(*value);
    return true;
}

gcoPropertyDescriptor describeTag()
{
    gcoPropertyDescriptor descriptor("OBJECT\\Tag", nullptr, gcoPropertyType::TEXT, false);
    descriptor.value.init(&getTag, &setTag, 0, 0, 0, nullptr);
    return descriptor;
}

gcoPropertyDescriptor describeStartStance()
{
    gcoPropertyDescriptor descriptor("STANCE\\StartStance", nullptr, gcoPropertyType::ENUM, false);
    // The null setter makes the start stance read-only here, since it belongs to the definition.
    // It uses the full stance dictionary, not the list cut down to one object.
    descriptor.value.init(&gAcInteractiveObjectGetStartStance, nullptr, 0, 0, 0, pliLibEActionStanceEnumDict);
    return descriptor;
}

gcoPropertyDescriptor describeCurrentStance()
{
    gcoPropertyDescriptor descriptor("STANCE\\CurrentStance", nullptr, gcoPropertyType::ENUM, false);
    // The list is passed by address and refilled in place, so its storage must last as long as the
    // descriptor.
    descriptor.value.init(&getCurrentStance, &setCurrentStance, 0, 0, 0, s_gAcInteractiveObjectStanceList);
    return descriptor;
}

// The order is relied on: currentStanceDescriptor returns index 2, so CurrentStance has to stay
// third.
gcoPropertyDescriptor s_interactiveDescriptors[3] = {describeTag(), describeStartStance(), describeCurrentStance()};
gcoPropertyDescriptor* s_interactiveDescriptorList[] = {&s_interactiveDescriptors[0], &s_interactiveDescriptors[1],
                                                        &s_interactiveDescriptors[2]};
gcoPropertyDescriptor& currentStanceDescriptor() { return s_interactiveDescriptors[2]; }
// The count must match the descriptor list. The table comes after the descriptors and their list
// so that both are initialised before it.
gcoPropertyTable s_interactivePropertyTable("InteractiveObject", &pgmGAcInteractiveObject::s_classDefinition,
                                            s_interactiveDescriptorList, 3);
} // namespace
} // namespace ZendelGame
