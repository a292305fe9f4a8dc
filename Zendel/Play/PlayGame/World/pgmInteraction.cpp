/*
 * Holds one thing an actor offers to others: conditions that decide whether it is on offer,
 * actions that run when it is used, markers that place its prompt, and two particle effects. Its
 * data comes from applyDefinition, from an archive, from a preset or through the property table at
 * the end. A user asks isAvailable first and then calls execute, which does not test the
 * conditions itself. The effects share a started flag, handles and stop times: startFx and stopFx
 * set them, and updateFx has to keep running for a stopped effect to be removed.
 */
#include "Play/PlayGame/World/pgmInteraction.h"

#include "Common/CommonCore/zdEnumDictionary.h"
#include "Common/CommonCore/zdResourceHandler.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoDescriptorPointers.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Interfaces/zdiArchive.h"
#include "Interfaces/zdiDebugDrawService.h"
#include "Interfaces/zdiEngineObject.h"
#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/Actions/pgmGCoActionController.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/EffectKinds/pgmEffectAttached.h"
#include "Play/PlayGame/World/pgmGAcInteractiveObject.h"
#include "Play/PlayGame/World/pgmGCoInteractionController.h"
#include "Play/PlayGame/Quests/pgmQuestManager.h"
#include "Play/PlayLibrary/Commands/pliComAction_LaunchDialog.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_OnFight.h"
#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted_Alive.h"
#include "Play/PlayLibrary/Commands/pliCommandContext.h"
#include "Play/PlayLibrary/Conditions/pliConditionContext.h"
#include "Play/PlayLibrary/World/pliInteraction.h"

#include <cstdio>
#include <cstring>

#include <utility>

