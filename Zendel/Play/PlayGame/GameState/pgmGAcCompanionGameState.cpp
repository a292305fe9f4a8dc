/*
 * Keeps one companion slot of a game session: the library entry that fills it, the level character
 * that plays it, where that character last stood, and the resource context it needs. A state is
 * made in a world from a tag and slot, or from a character matched against the library's actor
 * names. For a level, spawnCharacter finds or makes the character and despawnCharacter lets it go;
 * recordCharacter takes the position and yaw that serializeState and copyInto carry on.
 * createResourceContext has to come before loadResources and unloadResources, which do nothing
 * without a context, and releaseResources or takeResourceContext ends its use here.
 */
#include "Play/PlayGame/GameState/pgmGAcCompanionGameState.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoGameActorClassIterator.h"
#include "Game/GameCore/gcoGameActorManager.h"
#include "Game/GameCore/gcoResourceContextProxy.h"
#include "Interfaces/zdiArchive.h"
#include "Interfaces/zdiAsyncService.h"
#include "Interfaces/zdiEngineObject.h"
#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/GameState/pgmGAcPlayerGameState.h"
#include "Play/PlayGame/World/pgmGAcSpawnCompanion.h"
#include "Play/PlayLibrary/Characters/pliCompanion.h"
#include "Play/PlayLibrary/Characters/pliCompanionLibrary.h"
#include "Play/PlayLibrary/Characters/pliGameActor.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmGAcCompanionGameState::s_classDefinition;

const char* pgmGAcCompanionGameState::getRegisteredName() { return "CompanionGameState"; }

namespace
{
constexpr const char* kGAcCompanionGameStateFactoryPath = "playgame\\pgmGAcGameState";
constexpr uint32_t kGAcCompanionGameStateFactoryLine = 367;

Zendel::zdiSceneService* gAcCompanionGameStateSceneService()
{
    return Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
}
Zendel::zdiResourceService* gAcCompanionGameStateResourceService()
{
    return Zendel::zdiHostService(&Zendel::zdiZendelInterface::getResourceService);
}

gcoGameActor* gAcCompanionGameStateCreateActor(const char* className, Zendel::zdiHandle handle)
{
    // The manager makes the actor when there is one; without it the class is created directly by
    // name around the same handle. Either way the result can be null, which createInWorld handles.
    if (gcoGameActorManager* manager = gcoGameActorManager::getInstance())
        return manager->createActorByName(className, handle);
    return gcoInstanceAs<gcoGameActor>(gcoGameObjectDefinition::createByNameWithArg(className, handle));
}

// Waits for a task of the host and gives its handle back.
void waitAndRelease(uint32_t task)
{
    Zendel::zdiAsyncService* async = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getAsyncService);
    // Task 0 stands for no task, so a refused load or unload request passes through here without
    // waiting.
    if (!async || task == 0)
        return;
    async->wait(task);
    async->release(task);
}

// The level's character named by the companion's actor name, or null.
pgmGAcCharacter* levelCharacterOf(const pliCompanion* definition, Zendel::zdiWorld* levelWorld)
{
    Zendel::zdiSceneService* scene = gAcCompanionGameStateSceneService();
    const char* name = definition ? definition->actorName.get() : nullptr;
    if (!scene || !levelWorld || !name || !*name)
        return nullptr;
    // The lookup goes by the engine object's name, so the character has to carry exactly the
    // entry's actor name. An object that is not a character gives null through fromActor.
    Zendel::zdiEngineObject* object = scene->findObjectByName(levelWorld, name);
    return object ? pgmGAcCharacter::fromActor(object->getGameObject()) : nullptr;
}
} // namespace

gcoGameObject* pgmGAcCompanionGameState::createWithArg(uintptr_t handle)
{
    return createAroundHandle<pgmGAcCompanionGameState>(handle, kGAcCompanionGameStateFactoryPath,
                                                        kGAcCompanionGameStateFactoryLine);
}

[[maybe_unused]] static const bool s_gAcCompanionGameStateRegistered =
    pgmGAcCompanionGameState::s_classDefinition.initWithArgFactory(
        &gcoGameActor::s_classDefinition, sizeof(pgmGAcCompanionGameState),
        &pgmGAcCompanionGameState::getRegisteredName, &pgmGAcCompanionGameState::createWithArg);

