/*
 * Spawns companions into the world, letting several spawns with the same companion definition
 * share one actor instead of each making its own. There is no central registry: the holders of an
 * actor are found by walking the companion spawns of the world, and each holder observes the actor
 * so that its pointer is cleared when the actor is destroyed. A tag leads to a definition, the
 * definition to a shared or new actor, and the spawn's conditions then show or hide it. A
 * companion in the party, or one held by another spawned spawn, is left alone by the show, hide
 * and delete steps. When a companion leaves the party it returns to a spawned holder, is disabled
 * if its holders are not spawned, or is destroyed if it has none.
 */
#include "Play/PlayGame/World/pgmGAcSpawnCompanion.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoGameActorClassIterator.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoLibraryEvent.h"
#include "Game/GameCore/gcoDescriptorPointers.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Game/GameCore/gcoSynchronousLoadingProxy.h"
#include "Interfaces/zdiAnimationService.h"
#include "Interfaces/zdiArchive.h"
#include "Interfaces/zdiEngineObject.h"
#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiTriggerVolume.h"
#include "Interfaces/zdiWorld.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Characters/pgmGAcMob.h"
#include "Play/PlayGame/Actions/pgmGCoCharacterActionController.h"
#include "Play/PlayGame/World/pgmGCoInteractionController.h"
#include "Play/PlayGame/Movement/pgmGCoMovementController.h"
#include "Play/PlayLibrary/Characters/pliCompanionLibrary.h"
#include "Play/PlayLibrary/Actions/pliLibEActionStance.h"

#include <cstring>