namespace ZendelGame
{
gcoGameObjectDefinition pgmInteraction::s_classDefinition;
uint32_t pgmInteraction::s_typeStamp = 1;

const char* pgmInteraction::getRegisteredName() { return "Interaction"; }

// Made by its controller, never by name.
[[maybe_unused]] static const bool s_interactionRegistered = pgmInteraction::s_classDefinition.initAbstract(
    &gcoGameObject::s_classDefinition, sizeof(pgmInteraction), &pgmInteraction::getRegisteredName);

namespace
{
// As a marker's node this name stands for the owner's own transform, so no bone is looked up for
// it.
constexpr const char* kRootNode = "ROOT";
// How far above a non-character owner the prompt stands.
constexpr float kPromptHeight = 100.0f;

// The engine node of that name on the actor's object; 0 when none.
Zendel::zdiSceneNode findOwnerNode(const gcoGameActor* owner, const char* name)
{
    Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
    // The tests run left to right, so a null owner, a missing scene service and a null or empty
    // name all end in 0 before findBone is reached.
    return owner && scene && name && name[0] ? scene->findBone(owner->getHandle(), name) : 0;
}
} // namespace

// --- markers and references

CommonCore::zdMatrix44 pgmSInteractionMarker::computeWorldMatrix() const
{
    // Each failure falls back to the local matrix, so the caller gets a usable matrix but one not
    // placed at the owner. For ROOT, a local offset of (0, 0, 50) on an unrotated, unscaled owner
    // at (100, 200, 0) gives (100, 200, 50).
    if (!owner)
        return localMatrix;
    if (node.equals(kRootNode))
        return localMatrix * owner->getWorldMatrix();
    Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
    const Zendel::zdiSceneNode found = findOwnerNode(owner, node.c_str());
    CommonCore::zdMatrix44 nodeMatrix;
    // The test of found also guards the scene pointer: findOwnerNode gives 0 when there is no
    // scene service, so getNodeTransform is not reached then.
    if (!found || !scene->getNodeTransform(found, &nodeMatrix.m[0][0]))
        return localMatrix;
    return localMatrix * nodeMatrix;
}

CommonCore::zdVec3 pgmSInteractionMarker::computeWorldPosition() const { return computeWorldMatrix().getTranslation(); }

bool pgmSInteractionMarker::isUsable() const
{
    // ROOT passes without a lookup. Any other name has to be found on the owner at the moment of
    // the call, so the answer can change along with the owner's engine object.
    if (node.isEmpty())
        return false;
    return node.equals(kRootNode) || findOwnerNode(owner, node.c_str()) != 0;
}

gcoGameActor* pgmInteractionRef::getOwner() const
{
    return controller ? gcoInstanceAs<gcoGameActor>(controller->getOwner()) : nullptr;
}

pgmInteraction* pgmInteractionRef::getInteraction() const
{
    return controller ? controller->getInteraction(index) : nullptr;
}

// --- interaction

const CommonCore::zdEnumDictionaryEntry pgmInteraction::kPresetNames[] = {
    {"NONE", PRESET_NONE}, {"FIGHT", PRESET_FIGHT}, {"TALK", PRESET_TALK}, {"EXIT", PRESET_EXIT}, {nullptr, 0}};

pgmInteraction::pgmInteraction()
{
    m_conditions.setOwner(this);
    m_actions.setOwner(this);
}

gcoGameActor* pgmInteraction::getOwnerActor() const { return gcoInstanceAs<gcoGameActor>(getOwner()); }

void pgmInteraction::setOwner(gcoGameObject* owner)
{
    // Markers keep their own copy of the owner, taken in addMarker. A change of owner has to be
    // passed on to them, or they would go on looking for their nodes on the former actor.
    gcoGameObject::setOwner(owner);
    for (int32_t i = 0; i < m_markers.getCount(); ++i)
        m_markers[i].owner = gcoInstanceAs<gcoGameActor>(owner);
    // The lists reach the actor through the interaction (their owner's owner).
    m_conditions.setOwner(this);
    m_actions.setOwner(this);
}

bool pgmInteraction::copyInto(gcoGameObject* target) const
{
    auto* other = gcoInstanceAs<pgmInteraction>(target);
    // Copying onto itself is refused because the clear calls below would empty the very lists that
    // are about to be copied.
    if (!other || other == this)
        return false;
    other->setInteractionType(m_interactionType);
    other->m_validationType = m_validationType;
    other->m_locKey = m_locKey;
    other->m_fightTeam = m_fightTeam;
    other->m_interactionSlot = m_interactionSlot;
    other->m_raycastMode = m_raycastMode;
    // The names are assigned directly and not through setFxName, and the started flag is cleared,
    // so copying starts no effect on the target.
    other->m_fxNames[0] = m_fxNames[0];
    other->m_fxNames[1] = m_fxNames[1];
    other->m_fxStarted = 0;
    other->m_conditions.clear();
    other->m_actions.clear();
    // The actions are copied only if the conditions were, so after a false result the target can
    // be left with its lists emptied or partly filled.
    return m_conditions.copyTo(other->m_conditions) && m_actions.copyTo(other->m_actions);
}

bool pgmInteraction::isAvailable(gcoGameActor* target)
{
    gcoGameActor* owner = getOwnerActor();
    // The conditions see the interaction's owner as the acting side and the asking actor as the
    // target; the interaction itself travels along as a parameter.
    pliConditionContext context(owner ? owner->getWorld() : nullptr, owner, target);
    context.addObjectParam(this);
    m_conditions.evaluate(context);
    if (!m_conditions.getLastResult())
        return false;
    // A chest or door still on the move offers nothing.
    const auto* object = gcoInstanceAs<pgmGAcInteractiveObject>(owner);
    const pgmGCoActionController* actions = object ? object->getActionController() : nullptr;
    // An owner that is no interactive object, or one without an action controller, depends on the
    // conditions alone.
    return !actions || !actions->getCurrentAction();
}

bool pgmInteraction::execute(gcoGameActor* target)
{
    gcoGameActor* owner = getOwnerActor();
    // Without an owner nothing runs: no actions, no event and no recording.
    if (!owner)
        return false;
    Zendel::zdiWorld* world = owner->getWorld();
    m_actions.execute(pliCommandContext(world, owner, target, this));
    // The owner's components hear that it was used: its interaction
    // controller re-examines the conditions of its interactions.
    gcoGameEvent event;
    event.kind = gcoGameEventKind::GAMEPLAY;
    event.code = gcoGameplayEventCode::ACTION;
    owner->onGameEvent(&event);
    // The result tells how the recording of the once conditions went, not whether the actions
    // succeeded. It comes last, after the actions have been executed and the owner has been sent
    // the event.
    return m_conditions.recordOnceConditions(true, world, owner->getName(), 1);
}

void pgmInteraction::applyDefinition(const pliInteraction& definition)
{
    m_locKey = definition.publicName.get();
    setInteractionType(definition.interactionType.m_value);
    m_validationType = definition.validationType.m_value;
    m_fightTeam = definition.fightTeam.m_value;
    m_interactionSlot = definition.interactionSlot.m_value;
    m_raycastMode = definition.raycastMode.m_value;
    // Both lists are emptied before they are filled, so applying a definition a second time does
    // not double its entries. Effect names are not part of a definition and stay as they are.
    m_actions.clear();
    m_conditions.clear();
    if (const pliComAction_Set* actions = definition.actionSet.get())
        for (uint32_t i = 0; i < actions->actions.getCount(); ++i)
            m_actions.addExternalAction(actions->actions[i]);
    if (const pliCommandCondition_Set* conditions = definition.conditionSet.get())
    {
        for (uint32_t i = 0; i < conditions->conditions.getCount(); ++i)
            m_conditions.addExternalCondition(conditions->conditions[i]);
        m_conditions.setValidationType(conditions->mode.m_value);
        pgmQuestManager::requestQuestUpdate();
    }
    // Markers are not cleared like the lists above. addMarker keeps the one already present for a
    // type, so a second definition can add new types but does not replace existing ones.
    for (const pliInteractionMarker& marker : definition.markers)
        addMarker(marker);
}

CommonCore::zdVec3 pgmInteraction::getPromptPosition() const
{
    // The sources are tried from the most specific to the most general: a usable INTERACTION
    // marker, a character's own anchor, then a fixed height over the owner. An owner at (50, 20,
    // 10) that is no character and has no such marker gives (50, 20, 110).
    if (const pgmSInteractionMarker* marker = findUsableMarker(pliLibEInteractionMarkerType_INTERACTION))
        return marker->computeWorldPosition();
    const gcoGameActor* owner = getOwnerActor();
    if (const pgmGAcCharacter* character = pgmGAcCharacter::fromActor(const_cast<gcoGameActor*>(owner)))
        return character->getPromptAnchor();
    // With no owner the height is measured from the world origin, which gives (0, 0, 100).
    if (!owner)
        return {0.0f, 0.0f, kPromptHeight};
    CommonCore::zdVec3 position = owner->getPosition();
    position.z += kPromptHeight;
    return position;
}

bool pgmInteraction::needsRaycast() const
{
    switch (m_raycastMode)
    {
    // The two modes get the same answer here; whatever sets them apart is up to the code that does
    // the cast.
    case pliLibEInteractionRaycastMode_ALL:
    case pliLibEInteractionRaycastMode_EXCEPT_SELF:
        return true;
    // The marker must be usable and not merely present: if its node cannot be found on the owner,
    // no raycast is asked for.
    case pliLibEInteractionRaycastMode_IF_MARKER:
        return findUsableMarker(pliLibEInteractionMarkerType_INTERACTION) != nullptr;
    default:
        return false;
    }
}

bool pgmInteraction::areMarkersResolvable() const
{
    // One unusable marker makes the answer false. An interaction without markers gives true, as
    // there is nothing to resolve.
    for (int32_t i = 0; i < m_markers.getCount(); ++i)
        if (!m_markers[i].isUsable())
            return false;
    return true;
}

bool pgmInteraction::drawDebugDetails(const float*, uint32_t*)
{
    constexpr int32_t kLayer = 5;
    constexpr uint8_t kColour[4] = {255, 201, 14, 255};
    Zendel::zdiDebugDrawService* draw = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getDebugDrawService);
    const bool object = gcoInstanceAs<pgmGAcInteractiveObject>(getOwner()) != nullptr;
    const bool character = pgmGAcCharacter::fromActor(getOwner()) != nullptr;
    // Interactive objects are drawn whatever their interaction type, characters only when the type
    // is not FIGHT. The result is false whether or not something was drawn.
    if (!draw || !(object || (character && m_interactionType != pliLibEInteractionType_FIGHT)))
        return false;
    const CommonCore::zdVec3 prompt = getPromptPosition();
    // Both shapes are centred over the prompt: for a prompt at height 100 the ball sits at 140 and
    // the box at 115.
    const float ball[3] = {prompt.x, prompt.y, prompt.z + 40.0f};
    const float post[3] = {prompt.x, prompt.y, prompt.z + 15.0f};
    const float postSize[3] = {10.0f, 10.0f, 27.5f};
    draw->drawSphere(ball, 7.5f, kColour[0], kColour[1], kColour[2], kColour[3], kLayer);
    draw->drawBox(post, postSize, kColour[0], kColour[1], kColour[2], kColour[3], kLayer);
    return false;
}