// The engine object comes first, then the actor around its handle, then the tag. The slot is set
// last, so a refused state is never found under it by findBySlot.
pgmGAcCompanionGameState* pgmGAcCompanionGameState::createInWorld(Zendel::zdiWorld* world, const char* tag,
                                                                  int32_t slot)
{
    Zendel::zdiSceneService* scene = gAcCompanionGameStateSceneService();
    if (!scene || !world)
        return nullptr;
    const Zendel::zdiHandle handle = scene->createGameObject(world, getRegisteredName(), nullptr);
    if (handle == 0)
        return nullptr;
    gcoGameActor* actor = gAcCompanionGameStateCreateActor(getRegisteredName(), handle);
    auto* state = gcoInstanceAs<pgmGAcCompanionGameState>(actor);
    if (!state || !state->setCharacterTag(tag))
    {
        // An actor that exists is despawned. When none was made there is only the bare engine
        // object, which is destroyed by its id so that it does not stay behind in the world.
        if (actor)
            actor->despawn();
        else if (Zendel::zdiEngineObject* object = scene->getObjectLink(handle))
            scene->destroyObject(object->getId());
        return nullptr;
    }
    state->m_slot = slot;
    state->initComponents();
    return state;
}

pgmGAcCompanionGameState* pgmGAcCompanionGameState::createFromCharacter(Zendel::zdiWorld* world,
                                                                        pgmGAcCharacter* character, int32_t slot)
{
    pliCompanionLibrary* library = pliCompanionLibrary::getLoaded();
    const char* name = character ? character->getName() : nullptr;
    if (!library || !name)
        return nullptr;
    // The character's entry is the one whose actor it is.
    for (const pliCompanion& entry : library->companions.getArray())
    {
        // An entry may have no actor name and is then passed over.
        const char* actorName = entry.actorName.get();
        if (actorName && CommonCore::zdString(actorName) == name)
        {
            pgmGAcCompanionGameState* state = createInWorld(world, entry.getCharacterTag(), slot);
            if (state)
                state->m_character = character;
            // The first matching entry decides: when its state cannot be made, null goes back and
            // no later entry is tried.
            return state;
        }
    }
    return nullptr;
}

pgmGAcCompanionGameState* pgmGAcCompanionGameState::findBySlot(Zendel::zdiWorld* world, int32_t slot)
{
    if (!world)
        return nullptr;
    for (gcoGameActorClassIterator it(world, &s_classDefinition); it.get(); it.next())
    {
        // Slots are not kept unique here, so with two states on one slot the class list's order
        // decides which is found.
        auto* state = gcoInstanceAs<pgmGAcCompanionGameState>(it.get());
        if (state && state->m_slot == slot)
            return state;
    }
    return nullptr;
}

bool pgmGAcCompanionGameState::setCharacterTag(const char* tag)
{
    CommonCore::zdString copy(tag);
    // A tag with text whose copy comes out empty means the string got no memory. The held tag is
    // then left as it was; a null or empty tag is accepted and clears it.
    if (tag && *tag && copy.isEmpty())
        return false;
    m_characterTag = static_cast<CommonCore::zdString&&>(copy);
    return true;
}

// Carries the tag, slot and recorded placement. The held character and the resource context stay
// with the source, so a copy does not release a context it did not make.
bool pgmGAcCompanionGameState::copyInto(gcoGameObject* target) const
{
    pgmGAcCompanionGameState* other = gcoInstanceAs<pgmGAcCompanionGameState>(target);
    if (!other || !other->setCharacterTag(m_characterTag.c_str()))
        return false;
    other->m_slot = m_slot;
    other->m_position = m_position;
    other->m_orientation = m_orientation;
    return gcoGameActor::copyInto(target);
}

bool pgmGAcCompanionGameState::serializeState(Zendel::zdiArchive& archive)
{
    gcoArchiveVersion section(archive, kSectionVersion, "CompanionGameState");
    archive.serializeString("CharacterTag", m_characterTag);
    archive.serializeInt("Slot", m_slot);
    // The three coordinates share one key and are told apart only by their order, so x, y, z must
    // stay in this sequence.
    archive.serializeFloat("Position", m_position.x);
    archive.serializeFloat("Position", m_position.y);
    archive.serializeFloat("Position", m_position.z);
    archive.serializeFloat("Orientation", m_orientation);
    return gcoGameActor::serializeState(archive);
}

const pliCompanion* pgmGAcCompanionGameState::getDefinition() const
{
    // An empty tag means no companion and is answered without asking the library.
    return m_characterTag.isEmpty() ? nullptr : pliCompanionLibrary::findCompanion(m_characterTag.c_str());
}

