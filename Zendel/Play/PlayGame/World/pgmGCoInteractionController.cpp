/*
 * Owns an actor's list of interactions and keeps engine trigger volumes in step with it: slot 0 is
 * the actor's, slot k+1 belongs to interaction k. Interactions come from level data, library or
 * character definitions, another controller or the property table. The volumes follow in two
 * steps, rebuildVolumes for existence and position, then flagVolumes for flags and enabling. The
 * first FIGHT interaction is cached, so code that changes the list must also call
 * forgetFirstFight.
 */
#include "Play/PlayGame/World/pgmGCoInteractionController.h"

#include "Common/CommonCore/zdAssert.h"
#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameCore/gcoGameActorClassIterator.h"
#include "Game/GameCore/gcoDescriptorPointers.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Interfaces/zdiArchive.h"
#include "Interfaces/zdiEngineObject.h"
#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiTriggerVolume.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/World/pgmInteraction.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/World/pliGCoInteractionController.h"
#include "Play/PlayLibrary/World/pliLibEInteractionMarkerType.h"

#include <algorithm>

namespace ZendelGame
{
gcoGameObjectDefinition pgmGCoInteractionController::s_classDefinition;

const char* pgmGCoInteractionController::getRegisteredName() { return "InteractionController"; }

namespace
{
constexpr const char* kGCoInteractionControllerSource = "PlayGame\\pgmGCoInteractionController";
// The Line constants go to CommonCore::create and destroy beside the source string, one for each
// calling situation. Nothing in this code branches on them.
constexpr uint32_t kCreateLine = 24;
constexpr uint32_t kDestructorLine = 115;
constexpr uint32_t kCopyLine = 145;
constexpr uint32_t kReadLine = 168;
// More interactions than this is not level data an actor can hold.
constexpr int32_t kMaxStoredInteractions = 4096;
constexpr uint32_t kAddLine = 427;
constexpr uint32_t kRemoveLine = 504;
constexpr uint32_t kClearLine = 526;
// What a volume tells the engine about the interactions there.
constexpr uint32_t kVolumeFight = 1;
constexpr uint32_t kVolumeConfirm = 8;
// The engine keeps component names in buffers of this size.
constexpr uint32_t kEngineNameSize = 128;

Zendel::zdiSceneService* gCoInteractionControllerSceneService()
{
    return Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
}

// Turns an interaction into volume bits. The two bits are independent: a FIGHT interaction that
// needs confirmation gives 1 | 8 = 9, one that is neither gives 0, and so does a null entry.
uint32_t volumeFlagsOf(const pgmInteraction* interaction)
{
    if (!interaction)
        return 0;
    uint32_t flags = 0;
    if (interaction->getInteractionType() == pliLibEInteractionType_FIGHT)
        flags |= kVolumeFight;
    if (interaction->getValidationType() == pliLibEInteractValidationType_NEED_CONFIRMATION)
        flags |= kVolumeConfirm;
    return flags;
}
} // namespace

gcoGameObject* pgmGCoInteractionController::createWithArg(uintptr_t id)
{
    return CommonCore::create<pgmGCoInteractionController>(kGCoInteractionControllerSource, kCreateLine,
                                                           static_cast<Zendel::zdiEngineId>(id));
}

// Runs during static initialisation. Statics of one file are initialised from top to bottom, so
// s_classDefinition has to stay defined above this line.
[[maybe_unused]] static const bool s_gCoInteractionControllerRegistered =
    pgmGCoInteractionController::s_classDefinition.initWithArgFactory(
        &gcoGameComponent::s_classDefinition, sizeof(pgmGCoInteractionController),
        &pgmGCoInteractionController::getRegisteredName, &pgmGCoInteractionController::createWithArg);

pgmGCoInteractionController::~pgmGCoInteractionController()
{
    // The list holds owning raw pointers, so the entries are destroyed before the array is
    // emptied. The cached fight pointer is dropped as well, because it may point at one of them.
    for (int32_t i = 0; i < m_interactions.getCount(); ++i)
        destroyInteraction(m_interactions[i], kDestructorLine);
    m_interactions.clear();
    forgetFirstFight();
}

pgmGCoInteractionController* pgmGCoInteractionController::fromActor(gcoGameActor* actor)
{
    if (!actor)
        return nullptr;
    // Characters hand out their controller directly; other actors are searched for a component of
    // this class.
    if (const pgmGAcCharacter* character = pgmGAcCharacter::fromActor(actor))
        return character->getInteractionController();
    return gcoInstanceAs<pgmGCoInteractionController>(actor->findComponent(&s_classDefinition));
}

bool pgmGCoInteractionController::getActiveFlag(gcoGameActor* actor)
{
    const pgmGCoInteractionController* controller = fromActor(actor);
    return controller && controller->getFightOfferFlag();
}

pgmInteraction* pgmGCoInteractionController::createInteraction(uint32_t line) const
{
    // Until it is pushed onto a list, the new interaction belongs to the caller, who must destroy
    // it when the push fails. Null comes back when creation fails.
    pgmInteraction* interaction = CommonCore::create<pgmInteraction>(kGCoInteractionControllerSource, line);
    if (interaction)
        interaction->setOwner(getOwner());
    return interaction;
}

void pgmGCoInteractionController::destroyInteraction(pgmInteraction* interaction, uint32_t line) const
{
    CommonCore::destroy(interaction, kGCoInteractionControllerSource, line);
}

bool pgmGCoInteractionController::copyInto(gcoGameObject* target) const
{
    auto* other = gcoInstanceAs<pgmGCoInteractionController>(target);
    // A target of another class is refused, and so is the controller itself: appending to the list
    // being walked would never end. The copies are added behind whatever the target already holds.
    if (!other || other == this || !gcoGameComponent::copyInto(target))
        return false;
    bool complete = true;
    for (int32_t i = 0; i < m_interactions.getCount(); ++i)
    {
        // A null entry keeps its index in the copy.
        pgmInteraction* copy = nullptr;
        if (const pgmInteraction* source = m_interactions[i])
        {
            copy = other->createInteraction(kCopyLine);
            // The copying stands before the running result, so one failed interaction does not
            // keep the later ones from being copied.
            complete = copy && source->copyInto(copy) && complete;
        }
        other->forgetFirstFight();
        if (!other->m_interactions.pushBack(copy))
        {
            destroyInteraction(copy, kCopyLine);
            complete = false;
        }
    }
    other->reserveVolumeRoom();
    return complete;
}

bool pgmGCoInteractionController::serialize(Zendel::zdiArchive& archive)
{
    // The version object lives until the function returns, so the interactions and the component
    // part both fall within its lifetime, unlike a section closed early by its own braces.
    gcoArchiveVersion version(archive, 1, getRegisteredName());
    const bool reading = archive.isReading();
    int32_t count = m_interactions.getCount();
    archive.serializeInt("interactionCount", count);
    int32_t first = 0;
    if (reading)
    {
        // A count outside 0 to 4096 is refused before any interaction is created; the component
        // part is then not read either.
        if (count < 0 || count > kMaxStoredInteractions)
            return false;
        // Interactions that are read are appended, and only those are filled from the archive:
        // with 2 present and a stored count of 3, first is 2 and entries 2 to 4 are read. When
        // writing, first stays 0 and the walk covers the whole list.
        first = m_interactions.getCount();
        for (int32_t i = 0; i < count; ++i)
        {
            pgmInteraction* interaction = createInteraction(kReadLine);
            forgetFirstFight();
            if (!interaction || !m_interactions.pushBack(interaction))
            {
                destroyInteraction(interaction, kReadLine);
                return false;
            }
        }
        reserveVolumeRoom();
    }
    bool complete = true;
    for (int32_t i = first; i < m_interactions.getCount(); ++i)
        if (pgmInteraction* interaction = m_interactions[i])
            complete = interaction->serialize(archive) && complete;
    return gcoGameComponent::serialize(archive) && complete;
}

void pgmGCoInteractionController::onGameEvent(const gcoGameEvent* event)
{
    gcoGameComponent::onGameEvent(event);
    for (int32_t i = 0; i < m_interactions.getCount(); ++i)
        if (pgmInteraction* interaction = m_interactions[i])
            interaction->getConditions().onGameEvent(event);
}

bool pgmGCoInteractionController::drawDebugDetails(const float* transform, uint32_t* debugFlags)
{
    for (int32_t i = 0; i < m_interactions.getCount(); ++i)
        if (pgmInteraction* interaction = m_interactions[i])
            interaction->drawDebugDetails(transform, debugFlags);
    return false;
}

bool pgmGCoInteractionController::drawDebug(const float* transform, uint32_t* debugFlags)
{
    for (int32_t i = 0; i < m_interactions.getCount(); ++i)
        if (pgmInteraction* interaction = m_interactions[i])
            interaction->drawDebug(transform, debugFlags);
    return false;
}

void pgmGCoInteractionController::release(bool destroying)
{
    // The interactions are released before the component part but not destroyed: they stay in the
    // list until it is cleared or the controller goes.
    for (int32_t i = 0; i < m_interactions.getCount(); ++i)
        if (pgmInteraction* interaction = m_interactions[i])
            interaction->release(destroying);
    gcoGameComponent::release(destroying);
}

void pgmGCoInteractionController::applyEnabled(bool enabled)
{
    gcoGameComponent::applyEnabled(enabled);
    // Outside volume mode 1 the interactions are not told of the change and no volume is touched
    // here.
    if (m_volumeMode != 1)
        return;
    for (int32_t i = 0; i < m_interactions.getCount(); ++i)
        if (pgmInteraction* interaction = m_interactions[i])
            interaction->onEnabledChanged(enabled);
    if (!enabled)
    {
        // A switched-off actor offers nothing: its volumes must not report it.
        switchVolumesOff();
        return;
    }
    // Switching off only disables the volumes, so switching on again finds them in their slots and
    // reuses them. Position comes first, then the flags and the final enabling.
    rebuildVolumes();
    flagVolumes();
}

void pgmGCoInteractionController::setSavable(bool savable)
{
    const auto* owner = gcoInstanceAs<gcoGameActor>(getOwner());
    Zendel::zdiSceneService* scene = gCoInteractionControllerSceneService();
    CommonCore::zdString wanted;
    const char* label = owner ? owner->getLabel().c_str() : "";
    // For an owner labelled Door the wanted name is InteractionController_savable_(Door) when
    // savable and InteractionController_(Door) otherwise.
    if (scene && getEngineComponent() &&
        wanted.format(savable ? "%s_savable_(%s)" : "%s_(%s)", getRegisteredName(), label ? label : ""))
    {
        const char* current = getEngineName();
        char unique[kEngineNameSize];
        // The scene is asked only when the current name differs from the wanted one. The name it
        // writes into the buffer is the one kept, and on failure the old name stays; the component
        // part below runs either way.
        if (!(current && wanted.equals(current)) &&
            scene->createObject(wanted.c_str(), unique, sizeof unique, getWorld()))
            setEngineName(unique);
    }
    gcoGameComponent::setSavable(savable);
}

void pgmGCoInteractionController::rebuild()
{
    if (m_volumeMode != 1)
        return;
    // This pass zeroes the slots of volumes the engine has dropped. The second pass, inside
    // refreshVolumes, then makes new volumes for those slots, so they are filled again within one
    // call.
    rebuildVolumes();
    refreshVolumes();
}

Zendel::zdiHandle pgmGCoInteractionController::getVolume(int32_t index) const
{
    // Index 0 is the actor's own volume and index k+1 that of interaction k. The answer 0 stands
    // both for an index out of range and for a slot whose volume has not been made.
    return index >= 0 && index < m_volumes.getCount() ? m_volumes[index] : 0;
}

void pgmGCoInteractionController::reserveVolumeRoom()
{
    // One volume for the actor and one per interaction. Taken when the
    // interactions arrive (a level's loading) so that the first switching on
    // in play, which makes the volumes, finds the room there; a refusal only
    // leaves that switching on to ask again.
    m_volumes.reserve(m_interactions.getCount() + 1);
}

void pgmGCoInteractionController::switchVolumesOff()
{
    Zendel::zdiSceneService* scene = gCoInteractionControllerSceneService();
    if (!scene)
        return;
    // Slots holding 0, or whose trigger shape the scene does not give, are passed over.
    for (int32_t k = 0; k < m_volumes.getCount(); ++k)
        if (Zendel::zdiTriggerVolume* record = m_volumes[k] ? scene->getTriggerShape(m_volumes[k]) : nullptr)
            record->setEnabled(false);
}

void pgmGCoInteractionController::rebuildVolumes()
{
    Zendel::zdiSceneService* scene = gCoInteractionControllerSceneService();
    auto* owner = gcoInstanceAs<gcoGameActor>(getOwner());
    if (!scene)
        return;
    // Everything goes off first because the loop below enables only the wanted slots: surplus
    // volumes left from a longer list thus stay off. The early return for lack of room also leaves
    // them off.
    switchVolumesOff();
    const int32_t wanted = m_interactions.getCount() + 1;
    // Filled within the room kept for it (see reserveVolumeRoom): a resize
    // would take a block of the exact count each time the count changes.
    if (!m_volumes.reserve(wanted))
        return;
    // A 0 marks a slot whose volume has still to be made. Three interactions need four slots, the
    // first being the actor's.
    while (m_volumes.getCount() < wanted)
        m_volumes.pushBack(0);
    for (int32_t k = 0; k < wanted; ++k)
    {
        // Only an empty slot gets a new volume, and only if the owner has an engine handle.
        // Otherwise the slot stays 0 and a later rebuild tries again.
        if (!m_volumes[k] && owner && owner->getHandle())
            m_volumes[k] = scene->createTriggerVolume(owner->getHandle());
        Zendel::zdiTriggerVolume* record = m_volumes[k] ? scene->getTriggerShape(m_volumes[k]) : nullptr;
        if (!record)
            continue;
        CommonCore::zdVec3 local{0.0f, 0.0f, 0.0f};
        const pgmInteraction* interaction = k >= 1 ? m_interactions[k - 1] : nullptr;
        // The volume's position is an offset from the owner: a prompt at (12, 0, 5) with the owner
        // at (10, 0, 5) gives (2, 0, 0). Slot 0 and interactions without an INTERACTION marker
        // keep the zero offset and sit on the owner.
        if (owner && interaction && interaction->findMarker(pliLibEInteractionMarkerType_INTERACTION))
            local = interaction->getPromptPosition() - owner->getPosition();
        const float position[3] = {local.x, local.y, local.z};
        record->setLocalPosition(position);
        // This is provisional: the callers run flagVolumes afterwards, which turns the volume off
        // again unless the mode is 1 and the component is applied.
        record->setEnabled(true);
    }
    // Volumes the engine dropped go; their slots are made again on the
    // next rebuild, so volume k+1 keeps standing for interaction k.
    for (int32_t k = m_volumes.getCount() - 1; k >= 0; --k)
    {
        if (!m_volumes[k])
            continue;
        Zendel::zdiTriggerVolume* record = scene->getTriggerShape(m_volumes[k]);
        if (record && record->isValid())
            continue;
        // The engine object is looked up through the handle, so it must be destroyed before the
        // slot is zeroed.
        if (Zendel::zdiEngineObject* link = scene->getObjectLink(m_volumes[k]))
            scene->destroyObject(link->getId());
        m_volumes[k] = 0;
    }
    // Only empty slots at the end are cut. With 3 wanted and 5 held, an empty slot 4 goes, but a
    // live volume in slot 3 stops the trimming and stays, switched off, for a longer list to use.
    while (m_volumes.getCount() > wanted && m_volumes[m_volumes.getCount() - 1] == 0)
        m_volumes.popBack();
}

void pgmGCoInteractionController::refreshMarkers()
{
    // The owner is handed to the interactions in every mode; only the volumes depend on the mode.
    onAttach();
    if (m_volumeMode == 1)
        refreshVolumes();
}

void pgmGCoInteractionController::refreshVolumes()
{
    rebuildVolumes();
    flagVolumes();
}

void pgmGCoInteractionController::flagVolumes()
{
    Zendel::zdiSceneService* scene = gCoInteractionControllerSceneService();
    if (!scene)
        return;
    // Bounded by both lists, as they can differ in length between a change and the next rebuild.
    // Without volumes this is -1 and the loop does not run.
    const int32_t last = std::min(m_interactions.getCount(), m_volumes.getCount() - 1);
    uint32_t offered = 0;
    // The walk goes downwards so that slot 0 comes last, when the flags of the interactions have
    // been gathered. With one interaction giving 1 and another giving 8, the actor's volume gets
    // 9.
    for (int32_t k = last; k >= 0; --k)
    {
        uint32_t flags = 0;
        if (k >= 1)
        {
            flags = volumeFlagsOf(m_interactions[k - 1]);
            offered |= flags;
        }
        else
            flags = offered;
        Zendel::zdiTriggerVolume* record = m_volumes[k] ? scene->getTriggerShape(m_volumes[k]) : nullptr;
        if (!record)
            continue;
        record->setFlags(flags);
        record->setTargetable(true);
        // A switched-off actor offers nothing.
        record->setEnabled(m_volumeMode == 1 && isApplied());
    }
}

void pgmGCoInteractionController::updateFx(float frameTime)
{
    for (int32_t i = 0; i < m_interactions.getCount(); ++i)
        if (pgmInteraction* interaction = m_interactions[i])
            interaction->updateFx(frameTime);
}

void pgmGCoInteractionController::updateAllFx(Zendel::zdiWorld* world, float frameTime)
{
    for (gcoGameActorClassIterator it(world, &s_classDefinition); it.get(); it.next())
    {
        // The cast relies on the iterator being limited to this class by the definition passed to
        // it. Controllers that are not enabled get no effect update.
        auto* controller = static_cast<pgmGCoInteractionController*>(it.get());
        if (controller->isEnabled())
            controller->updateFx(frameTime);
    }
}

bool pgmGCoInteractionController::areMarkersResolvable() const
{
    // Null entries do not count against the answer, and an empty list answers true.
    for (int32_t i = 0; i < m_interactions.getCount(); ++i)
        if (m_interactions[i] && !m_interactions[i]->areMarkersResolvable())
            return false;
    return true;
}

void pgmGCoInteractionController::collectResources(CommonCore::zdResourceHandler& handler)
{
    for (int32_t i = 0; i < m_interactions.getCount(); ++i)
        if (const pgmInteraction* interaction = m_interactions[i])
            interaction->collectResources(handler);
}

void pgmGCoInteractionController::loadResources()
{
    for (int32_t i = 0; i < m_interactions.getCount(); ++i)
        if (pgmInteraction* interaction = m_interactions[i])
            interaction->getActions().loadResources();
}

// Only the first list is filled; the second is left as it came.
void pgmGCoInteractionController::collectStreamingItems(gcoGameActor::StreamingItemArray& list,
                                                        gcoGameActor::StreamingItemArray&) const
{
    for (int32_t i = 0; i < m_interactions.getCount(); ++i)
        if (const pgmInteraction* interaction = m_interactions[i])
            interaction->getActions().collectStreamingItems(list);
}

void pgmGCoInteractionController::pollResources()
{
    for (int32_t i = 0; i < m_interactions.getCount(); ++i)
        if (pgmInteraction* interaction = m_interactions[i])
            interaction->getActions().pollResources();
}

void pgmGCoInteractionController::onAttach()
{
    for (int32_t i = 0; i < m_interactions.getCount(); ++i)
        if (pgmInteraction* interaction = m_interactions[i])
            interaction->setOwner(getOwner());
}

void pgmGCoInteractionController::applyLibraryElement()
{
    gcoGameComponent::applyLibraryElement();
    const gliGameComponent* element = getLibraryElement();
    // An element of another kind still gets the component part above, but brings no interactions.
    if (!element || !element->isKindOf(pliGCoInteractionController::getStaticMetadata()))
        return;
    // The definitions are added behind the interactions already present; nothing is cleared first.
    addInteractionsFromDefinitions(static_cast<const pliGCoInteractionController*>(element)->interactions);
    reserveVolumeRoom();
    // Unlike in followInteractions, this runs in any mode and whether or not the component is
    // applied; flagVolumes then decides if the volumes are enabled.
    refreshVolumes();
}

// Appends a new interaction and answers its index, or -1 when creation or the push fails. The
// volumes are not touched, so a caller that adds several brings them up to date once at the end,
// for instance through followInteractions.
int32_t pgmGCoInteractionController::addInteraction(int32_t preset)
{
    pgmInteraction* interaction = createInteraction(kAddLine);
    if (!interaction)
        return -1;
    // The cache is dropped before the list changes, so a lookup cannot go on using the old result.
    forgetFirstFight();
    if (!m_interactions.pushBack(interaction))
    {
        destroyInteraction(interaction, kAddLine);
        return -1;
    }
    interaction->applyPreset(preset);
    const auto* owner = gcoInstanceAs<gcoGameLevelObject>(getOwner());
    // An interaction added to an actor already switched on missed that change, so it is told the
    // owner's present state here. Without a level object as owner it is told false.
    interaction->onEnabledChanged(owner && owner->isApplied());
    return m_interactions.getCount() - 1;
}

int32_t pgmGCoInteractionController::addInteractionFromDefinition(const pliInteraction& definition)
{
    const int32_t index = addInteraction();
    // The definition is laid over an interaction that has already had its preset applied, so this
    // order matters. On failure the -1 is passed on and the definition is dropped.
    if (index >= 0)
        m_interactions[index]->applyDefinition(definition);
    return index;
}

void pgmGCoInteractionController::addInteractionsFromDefinitions(
    const CommonCore::zdLibArray<pliInteraction>& definitions)
{
    for (const pliInteraction& definition : definitions)
        addInteractionFromDefinition(definition);
}

void pgmGCoInteractionController::setInteractionsFromCharacter(const pliCharacter* definition)
{
    // The old list goes even when the definition is null, which leaves the actor without
    // interactions. The volumes are updated once, after the whole list is in place.
    clearInteractions();
    if (definition)
        addInteractionsFromDefinitions(definition->interactions);
    followInteractions();
}

void pgmGCoInteractionController::followInteractions()
{
    reserveVolumeRoom();
    // A switched-on actor's volumes follow its list at once.
    if (m_volumeMode == 1 && isApplied())
        refreshVolumes();
}

int32_t pgmGCoInteractionController::addInteractionCopy(const pgmInteraction& source)
{
    const int32_t index = addInteraction();
    // The index of the new interaction is answered even if copying the source's content fails,
    // since that result is not looked at.
    if (index >= 0)
        source.copyInto(m_interactions[index]);
    return index;
}

void pgmGCoInteractionController::addInteractionsOfActor(gcoGameActor* actor)
{
    auto* other =
        actor ? gcoInstanceAs<pgmGCoInteractionController>(actor->findComponent(&s_classDefinition)) : nullptr;
    // Copying from itself would never end: the list grows as it is walked.
    if (!other || other == this)
        return;
    // Null entries are left out here, whereas copyInto keeps them: a source holding one
    // interaction, a null and another adds two entries, so indexes need not match the source's.
    for (int32_t i = 0; i < other->m_interactions.getCount(); ++i)
        if (const pgmInteraction* source = other->m_interactions[i])
            addInteractionCopy(*source);
    followInteractions();
}

void pgmGCoInteractionController::removeInteraction(int32_t index)
{
    if (index < 0 || index >= m_interactions.getCount())
        return;
    destroyInteraction(m_interactions[index], kRemoveLine);
    // The later interactions move down by one: after removing index 1 of three, the former index 2
    // is index 1. Indexes held elsewhere and the pairing with volume slots shift with them.
    m_interactions.removeAt(index);
    forgetFirstFight();
}

void pgmGCoInteractionController::clearInteractions()
{
    for (int32_t i = 0; i < m_interactions.getCount(); ++i)
        destroyInteraction(m_interactions[i], kClearLine);
    m_interactions.clear();
    // The cached pointer would otherwise still refer to an interaction destroyed above.
    forgetFirstFight();
}

pgmInteraction* pgmGCoInteractionController::getInteraction(int32_t index) const
{
    return index >= 0 && index < m_interactions.getCount() ? m_interactions[index] : nullptr;
}

// Finds the first FIGHT interaction, its index and whether another follows, then stops. For a list
// whose entries 1 and 2 are FIGHT, the index is 1 and m_laterFight is 1; without any, the pointer
// is null and the index -1.
void pgmGCoInteractionController::refreshFirstFight() const
{
    m_firstFight = nullptr;
    m_firstFightIndex = -1;
    m_laterFight = 0;
    for (int32_t i = 0; i < m_interactions.getCount(); ++i)
    {
        const pgmInteraction* interaction = m_interactions[i];
        if (!interaction || interaction->getInteractionType() != pliLibEInteractionType_FIGHT)
            continue;
        if (m_firstFight)
        {
            m_laterFight = 1;
            break;
        }
        m_firstFight = m_interactions[i];
        m_firstFightIndex = i;
    }
    // The stamp records which state of the interaction types the result belongs to;
    // findFightInteraction searches again as soon as it differs. A result of none is cached in the
    // same way.
    m_firstFightStamp = pgmInteraction::getTypeStamp();
}

pgmInteraction* pgmGCoInteractionController::findFightInteraction(bool requireAvailable) const
{
    // While the stamps agree the list is not walked, which makes repeated queries cheap. This
    // works only if changes to the list drop the cache, since the stamp compared here is that of
    // the types.
    if (m_firstFightStamp != pgmInteraction::getTypeStamp())
        refreshFirstFight();
#if defined(ZD_ASSERTIONS) && ZD_ASSERTIONS
    {
        // With assertions on, a plain walk checks the cached answer, so a list change that left
        // the cache standing shows up here.
        const pgmInteraction* walked = nullptr;
        for (int32_t i = 0; i < m_interactions.getCount() && !walked; ++i)
            if (m_interactions[i] && m_interactions[i]->getInteractionType() == pliLibEInteractionType_FIGHT)
                walked = m_interactions[i];
        ZD_ASSERT(walked == m_firstFight);
    }
#endif
    pgmInteraction* first = m_firstFight;
    // Without requireAvailable the first FIGHT interaction is the answer even if its conditions do
    // not hold, and null means there is none. The conditions are evaluated only when availability
    // is asked for.
    if (!first || !requireAvailable || first->isAvailable(nullptr))
        return first;
    // With no second FIGHT interaction the rest of the list need not be searched.
    if (!m_laterFight)
        return nullptr;
    // The first one is not offered now: the later FIGHT ones are asked in
    // list order, read live since the conditions just evaluated may have
    // changed the list.
    for (int32_t i = m_firstFightIndex + 1; i < m_interactions.getCount(); ++i)
    {
        pgmInteraction* interaction = m_interactions[i];
        if (interaction && interaction->getInteractionType() == pliLibEInteractionType_FIGHT &&
            interaction->isAvailable(nullptr))
            return interaction;
    }
    return nullptr;
}

bool pgmGCoInteractionController::hasAvailableInteraction() const
{
    // This goes by the availability each interaction last stored and does not evaluate conditions,
    // so the answer is only as recent as that evaluation.
    for (int32_t i = 0; i < m_interactions.getCount(); ++i)
        if (m_interactions[i] && m_interactions[i]->getLastAvailability())
            return true;
    return false;
}

// --- the property table "InteractionController": a button that adds an
// interaction, the first six interactions and a button removing each.
namespace
{
pgmGCoInteractionController* gCoInteractionControllerControllerOf(gcoGameObject** object)
{
    return gcoInstanceAs<pgmGCoInteractionController>(object);
}

// A button has no state of its own, so it reads as false; the press is handled by the setter,
// which ignores the value written.
bool gCoInteractionControllerGetButton(bool* out, gcoGameObject** object, int32_t)
{
    if (!gCoInteractionControllerControllerOf(object) || !out)
        return false;
    *out = false;
    return true;
}
bool pressAdd(gcoGameObject** object, const bool*, int32_t)
{
    pgmGCoInteractionController* controller = gCoInteractionControllerControllerOf(object);
    return controller && controller->addInteraction(0) >= 0;
}
template <int32_t Index> bool getInteractionAt(gcoGameObject** out, gcoGameObject** object, int32_t)
{
    pgmGCoInteractionController* controller = gCoInteractionControllerControllerOf(object);
    if (!controller || !out)
        return false;
    *out = controller->getInteraction(Index);
    return true;
}
template <int32_t Index> bool pressRemove(gcoGameObject** object, const bool*, int32_t)
{
    pgmGCoInteractionController* controller = gCoInteractionControllerControllerOf(object);
    if (!controller)
        return false;
    // An index past the end is ignored by removeInteraction, and the press still counts as
    // handled.
    controller->removeInteraction(Index);
    return true;
}

// Get and Set are deduced from the arguments. That is why the read-only entries below pass a null
// of the setter's function type: a bare nullptr would deduce a different type.
template <typename Get, typename Set>
gcoPropertyDescriptor gCoInteractionControllerDescribe(const char* name, int32_t type, Get get, Set set)
{
    gcoPropertyDescriptor descriptor(name, nullptr, type, false);
    descriptor.value.init(get, set, 0, 0, 0, nullptr);
    return descriptor;
}
using GCoInteractionControllerObjectSetter = bool (*)(gcoGameObject**, gcoGameObject* const*, int32_t);

// The names count from 1 and the template arguments from 0, so Interaction1 shows index 0. After
// RemoveInteraction1 the former second interaction appears as Interaction1. Interactions past the
// sixth exist in the list but have no entry here.
gcoPropertyDescriptor s_gCoInteractionControllerDescriptors[] = {
    gCoInteractionControllerDescribe("INTERACTIONS\\AddInteraction", gcoPropertyType::BOOL,
                                     &gCoInteractionControllerGetButton, &pressAdd),
    gCoInteractionControllerDescribe("INTERACTIONS\\Interaction1", gcoPropertyType::OBJECT, &getInteractionAt<0>,
                                     GCoInteractionControllerObjectSetter(nullptr)),
    gCoInteractionControllerDescribe("INTERACTIONS\\Interaction2", gcoPropertyType::OBJECT, &getInteractionAt<1>,
                                     GCoInteractionControllerObjectSetter(nullptr)),
    gCoInteractionControllerDescribe("INTERACTIONS\\Interaction3", gcoPropertyType::OBJECT, &getInteractionAt<2>,
                                     GCoInteractionControllerObjectSetter(nullptr)),
    gCoInteractionControllerDescribe("INTERACTIONS\\Interaction4", gcoPropertyType::OBJECT, &getInteractionAt<3>,
                                     GCoInteractionControllerObjectSetter(nullptr)),
    gCoInteractionControllerDescribe("INTERACTIONS\\Interaction5", gcoPropertyType::OBJECT, &getInteractionAt<4>,
                                     GCoInteractionControllerObjectSetter(nullptr)),
    gCoInteractionControllerDescribe("INTERACTIONS\\Interaction6", gcoPropertyType::OBJECT, &getInteractionAt<5>,
                                     GCoInteractionControllerObjectSetter(nullptr)),
    gCoInteractionControllerDescribe("INTERACTIONS\\RemoveInteraction1", gcoPropertyType::BOOL,
                                     &gCoInteractionControllerGetButton, &pressRemove<0>),
    gCoInteractionControllerDescribe("INTERACTIONS\\RemoveInteraction2", gcoPropertyType::BOOL,
                                     &gCoInteractionControllerGetButton, &pressRemove<1>),
    gCoInteractionControllerDescribe("INTERACTIONS\\RemoveInteraction3", gcoPropertyType::BOOL,
                                     &gCoInteractionControllerGetButton, &pressRemove<2>),
    gCoInteractionControllerDescribe("INTERACTIONS\\RemoveInteraction4", gcoPropertyType::BOOL,
                                     &gCoInteractionControllerGetButton, &pressRemove<3>),
    gCoInteractionControllerDescribe("INTERACTIONS\\RemoveInteraction5", gcoPropertyType::BOOL,
                                     &gCoInteractionControllerGetButton, &pressRemove<4>),
    gCoInteractionControllerDescribe("INTERACTIONS\\RemoveInteraction6", gcoPropertyType::BOOL,
                                     &gCoInteractionControllerGetButton, &pressRemove<5>),
};
constexpr uint32_t kGCoInteractionControllerPropertyCount =
    sizeof(s_gCoInteractionControllerDescriptors) / sizeof(s_gCoInteractionControllerDescriptors[0]);
// Descriptors, pointer list and table build on one another and are initialised in this order, so
// the definitions must not be rearranged.
gcoDescriptorPointers<kGCoInteractionControllerPropertyCount>
    s_gCoInteractionControllerDescriptorList(s_gCoInteractionControllerDescriptors);
gcoPropertyTable s_gCoInteractionControllerPropertyTable("InteractionController",
                                                         &pgmGCoInteractionController::s_classDefinition,
                                                         s_gCoInteractionControllerDescriptorList.items,
                                                         kGCoInteractionControllerPropertyCount);
} // namespace
} // namespace ZendelGame