void pgmInteraction::applyPreset(int32_t preset)
{
    // PRESET_NONE and unknown numbers fall to the default and change nothing. A preset overwrites
    // only the fields its case names: FIGHT leaves the conditions alone, and EXIT touches nothing
    // but the type.
    switch (preset)
    {
    case PRESET_FIGHT:
        setInteractionType(pliLibEInteractionType_FIGHT);
        m_validationType = pliLibEInteractValidationType_AUTO;
        m_locKey = "#GUI_INT_MURDER";
        m_actions.clear();
        m_fightTeam = pliLibEFightingTeam_ENEMY;
        break;
    case PRESET_TALK:
    {
        // This type together with the confirmation below is what
        // pgmGCoTriggerInteraction::isNearPrompt looks for, so a talk interaction can appear in
        // that trigger's list once its conditions allow it.
        setInteractionType(pliLibEInteractionType_GENERAL_NEAR);
        m_validationType = pliLibEInteractValidationType_NEED_CONFIRMATION;
        m_locKey = "#GUI_INT_SPEAK_TO";
        // The list is emptied first, so the dialogue action placed in slot 0 is the only one left.
        m_actions.clear();
        if (auto* dialogue = static_cast<pliComAction_LaunchDialog*>(
                m_actions.setAction(0, pliComAction_LaunchDialog::getStaticMetadata())))
            dialogue->dialogName.assign("Talk");
        // Not while a fight runs, and only while the owner lives.
        m_conditions.setConditionType(0, 0);
        // isFalse turns the condition round: it holds while OnFight does not. Slots 0 and 1 are
        // overwritten whatever they held, and later slots are kept.
        if (pliCommandCondition* notInFight =
                m_conditions.setCondition(0, pliCommandCondition_OnFight::getStaticMetadata()))
            notInFight->isFalse = true;
        m_conditions.setConditionType(1, 0);
        if (auto* alive = static_cast<pliCommandCondition_Targeted_Alive*>(
                m_conditions.setCondition(1, pliCommandCondition_Targeted_Alive::getStaticMetadata())))
        {
            alive->onSelf = true;
            alive->value = true;
        }
        break;
    }
    case PRESET_EXIT:
        setInteractionType(pliLibEInteractionType_EXIT);
        break;
    default:
        break;
    }
}