pgmGAcCharacter* pgmGAcCompanionGameState::spawnCharacter(Zendel::zdiWorld* levelWorld)
{
    const pliCompanion* definition = getDefinition();
    if (!definition)
        return nullptr;
    pgmGAcCharacter* character = levelCharacterOf(definition, levelWorld);
    // Not placed in the level: the one a companion spawn holds, else a new
    // companion actor with its interactions.
    if (!character)
        character = pgmGAcSpawnCompanion::getOrCreateCompanionActor(definition, levelWorld);
    if (!character)
        return nullptr;
    // Set only on success: a failed spawn returns null and leaves the earlier held character in
    // place.
    m_character = character;
    return character;
}

// The character is looked up again by name in the given level instead of through the held pointer.
// The pointer is cleared even when nothing was found there.
void pgmGAcCompanionGameState::despawnCharacter(Zendel::zdiWorld* levelWorld)
{
    // Hidden, or gone with the level when no companion spawn holds it.
    if (pgmGAcCharacter* character = levelCharacterOf(getDefinition(), levelWorld))
        pgmGAcSpawnCompanion::releaseCompanionActor(character);
    m_character = nullptr;
}

void pgmGAcCompanionGameState::recordCharacter(gcoGameActor* character)
{
    if (!character)
        return;
    m_position = character->getPosition();
    m_orientation = pgmRecordedYaw(*character, m_orientation);
}

void pgmGAcCompanionGameState::createResourceContext()
{
    Zendel::zdiResourceService* resources = gAcCompanionGameStateResourceService();
    // A state holds one context at a time; while it has one, another call does nothing, so the
    // context is not lost.
    if (!resources || m_resourceContext != 0)
        return;
    CommonCore::zdString name;
    if (!name.format("session companion %s", m_characterTag.c_str() ? m_characterTag.c_str() : ""))
        return;
    m_resourceContext = resources->createContext(name.c_str());
    const pliCompanion* definition = getDefinition();
    uint32_t load = 0;
    // The context is kept even when there is no definition or the load cannot begin; it then holds
    // nothing collected, and releaseResources still gives it back.
    if (!definition || m_resourceContext == 0 || !resources->beginLoad(&load, m_resourceContext))
        return;
    // The proxy directs what is collected into the open load, so the collecting has to lie between
    // beginLoad and endLoad.
    gcoResourceContextProxy proxy(load);
    if (const pliGameActor* actor = pliGameActor::findByName(m_characterTag.c_str()))
        pliGameActor::collectResources(proxy, actor, true);
    resources->endLoad(load);
}

void pgmGAcCompanionGameState::loadResources(const pgmGAcCompanionGameState* other)
{
    Zendel::zdiResourceService* resources = gAcCompanionGameStateResourceService();
    if (!resources || m_resourceContext == 0)
        return;
    // With a context in the other state, the request names both so that what is already loaded
    // there is reused. Otherwise this context loads by itself. The call returns after the host's
    // task has ended.
    if (other && other->m_resourceContext != 0)
        waitAndRelease(resources->requestLoadReusing(other->m_resourceContext, m_resourceContext));
    else
        waitAndRelease(resources->requestLoad(m_resourceContext, 0));
}

void pgmGAcCompanionGameState::unloadResources(const pgmGAcCompanionGameState* other)
{
    Zendel::zdiResourceService* resources = gAcCompanionGameStateResourceService();
    if (!resources || m_resourceContext == 0)
        return;
    // Mirrors loadResources: what the other state's context also holds is kept, and without one
    // the whole context is unloaded.
    if (other && other->m_resourceContext != 0)
        waitAndRelease(resources->requestUnloadKeeping(m_resourceContext, other->m_resourceContext));
    else
        waitAndRelease(resources->requestUnload(m_resourceContext));
}

void pgmGAcCompanionGameState::releaseResources()
{
    Zendel::zdiResourceService* resources = gAcCompanionGameStateResourceService();
    if (resources && m_resourceContext != 0)
        resources->releaseResource(m_resourceContext);
    // Cleared so that a second release does nothing and createResourceContext can make a new
    // context.
    m_resourceContext = 0;
}

uint32_t pgmGAcCompanionGameState::takeResourceContext()
{
    const uint32_t context = m_resourceContext;
    // Cleared so that a later releaseResources here does not release what the caller now owns.
    m_resourceContext = 0;
    return context;
}

void pgmGAcCompanionGameState::destroyInWorld()
{
    Zendel::zdiSceneService* scene = gAcCompanionGameStateSceneService();
    if (!scene)
        return;
    // Read before the object is destroyed: the state goes with its engine object, so no member may
    // be used after that.
    Zendel::zdiWorld* world = getWorld();
    if (m_engineObject)
        scene->destroyObject(m_engineObject->getId());
    scene->getObjectPhysicsShape(world);
}
} // namespace ZendelGame