namespace ZendelGame
{
gcoGameObjectDefinition pgmGAcSpawnCompanion::s_classDefinition;

const char* pgmGAcSpawnCompanion::getRegisteredName() { return "SpawnCompanion"; }

gcoGameObject* pgmGAcSpawnCompanion::createWithArg(uintptr_t handle)
{
    return createAroundHandle<pgmGAcSpawnCompanion>(handle, "PlayGame\\pgmGAcSpawnCompanion.h", __LINE__);
}

// The bool exists only so that the registration runs during static initialisation. The parent
// class is pgmGAcSpawn, so the companion spawn takes nothing from the character spawn.
[[maybe_unused]] static const bool s_gAcSpawnCompanionRegistered =
    pgmGAcSpawnCompanion::s_classDefinition.initWithArgFactory(
        &pgmGAcSpawn::s_classDefinition, sizeof(pgmGAcSpawnCompanion), &pgmGAcSpawnCompanion::getRegisteredName,
        &pgmGAcSpawnCompanion::createWithArg);

namespace
{
// The sub-object kind of an engine object's own trigger volume.
constexpr int32_t kGAcSpawnCompanionTriggerSubObject = 12;

// Walks the other companion spawns of the spawn's world until the test holds.
template <typename Test>
pgmGAcSpawnCompanion* findOtherCompanionSpawn(Zendel::zdiWorld* world, const pgmGAcSpawnCompanion* self, Test test)
{
    // The iterator is limited to this class and its subclasses, which is what the static_cast
    // below relies on. The first spawn that passes the test wins.
    for (gcoGameActorClassIterator it(world, &pgmGAcSpawnCompanion::s_classDefinition); it.get(); it.next())
    {
        auto* spawn = static_cast<pgmGAcSpawnCompanion*>(it.get());
        // A null self excludes nobody, so the static functions pass null to search every companion
        // spawn, while the member functions pass themselves to find another holder.
        if (spawn != self && test(*spawn))
            return spawn;
    }
    return nullptr;
}

} // namespace

pgmGAcSpawnCompanion::pgmGAcSpawnCompanion(const char* label)
    : pgmGAcSpawn(label), m_resources(this), m_partyResources(this)
{
    setColor(240.0f, 240.0f, 0.0f);
}

// The target receives the tag through setCharacterTag, so it looks up its own definition at once.
// The actor itself is not copied; the target gets one later through its own spawning.
bool pgmGAcSpawnCompanion::copyInto(gcoGameObject* target) const
{
    if (!pgmGAcSpawn::copyInto(target))
        return false;
    auto* spawn = gcoInstanceAs<pgmGAcSpawnCompanion>(target);
    if (!spawn || !spawn->setCharacterTag(m_characterTag.c_str()))
        return false;
    spawn->m_startStance = m_startStance;
    return true;
}

// Only a destroying release may destroy the actor, and even then deleteActor spares one that is
// shared or in the party. In both cases the spawn stops observing the actor before the base class
// releases its own parts.
void pgmGAcSpawnCompanion::release(bool destroying)
{
    if (destroying)
    {
        hideActor();
        deleteActor();
    }
    setActor(nullptr);
    pgmGAcSpawn::release(destroying);
}

bool pgmGAcSpawnCompanion::serialize(Zendel::zdiArchive& archive)
{
    gcoArchiveVersion version(archive, 2, "SpawnCompanion");
    archive.serializeString("CharacterTag", m_characterTag);
    archive.serializeEnum("startStance", m_startStance, pliLibEActionStanceEnumDict);
    // Sections stored with version 1 do not hold this flag, so reading one leaves the member at
    // the value it already had.
    if (version.getStoredVersion() >= 2)
        archive.serializeBool("registeredByTriggers", m_registeredByTriggers);
    // The definition pointer is not stored. It is derived from the tag just read, before the base
    // class reads its part.
    if (archive.isReading())
        findDefinition();
    return pgmGAcSpawn::serialize(archive);
}

// The section carries nothing but its version; the saved state is that of the base spawn. The
// shared actor's state is not written here.
bool pgmGAcSpawnCompanion::serializeState(Zendel::zdiArchive& archive)
{
    gcoArchiveVersion version(archive, 1, "SpawnCompanion");
    return pgmGAcSpawn::serializeState(archive);
}

void pgmGAcSpawnCompanion::onGameEvent(const gcoGameEvent* event)
{
    pgmGAcSpawn::onGameEvent(event);
    if (!event || event->kind != gcoGameEventKind::LIBRARY ||
        !gcoEventNamesFile(*event, pgmGAcSpawnCompanion::kLibraryFileName))
        return;
    // Code 0 drops the pointer into the library, and code 1 looks the definition up again and
    // rebuilds the actor. In between, the null definition makes spawnActor, findSharingSpawn and
    // collectResources do nothing, so no stale definition is read.
    if (event->code == 0)
        m_companionDefinition = nullptr;
    else if (event->code == 1)
    {
        findDefinition();
        reloadActor();
    }
}

// Every change of the held actor goes through here, except the clearing in onActorDestroyed, so
// that pointer and observer registration stay paired. If the actor refuses the observer, the spawn
// holds null rather than a pointer nobody would clear.
void pgmGAcSpawnCompanion::setActor(pgmGAcCharacter* actor)
{
    if (actor == m_actor)
        return;
    if (m_actor)
        m_actor->removeObserver(this);
    m_actor = actor && actor->addObserver(this) ? actor : nullptr;
}

// The actor is already going away, so the pointer is cleared directly without removing the
// observer. Resetting m_actorCreated as well tells reloadActor that there is nothing left to
// delete.
void pgmGAcSpawnCompanion::onActorDestroyed(gcoGameActor* actor)
{
    if (actor == m_actor)
    {
        m_actor = nullptr;
        m_actorCreated = false;
    }
}

void pgmGAcSpawnCompanion::updateSpawn()
{
    findDefinition();
    reloadActor();
}

void pgmGAcSpawnCompanion::reloadActor()
{
    // What the actor needs is loaded at once.
    gcoSynchronousLoadingProxy proxy;
    // Gathered through the synchronous proxy before the old actor is touched, from the definition
    // as it is now. Callers therefore refresh the definition first, as updateSpawn does.
    collectResources(proxy);
    // False also when another spawn's reload has already taken the actor away. With spawns A, B
    // and C sharing one actor, A's reload clears B and C and makes the new actor; B and C then
    // skip this block and can share A's new one instead of destroying it.
    if (m_actorCreated)
    {
        if (isSpawned())
            hideActor();
        // The actor was made for the old definition: every spawn lets go of
        // it so that it is destroyed here and the first spawn to reload makes
        // the one the others then share.
        while (pgmGAcSpawnCompanion* other = findSpawnWithActor())
        {
            // Clearing the other spawn's actor is also what ends the loop, since that spawn no
            // longer matches the search. Once none is left, deleteActor sees this spawn as the
            // last holder.
            other->setActor(nullptr);
            other->m_actorCreated = false;
        }
        deleteActor();
    }
    m_resources.getLoadState();
    // The lists still refer to the old actor's items, so they are emptied before
    // registerStreamingResources fills them for the new one.
    m_resources.releaseAll();
    m_partyResources.getLoadState();
    m_partyResources.releaseAll();
    // The actor is taken or made again with the spawn's items.
    registerStreamingResources();
    m_resources.requestLoad();
    // Shown or hidden again even when the decision stays the same: the actor
    // may be new.
    m_forceRefresh = true;
    evaluateConditions();
    m_forceRefresh = false;
    if (Zendel::zdiAnimationService* animation =
            Zendel::zdiHostService(&Zendel::zdiZendelInterface::getAnimationService))
        animation->refreshObject(getEngineObject());
}

// The definition is looked up last here, and no actor is made yet; that is left to spawnActor.
void pgmGAcSpawnCompanion::initComponents()
{
    pgmGAcSpawn::initComponents();
    createRadiusTrigger();
    findDefinition();
}

// Without a definition nothing is gathered. The files follow the character tag of the definition,
// not the companion tag stored in the spawn.
void pgmGAcSpawnCompanion::collectResources(CommonCore::zdResourceHandler& handler)
{
    if (m_companionDefinition)
        pgmApplyCharacterTemplate(handler, m_companionDefinition->getCharacterTag(), getWorld(), this, 2);
}

void pgmGAcSpawnCompanion::registerStreamingResources()
{
    pgmGAcSpawn::registerStreamingResources();
    if (!m_actor)
        return;
    // A shared actor registers once, with the spawn that made it.
    if (!findSharingSpawn())
        m_actor->registerStreamingResources();
    // The actor's items can be kept loaded for two separate reasons: the spawn itself through
    // m_resources, and party membership through m_partyResources, which contains m_resources as a
    // sub-item. A companion that travels with the party thus keeps its items independently of the
    // spawn.
    m_resources.collectActorItems(m_actor);
    m_partyResources.addSubItem(&m_resources);
    m_partyResources.setActive(isPartyCompanion());
}

void pgmGAcSpawnCompanion::collectStreamingItems(StreamingItemArray& list, StreamingItemArray& items)
{
    items.pushBack(&m_resources);
    list.pushBack(&m_partyResources);
}

bool pgmGAcSpawnCompanion::drawDebug(const float* transform, uint32_t* debugFlags)
{
    drawNamingTriggerLinks();
    return pgmGAcSpawn::drawDebug(transform, debugFlags);
}

void pgmGAcSpawnCompanion::applySpawnedToActor()
{
    // A spawn that is not spawned must not disable an actor that another spawned spawn shows or
    // that walks with the party.
    if (m_actor && !actorKeptElsewhere())
        m_actor->setEnabled(isSpawned());
}

void pgmGAcSpawnCompanion::findDefinition()
{
    // An empty or unknown tag gives a null definition, which the rest of the class treats as
    // having nothing to spawn.
    m_companionDefinition =
        m_characterTag.isEmpty() ? nullptr : pliCompanionLibrary::findCompanion(m_characterTag.c_str());
}

bool pgmGAcSpawnCompanion::setCharacterTag(const char* tag)
{
    // The copy is checked before anything is changed, so on failure the old tag and its definition
    // still belong together. The actor is not rebuilt here; setCompanionName calls updateSpawn for
    // that.
    CommonCore::zdString copy(tag);
    if (CommonCore::isLostCopy(copy, CommonCore::zdString(tag)))
        return false;
    m_characterTag = std::move(copy);
    findDefinition();
    return true;
}

pgmGAcSpawnCompanion* pgmGAcSpawnCompanion::findSharingSpawn() const
{
    if (!m_companionDefinition)
        return nullptr;
    // Matches by definition pointer, not by actor, because it is also asked before this spawn
    // holds an actor. The other spawn must already have one to share.
    return findOtherCompanionSpawn(getWorld(), this,
                                   [this](const pgmGAcSpawnCompanion& spawn)
                                   { return spawn.m_actor && spawn.m_companionDefinition == m_companionDefinition; });
}

pgmGAcSpawnCompanion* pgmGAcSpawnCompanion::findSpawnWithActor() const
{
    if (!m_actor)
        return nullptr;
    return findOtherCompanionSpawn(getWorld(), this,
                                   [this](const pgmGAcSpawnCompanion& spawn) { return spawn.m_actor == m_actor; });
}

pgmGAcSpawnCompanion* pgmGAcSpawnCompanion::findSpawnedWithActor() const
{
    if (!m_actor)
        return nullptr;
    // Stricter than findSpawnWithActor: a holder that is not spawned keeps the actor from being
    // destroyed, but it has no say in whether the actor is visible or where it stands.
    return findOtherCompanionSpawn(getWorld(), this,
                                   [this](const pgmGAcSpawnCompanion& spawn)
                                   { return spawn.m_actor == m_actor && spawn.isSpawned(); });
}

bool pgmGAcSpawnCompanion::isPartyCompanion() const
{
    Zendel::zdiWorld* world = getWorld();
    const pgmGAcGameState* gameState = world ? pgmGAcGameState::findInWorld(world) : nullptr;
    return m_actor && gameState && gameState->isCompanion(m_actor);
}

bool pgmGAcSpawnCompanion::actorKeptElsewhere() const { return findSpawnedWithActor() || isPartyCompanion(); }

pgmGAcCharacter* pgmGAcSpawnCompanion::createCompanionActor(const pliCompanion* definition, Zendel::zdiWorld* world,
                                                            const char* spawnName)
{
    if (!definition || !world)
        return nullptr;
    const char* actorName = definition->actorName.c_str();
    // One actor per actor name: a second would clash with the first's
    // engine object.
    const bool taken = findOtherCompanionSpawn(world, nullptr,
                                               [actorName](const pgmGAcSpawnCompanion& spawn)
                                               {
                                                   return spawn.getActor() && spawn.getCompanionDefinition() &&
                                                          std::strcmp(spawn.getCompanionDefinition()->actorName.c_str(),
                                                                      actorName) == 0;
                                               });
    // Reached when a different definition uses the same actor name, since spawns with the same
    // definition share the actor before coming here. The caller gets null and its spawn stays
    // without an actor.
    if (taken)
        return nullptr;
    pgmGAcMob* mob = pgmGAcMob::createMob(world, actorName, definition->getCharacterTag(), spawnName);
    if (!mob)
        return nullptr;
    // A controller the mob already has is reused; one is created only when it is missing. If that
    // fails too, the companion is still returned, just without the definition's interactions.
    pgmGCoInteractionController* interactions = pgmGCoInteractionController::fromActor(mob);
    if (!interactions)
        interactions = gcoInstanceAs<pgmGCoInteractionController>(
            mob->getOrCreateComponent(pgmGCoInteractionController::getRegisteredName(), true, false));
    if (interactions)
    {
        mob->setInteractionController(interactions);
        interactions->rebuild();
        interactions->addInteractionsFromDefinitions(definition->interactions);
    }
    // The volume that stands for the companion while it is in the party
    // (made below the actor's engine object; switched by companionJoined and
    // companionLeft).
    Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
    // Each step passes on a zero handle or null record, so a host without a scene service still
    // yields a usable companion, only without the party volume.
    const Zendel::zdiHandle volume = scene ? scene->createTriggerVolume(mob->getHandle()) : 0;
    if (Zendel::zdiTriggerVolume* record = volume ? scene->getTriggerShape(volume) : nullptr)
    {
        // The volume starts disabled because a new companion is not in the party yet;
        // switchPartyTrigger enables it on joining.
        record->setEnabled(false);
        record->setOptions(kCompanionTriggerOptions);
    }
    return mob;
}

void pgmGAcSpawnCompanion::spawnActor()
{
    if (!m_companionDefinition)
        return;
    pgmGAcSpawnCompanion* sharing = findSharingSpawn();
    // Sharing is tried first, so only the first spawn of a definition makes the actor. Its name is
    // handed to the mob as the spawn name, and later spawns do not change that.
    setActor(sharing ? sharing->m_actor : createCompanionActor(m_companionDefinition, getWorld(), getName()));
    // Set even when no actor could be made. A later reloadActor then passes through its delete
    // branch, where each step accepts a null actor, and tries again.
    m_actorCreated = true;
    placeActor();
}

// Renaming comes before despawning so that the old engine object no longer bears the actor name,
// which a replacement may take right afterwards, as in reloadActor. Callers make sure that no
// spawn holds the actor any more.
void pgmGAcSpawnCompanion::destroyActor(pgmGAcCharacter* actor)
{
    char name[65] = "[deleted]";
    // The prefix takes 9 of the 64 usable characters, so at most 55 characters of the old name are
    // appended (65 - 1 - 9) and a longer name is cut; the terminator always fits.
    std::strncat(name, actor->getName() ? actor->getName() : "", sizeof(name) - 1 - std::strlen(name));
    actor->setEngineName(name);
    actor->despawn();
}

void pgmGAcSpawnCompanion::deleteActor()
{
    if (m_actor && !findSpawnWithActor() && !isPartyCompanion())
    {
        // The pointer is kept in a local because setActor clears the member. Detaching first means
        // that this spawn no longer observes the actor while it is being despawned.
        pgmGAcCharacter* actor = m_actor;
        setActor(nullptr);
        destroyActor(actor);
    }
    // For a shared actor or a party companion this only lets go: the remaining holders, or
    // companionLeft, decide its end later.
    setActor(nullptr);
    m_actorCreated = false;
}

void pgmGAcSpawnCompanion::placeActor()
{
    if (!m_actor)
        return;
    m_actor->setPosition(getPosition());
    m_actor->setRotation(getRotation());
    // The raise follows setPosition because it adjusts the position just set. An actor without a
    // movement controller simply stays at the spawn's exact position.
    if (pgmGCoMovementController* movement = m_actor->getMovementController())
        movement->raisePosition(kPlaceRaise, kPlacePendingHeight);
}

void pgmGAcSpawnCompanion::showActor()
{
    // With two spawns on one actor, the one spawned first keeps it: showing the second neither
    // moves the actor nor changes its stance.
    if (!m_actor || actorKeptElsewhere())
        return;
    m_actor->setEnabled(true);
    placeActor();
    if (pgmGCoCharacterActionController* actions = m_actor->getActionController())
        actions->setStance(m_startStance);
}

void pgmGAcSpawnCompanion::hideActor()
{
    // If two spawned spawns share the actor, hiding one leaves it visible for the other.
    if (!m_actor || actorKeptElsewhere())
        return;
    m_actor->setEnabled(false);
}

pgmGAcSpawnCompanion* pgmGAcSpawnCompanion::findHolder(pgmGAcCharacter* actor, bool spawnedOnly)
{
    if (!actor)
        return nullptr;
    return findOtherCompanionSpawn(actor->getWorld(), nullptr,
                                   [actor, spawnedOnly](const pgmGAcSpawnCompanion& spawn)
                                   { return spawn.m_actor == actor && (!spawnedOnly || spawn.isSpawned()); });
}

pgmGAcCharacter* pgmGAcSpawnCompanion::getOrCreateCompanionActor(const pliCompanion* definition,
                                                                 Zendel::zdiWorld* world)
{
    if (!definition)
        return nullptr;
    // Uses the same match as findSharingSpawn, but over all spawns of the world, as there is no
    // calling spawn to leave out.
    if (pgmGAcSpawnCompanion* holder =
            findOtherCompanionSpawn(world, nullptr,
                                    [definition](const pgmGAcSpawnCompanion& spawn)
                                    { return spawn.m_actor && spawn.m_companionDefinition == definition; }))
        return holder->m_actor;
    // The new actor has no holder, so searches over the spawns will not find it and the caller
    // must keep the pointer. It is enabled here because no spawn will show it.
    pgmGAcCharacter* actor = createCompanionActor(definition, world, "");
    if (actor)
        actor->setEnabled(true);
    return actor;
}

void pgmGAcSpawnCompanion::switchPartyTrigger(pgmGAcCharacter* actor, bool inParty)
{
    Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
    Zendel::zdiEngineObject* object = actor->getEngineObject();
    const Zendel::zdiHandle own = scene && object ? object->getSubObject(kGAcSpawnCompanionTriggerSubObject) : 0;
    Zendel::zdiTriggerVolume* record = own ? scene->getTriggerShape(own) : nullptr;
    if (!record)
        return;
    const uint32_t flags = record->getFlags();
    // Only the party bit changes; the volume's other flags are kept. The flag and the enabled
    // state are switched together so that an enabled volume is also marked as the party's.
    record->setFlags(inParty ? flags | kPartyTriggerFlag : flags & ~kPartyTriggerFlag);
    record->setEnabled(inParty);
}

void pgmGAcSpawnCompanion::setPartyResourcesActive(pgmGAcCharacter* actor, bool active)
{
    for (gcoGameActorClassIterator it(actor->getWorld(), &s_classDefinition); it.get(); it.next())
    {
        auto* spawn = static_cast<pgmGAcSpawnCompanion*>(it.get());
        // Each spawn has its own party list, so every holder of the actor has to be switched, not
        // just the one that made it.
        if (spawn->m_actor == actor)
            spawn->m_partyResources.setActive(active);
    }
}

void pgmGAcSpawnCompanion::companionJoined(pgmGAcCharacter* actor)
{
    if (!actor)
        return;
    switchPartyTrigger(actor, true);
    setPartyResourcesActive(actor, true);
}

void pgmGAcSpawnCompanion::companionLeft(pgmGAcCharacter* actor)
{
    if (!actor)
        return;
    switchPartyTrigger(actor, false);
    // placeActor is called directly because showActor gives way to party membership, and this must
    // work whether or not the game state still lists the companion. The actor stays enabled and
    // keeps its stance.
    if (pgmGAcSpawnCompanion* spawned = findHolder(actor, true))
        spawned->placeActor();
    else
        actor->setEnabled(false);
    // Done while the actor still exists, since destroyActor may follow. That happens only for an
    // actor without any holder, such as one made by getOrCreateCompanionActor.
    setPartyResourcesActive(actor, false);
    if (!findHolder(actor, false))
        destroyActor(actor);
}

void pgmGAcSpawnCompanion::releaseCompanionActor(pgmGAcCharacter* actor)
{
    // A spawned holder keeps the actor untouched, a holder that is not spawned keeps it disabled,
    // and without a holder it is destroyed. Party membership is not asked here, so callers must
    // settle that first.
    if (!actor || findHolder(actor, true))
        return;
    actor->setEnabled(false);
    if (!findHolder(actor, false))
        destroyActor(actor);
}

namespace
{
// The stances a companion may start in, as the editor offers them.
constexpr CommonCore::zdEnumDictionaryEntry kStartStanceNames[] = {
    {"SLEEP", pliLibEActionStance_SLEEP},     {"NORMAL", pliLibEActionStance_NORMAL},
    {"ALERTED", pliLibEActionStance_ALERTED}, {"BURROW", pliLibEActionStance_BURROW},
    {"SEATED", pliLibEActionStance_SEATED},   {"DYING", pliLibEActionStance_DYING},
    {"DEAD", pliLibEActionStance_DEAD},       {nullptr, pliLibEActionStance_NORMAL},
};

// Gives null for an object of another class, which the accessors below report as failure by
// returning false.
pgmGAcSpawnCompanion* companionSpawnOf(gcoGameObject** object) { return gcoInstanceAs<pgmGAcSpawnCompanion>(object); }

bool getCompanionName(const char** out, gcoGameObject** object, int32_t)
{
    pgmGAcSpawnCompanion* spawn = companionSpawnOf(object);
    if (!spawn || !out)
        return false;
    *out = spawn->getCharacterTag().c_str();
    return true;
}
// Another companion: its definition is found and its actor made.
bool setCompanionName(gcoGameObject** object, const char* value, int32_t)
{
    pgmGAcSpawnCompanion* spawn = companionSpawnOf(object);
    if (!spawn || !value)
        return false;
    // Setting the same name again succeeds without a reload, which would otherwise destroy the
    // actor and make it anew for nothing.
    if (spawn->getCharacterTag().equals(value))
        return true;
    if (!spawn->setCharacterTag(value))
        return false;
    spawn->updateSpawn();
    return true;
}
// The property works as a button: it stores nothing and reads as false, so it never appears
// switched on.
bool getUpdateSpawn(bool* out, gcoGameObject** object, int32_t)
{
    if (!companionSpawnOf(object) || !out)
        return false;
    *out = false;
    return true;
}
// The value is ignored, so writing false triggers the update just as writing true does.
bool setUpdateSpawn(gcoGameObject** object, const bool* value, int32_t)
{
    pgmGAcSpawnCompanion* spawn = companionSpawnOf(object);
    if (!spawn || !value)
        return false;
    spawn->updateSpawn();
    return true;
}
bool getRegisteredByTriggers(bool* out, gcoGameObject** object, int32_t)
{
    pgmGAcSpawnCompanion* spawn = companionSpawnOf(object);
    if (!spawn || !out)
        return false;
    *out = spawn->isRegisteredByTriggers();
    return true;
}
bool setRegisteredByTriggers(gcoGameObject** object, const bool* value, int32_t)
{
    pgmGAcSpawnCompanion* spawn = companionSpawnOf(object);
    if (!spawn || !value)
        return false;
    spawn->setRegisteredByTriggers(*value);
    return true;
}
bool gAcSpawnCompanionGetStartStance(int32_t* out, gcoGameObject** object, int32_t)
{
    pgmGAcSpawnCompanion* spawn = companionSpawnOf(object);
    if (!spawn || !out)
        return false;
    *out = spawn->getStartStance();
    return true;
}
bool setStartStance(gcoGameObject** object, const int32_t* value, int32_t)
{
    pgmGAcSpawnCompanion* spawn = companionSpawnOf(object);
    if (!spawn || !value)
        return false;
    spawn->setStartStance(*value);
    return true;
}

gcoPropertyDescriptor s_gAcSpawnCompanionDescriptors[] = {
    gcoDescribeProperty("COMPANION\\CompanionName", gcoPropertyType::TEXT, &getCompanionName, &setCompanionName),
    gcoDescribeProperty("ACTOR\\UpdateSpawn", gcoPropertyType::BOOL, &getUpdateSpawn, &setUpdateSpawn),
    gcoDescribeProperty("ACTOR\\RegisteredByTriggers", gcoPropertyType::BOOL, &getRegisteredByTriggers,
                        &setRegisteredByTriggers),
    gcoDescribeProperty("STANCE\\StartStance", gcoPropertyType::ENUM, &gAcSpawnCompanionGetStartStance, &setStartStance,
                        kStartStanceNames),
};
// Derived from the array, so a property added above is counted in both the pointer list and the
// table without another edit.
constexpr uint32_t kGAcSpawnCompanionPropertyCount =
    sizeof(s_gAcSpawnCompanionDescriptors) / sizeof(s_gAcSpawnCompanionDescriptors[0]);
gcoDescriptorPointers<kGAcSpawnCompanionPropertyCount>
    s_gAcSpawnCompanionDescriptorList(s_gAcSpawnCompanionDescriptors);
gcoPropertyTable s_gAcSpawnCompanionPropertyTable("SpawnCompanion", &pgmGAcSpawnCompanion::s_classDefinition,
                                                  s_gAcSpawnCompanionDescriptorList.items,
                                                  kGAcSpawnCompanionPropertyCount);
} // namespace
} // namespace ZendelGame