// --- effects

namespace
{
Zendel::zdiSceneService* interactionSceneService()
{
    return Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
}

double interactionHostTime()
{
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    const double* time = host ? host->getTime() : nullptr;
    // Without a host or a clock the time is 0.0. updateFx then finds no stop time passed and
    // leaves fading effects in place.
    return time ? *time : 0.0;
}
} // namespace

void pgmInteraction::setFxName(int32_t index, const char* name)
{
    // The mask keeps the index within the two slots: 0 and 1 stand for themselves, 2 becomes 0 and
    // 3 becomes 1.
    CommonCore::zdString& slot = m_fxNames[index & 1];
    const char* given = name ? name : "";
    // An unchanged name ends here, so writing the same value again does not interrupt a running
    // effect.
    if (slot.equals(given))
        return;
    slot = "";
    // killFx drops the effects of both slots, although only one name changes. It leaves the
    // started flag alone, and the test at the end relies on that to bring both effects back.
    killFx();
    slot = given;
    if (!slot.isEmpty())
        if (Zendel::zdiResourceService* resources =
                Zendel::zdiHostService(&Zendel::zdiZendelInterface::getResourceService))
            resources->isLoaded(slot.c_str());
    const gcoGameActor* owner = getOwnerActor();
    // If the owner is not applied yet the flag simply stays set, and onEnabledChanged can start
    // the effects later.
    if (owner && owner->isApplied() && m_fxStarted)
        startFx();
}

void pgmInteraction::startFx()
{
    // Set before the tests, so a request made while the owner or the scene is missing is
    // remembered for onEnabledChanged.
    m_fxStarted = 1;
    gcoGameActor* owner = getOwnerActor();
    Zendel::zdiSceneService* scene = interactionSceneService();
    if (!owner || !scene)
        return;
    for (int32_t slot = 0; slot < 2; ++slot)
    {
        if (m_fxNames[slot].isEmpty())
            continue;
        // An effect still held by the slot, running or fading, is stopped at once and removed
        // before its handle is overwritten. Otherwise nothing here could reach it any more.
        if (m_fxHandles[slot])
        {
            scene->stopParticleEffect(m_fxHandles[slot], true);
            pgmEffectAttached::removeObject(*scene, m_fxHandles[slot]);
            m_fxHandles[slot] = 0;
        }
        // Forgets a stop that was pending for the former effect, so that time cannot be applied to
        // the new one.
        m_fxStopTimes[slot] = 0.0;
        char name[32];
        // The slot number keeps the two names apart on the same owner: "[Interact]_fx0_" and
        // "[Interact]_fx1_". At 15 characters plus the terminator they fit the buffer.
        std::snprintf(name, sizeof(name), "[Interact]_fx%d_", static_cast<int>(slot));
        const Zendel::zdiHandle particles =
            scene->startParticleEffect(owner->getHandle(), m_fxNames[slot].c_str(), name);
        // A failed start leaves this slot without a handle, and the other slot still gets its
        // turn.
        if (!particles)
            continue;
        m_fxHandles[slot] = particles;
        Zendel::zdiEngineObject* carrier = scene->getObjectLink(owner->getHandle());
        scene->attachToNode(pgmEffectAttached::nodeOf(particles), carrier ? carrier->getSceneNode() : 0);
    }
}

void pgmInteraction::stopFx()
{
    // Cleared even when there is no scene, because updateFx removes stopped effects only while
    // this flag is down.
    m_fxStarted = 0;
    Zendel::zdiSceneService* scene = interactionSceneService();
    if (!scene)
        return;
    const double now = interactionHostTime();
    for (int32_t slot = 0; slot < 2; ++slot)
        if (m_fxHandles[slot])
            m_fxStopTimes[slot] = now + scene->stopParticleEffect(m_fxHandles[slot], false);
}

void pgmInteraction::killFx()
{
    Zendel::zdiSceneService* scene = interactionSceneService();
    // Without an owner or a scene nothing is changed, not even the handles.
    if (!getOwnerActor() || !scene)
        return;
    for (int32_t slot = 0; slot < 2; ++slot)
    {
        // Effects go at once, without the fade that stopFx grants. The started flag is not
        // touched: setFxName needs it afterwards, and onEnabledChanged clears it by itself.
        if (m_fxHandles[slot])
            pgmEffectAttached::removeObject(*scene, m_fxHandles[slot]);
        m_fxHandles[slot] = 0;
        m_fxStopTimes[slot] = 0.0;
    }
}

void pgmInteraction::updateFx(float)
{
    // Only stopped effects wait for removal; while the flag is set there is nothing to time out.
    if (m_fxStarted)
        return;
    Zendel::zdiSceneService* scene = interactionSceneService();
    if (!scene)
        return;
    const double now = interactionHostTime();
    for (int32_t slot = 0; slot < 2; ++slot)
    {
        // A stop time of 0.0 means that no stop is pending, so it must not be taken for a time
        // long past. With a stop time of 121.5 the slot is skipped at 121.5 and handled from the
        // first later time on.
        if (!m_fxHandles[slot] || m_fxStopTimes[slot] == 0.0 || now <= m_fxStopTimes[slot])
            continue;
        scene->stopParticleEffect(m_fxHandles[slot], true);
        // The faded effect leaves the engine with its handle.
        pgmEffectAttached::removeObject(*scene, m_fxHandles[slot]);
        m_fxHandles[slot] = 0;
        m_fxStopTimes[slot] = 0.0;
    }
}

void pgmInteraction::onEnabledChanged(bool enabled)
{
    if (enabled)
    {
        // The flag can be set while no effect runs, when startFx was called without an owner or a
        // scene, or setFxName found the owner not applied. Enabling makes up for that.
        if (m_fxStarted)
            startFx();
        return;
    }
    killFx();
    // With the flag cleared, enabling again does not bring the effects back by itself; a new start
    // has to be requested.
    m_fxStarted = 0;
}

void pgmInteraction::setFxStarted(bool started)
{
    // Acts only on a change. Passing true twice leaves the running effects alone, whereas a direct
    // call of startFx restarts them.
    if (started && !m_fxStarted)
        startFx();
    else if (!started && m_fxStarted)
        stopFx();
}

void pgmInteraction::release(bool destroying)
{
    // killFx does nothing without an owner, so it runs ahead of the base class's release. When not
    // destroying, the handles are only forgotten and no effect is removed here.
    if (destroying)
        killFx();
    m_fxHandles[0] = m_fxHandles[1] = 0;
    m_fxStopTimes[0] = m_fxStopTimes[1] = 0.0;
    gcoGameObject::release(destroying);
}

// --- design data

void pgmInteraction::addDialogueCondition(CommonCore::zdLibElementMetadata* kind, bool isFalse)
{
    // Brings a dialogue interaction read from older data up to date. It acts only if one of the
    // interaction's own actions launches a dialogue, and the search stops at the first such
    // action.
    bool dialogue = false;
    for (int32_t i = 0; i < m_actions.getOwnCount() && !dialogue; ++i)
    {
        const pliCommandActionLibItem* action = m_actions.getOwnAction(i);
        dialogue = action && action->isKindOf(pliComAction_LaunchDialog::getStaticMetadata());
    }
    if (!dialogue)
        return;
    int32_t freeSlot = -1;
    for (int32_t i = 0; i < m_conditions.getOwnCount(); ++i)
    {
        const pliCommandCondition* condition = m_conditions.getOwnCondition(i);
        // A condition of this kind in any own slot ends the method, even if an empty slot was met
        // before it. This keeps an existing condition's settings and prevents duplicates.
        if (condition && condition->isKindOf(kind))
            return;
        // Remembers the first empty slot only. With own slots holding OnFight, nothing, nothing, a
        // new Alive condition goes to slot 1.
        if (!condition && freeSlot < 0)
            freeSlot = i;
    }
    // The list is not made longer: with every slot taken the condition is not added.
    if (freeSlot < 0)
        return;
    pliCommandCondition* added = m_conditions.setCondition(freeSlot, kind);
    if (!added)
        return;
    added->isFalse = isFalse;
    // This kind needs two settings more than isFalse: it has to test the owner and to expect it
    // alive.
    if (added->isKindOf(pliCommandCondition_Targeted_Alive::getStaticMetadata()))
    {
        auto* alive = static_cast<pliCommandCondition_Targeted_Alive*>(added);
        alive->onSelf = true;
        alive->value = true;
    }
}

bool pgmInteraction::serialize(Zendel::zdiArchive& archive)
{
    // Reading and writing share this one path, so the order of the calls is the order of the data.
    // A new field needs a higher kVersion and a test of stored, or older archives would be read
    // out of step.
    gcoArchiveVersion version(archive, kVersion, getRegisteredName());
    const bool reading = archive.isReading();
    // When writing, stored equals the current version, so the tests of stored pick the newest form
    // of each field.
    const uint32_t stored = reading ? version.getStoredVersion() : kVersion;
    // The type passes through a local variable so that it is set by setInteractionType, as
    // everywhere else in this code, and not written past it.
    int32_t type = m_interactionType;
    // Versions before 7 hold the enumerations as plain integers, later ones go through their
    // dictionaries. The validation type below follows the same split.
    if (stored < 7)
        archive.serializeInt("interactionType", type);
    else
        archive.serializeEnum("interactionType", type, pliLibEInteractionTypeEnumDict);
    setInteractionType(type);
    archive.serializeString("interactionLocKey", m_locKey);
    // Version 1 has no validation type; the member keeps the value it had.
    if (stored > 1)
    {
        if (stored < 7)
            archive.serializeInt("interactValidationType", m_validationType);
        else
            archive.serializeEnum("interactValidationType", m_validationType, pliLibEInteractValidationTypeEnumDict);
    }
    m_conditions.serialize(archive);
    m_actions.serialize(archive);
    archive.serializeString("fxName", m_fxNames[0]);
    archive.serializeString("fxName2", m_fxNames[1]);
    // Has to follow the reading of the lists and the key, because the preset replaces the key and
    // the validation type and empties the actions. It also sets the team, which versions before 4
    // do not hold.
    if (reading && stored < 3 && m_interactionType == pliLibEInteractionType_FIGHT)
        applyPreset(PRESET_FIGHT);
    if (stored >= 4)
        archive.serializeEnum("fightTeam", m_fightTeam, pliLibEFightingTeamEnumDict);
    // Works on the lists just read, so it cannot move above them. Data of version 4 gets this
    // condition and the Alive one further down; data of version 9 gets only the latter.
    if (reading && stored < 5)
        addDialogueCondition(pliCommandCondition_OnFight::getStaticMetadata(), true);
    if (stored >= 6)
        archive.serializeEnum("interactionSlot", m_interactionSlot, pliLibEInteractionSlotEnumDict);
    if (stored >= 8)
    {
        archive.serializeEnum("raycastMode", m_raycastMode, pliLibEInteractionRaycastModeEnumDict);
        // Version 8 stored a mode that was never chosen.
        if (reading && stored == 8)
            m_raycastMode = pliLibEInteractionRaycastMode_EXCEPT_SELF;
    }
    // IF_MARKER is kept only from version 10 on: a version 9 archive holding it ends with
    // EXCEPT_SELF, while its other modes stay as read.
    if (reading && stored < 10 && m_raycastMode == pliLibEInteractionRaycastMode_IF_MARKER)
        m_raycastMode = pliLibEInteractionRaycastMode_EXCEPT_SELF;
    if (reading && stored < 11)
        addDialogueCondition(pliCommandCondition_Targeted_Alive::getStaticMetadata(), false);
    // The base class's data follows the interaction's own, so this call has to stay last.
    return gcoGameObject::serialize(archive);
}

void pgmInteraction::collectResources(CommonCore::zdResourceHandler& handler) const
{
    // Slots without a name are left out, so the handler is not given empty resource names.
    for (const CommonCore::zdString& name : m_fxNames)
        if (!name.isEmpty())
            handler.addResource(name.c_str());
}

// Matches the type alone, whether or not the node can be found; addMarker uses it to detect
// duplicates. findUsableMarker adds the test of the node.
const pgmSInteractionMarker* pgmInteraction::findMarker(int32_t type) const
{
    for (int32_t i = 0; i < m_markers.getCount(); ++i)
        if (m_markers[i].type == type)
            return &m_markers[i];
    return nullptr;
}

const pgmSInteractionMarker* pgmInteraction::findUsableMarker(int32_t type) const
{
    for (int32_t i = 0; i < m_markers.getCount(); ++i)
        if (m_markers[i].type == type && m_markers[i].isUsable())
            return &m_markers[i];
    return nullptr;
}

const pgmSInteractionMarker* pgmInteraction::addMarker(const pliInteractionMarker& definition)
{
    // Keeps to one marker per type: a second INTERACTION marker is dropped and the first one
    // returned, even if the two name different nodes.
    if (const pgmSInteractionMarker* existing = findMarker(definition.type.m_value))
        return existing;
    pgmSInteractionMarker marker;
    // The owner may still be null here; setOwner fills it in later for the markers already added.
    marker.owner = getOwnerActor();
    marker.type = definition.type.m_value;
    marker.node = definition.node.get();
    marker.localMatrix = definition.getLocalTransform();
    if (!m_markers.pushBack(std::move(marker)))
        return nullptr;
    // The pointer leads into the array itself, so it should not be kept across another addMarker,
    // which may move the elements.
    return &m_markers[m_markers.getCount() - 1];
}

// --- the property table "Interaction": what the editor shows of one
// interaction (preset, kind, confirmation, text, effects, team, lists, slot,
// line-of-sight rule).
namespace
{
pgmInteraction* interactionOf(gcoGameObject** object) { return gcoInstanceAs<pgmInteraction>(object); }

// The accessor is a template argument, so each instance is a plain function whose address a
// descriptor can hold. An object of another class or a null output gives false and writes nothing.
template <int32_t (pgmInteraction::*Get)() const> bool interactionGetInt(int32_t* out, gcoGameObject** object, int32_t)
{
    pgmInteraction* interaction = interactionOf(object);
    if (!interaction || !out)
        return false;
    *out = (interaction->*Get)();
    return true;
}
// The number is handed on without a range check, so the setter called has to cope with values
// outside its enumeration, as applyPreset does.
template <void (pgmInteraction::*Set)(int32_t)>
bool interactionSetInt(gcoGameObject** object, const int32_t* value, int32_t)
{
    pgmInteraction* interaction = interactionOf(object);
    if (!interaction || !value)
        return false;
    (interaction->*Set)(*value);
    return true;
}
bool getLocKey(const char** out, gcoGameObject** object, int32_t)
{
    pgmInteraction* interaction = interactionOf(object);
    if (!interaction || !out)
        return false;
    *out = interaction->getLocKey();
    return true;
}
bool setLocKey(gcoGameObject** object, const char* value, int32_t)
{
    pgmInteraction* interaction = interactionOf(object);
    if (!interaction)
        return false;
    // A null text counts as an empty one and clears the key; it is not refused like the null
    // numbers above.
    interaction->setLocKey(value ? value : "");
    return true;
}
template <int32_t Index> bool getFx(const char** out, gcoGameObject** object, int32_t)
{
    pgmInteraction* interaction = interactionOf(object);
    if (!interaction || !out)
        return false;
    *out = interaction->getFxName(Index);
    return true;
}
template <int32_t Index> bool setFx(gcoGameObject** object, const char* value, int32_t)
{
    pgmInteraction* interaction = interactionOf(object);
    if (!interaction)
        return false;
    interaction->setFxName(Index, value ? value : "");
    return true;
}
bool getStarted(bool* out, gcoGameObject** object, int32_t)
{
    pgmInteraction* interaction = interactionOf(object);
    if (!interaction || !out)
        return false;
    *out = interaction->isFxStarted();
    return true;
}
bool setStarted(gcoGameObject** object, const bool* value, int32_t)
{
    pgmInteraction* interaction = interactionOf(object);
    if (!interaction || !value)
        return false;
    // Goes through setFxStarted, so writing the present value again does not restart the effects.
    interaction->setFxStarted(*value);
    return true;
}
// Hands out the address of the interaction's own list, which is edited in place. The Conditions
// and Actions rows therefore have a null setter, and the pointer must not outlive the interaction.
bool interactionGetConditions(gcoGameObject** out, gcoGameObject** object, int32_t)
{
    pgmInteraction* interaction = interactionOf(object);
    if (!interaction || !out)
        return false;
    *out = &interaction->getConditions();
    return true;
}
bool getActions(gcoGameObject** out, gcoGameObject** object, int32_t)
{
    pgmInteraction* interaction = interactionOf(object);
    if (!interaction || !out)
        return false;
    *out = &interaction->getActions();
    return true;
}

using InteractionObjectSetter = bool (*)(gcoGameObject**, gcoGameObject* const*, int32_t);

// Writing the preset changes other rows as well: TALK sets type, validation, key, actions and
// conditions. Values of one's own for those rows have to be written after it.
gcoPropertyDescriptor s_interactionDescriptors[] = {
    gcoDescribeProperty("INTERAC\\InteractionPreset", gcoPropertyType::ENUM,
                        &interactionGetInt<&pgmInteraction::getPreset>,
                        &interactionSetInt<&pgmInteraction::applyPreset>, pgmInteraction::kPresetNames),
    gcoDescribeProperty("INTERAC\\InteractionType", gcoPropertyType::ENUM,
                        &interactionGetInt<&pgmInteraction::getInteractionType>,
                        &interactionSetInt<&pgmInteraction::setInteractionType>, pliLibEInteractionTypeEnumDict),
    gcoDescribeProperty("INTERAC\\InteracValidationType", gcoPropertyType::ENUM,
                        &interactionGetInt<&pgmInteraction::getValidationType>,
                        &interactionSetInt<&pgmInteraction::setValidationType>, pliLibEInteractValidationTypeEnumDict),
    gcoDescribeProperty("INTERAC\\InteractionLocKey", gcoPropertyType::TEXT, &getLocKey, &setLocKey),
    gcoDescribeProperty("INTERAC\\FxName1", gcoPropertyType::TEXT, &getFx<0>, &setFx<0>),
    gcoDescribeProperty("INTERAC\\FxName2", gcoPropertyType::TEXT, &getFx<1>, &setFx<1>),
    gcoDescribeProperty("INTERAC\\FightTeam", gcoPropertyType::ENUM, &interactionGetInt<&pgmInteraction::getFightTeam>,
                        &interactionSetInt<&pgmInteraction::setFightTeam>, pliLibEFightingTeamEnumDict),
    gcoDescribeProperty("INTERAC\\Conditions", gcoPropertyType::OBJECT, &interactionGetConditions,
                        InteractionObjectSetter(nullptr)),
    gcoDescribeProperty("INTERAC\\Actions", gcoPropertyType::OBJECT, &getActions, InteractionObjectSetter(nullptr)),
    gcoDescribeProperty("INTERAC\\Started", gcoPropertyType::BOOL, &getStarted, &setStarted),
    gcoDescribeProperty("INTERAC\\InteractionSlot", gcoPropertyType::ENUM,
                        &interactionGetInt<&pgmInteraction::getInteractionSlot>,
                        &interactionSetInt<&pgmInteraction::setInteractionSlot>, pliLibEInteractionSlotEnumDict),
    gcoDescribeProperty("INTERAC\\RaycastMode", gcoPropertyType::ENUM,
                        &interactionGetInt<&pgmInteraction::getRaycastMode>,
                        &interactionSetInt<&pgmInteraction::setRaycastMode>, pliLibEInteractionRaycastModeEnumDict),
};
// Taken from the array, so a new row needs no second change here.
constexpr uint32_t kInteractionPropertyCount = sizeof(s_interactionDescriptors) / sizeof(s_interactionDescriptors[0]);
// The list is built from the array above and the table from the list. Objects of one source file
// are initialised from top to bottom, so the three have to stay in this order.
gcoDescriptorPointers<kInteractionPropertyCount> s_interactionDescriptorList(s_interactionDescriptors);
gcoPropertyTable s_interactionPropertyTable("Interaction", &pgmInteraction::s_classDefinition,
                                            s_interactionDescriptorList.items, kInteractionPropertyCount);
} // namespace
} // namespace ZendelGame
