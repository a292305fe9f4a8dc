/*
 * Carries a spawn's actor from its first placing to its destruction. A subclass makes the actor
 * and stores it through setActor; spawnActor then copies the component templates onto it, and
 * registerStreamingResources gathers its items into m_resources so that they load with the spawn.
 * reloadActor runs that chain again after a new name or an editor request. Nearly every method
 * works on m_actor, which stays valid only because the spawn observes the actor, so a new actor
 * has to go through setActor. The property table at the end offers the name, the actor and the
 * reload to the editor.
 */
#include "Play/PlayGame/World/pgmGAcSpawnGameActor.h"

#include "Common/CommonCore/zdString.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoGameActorClassIterator.h"
#include "Game/GameCore/gcoGameComponent.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Game/GameCore/gcoSynchronousLoadingProxy.h"
#include "Interfaces/zdiAnimationService.h"
#include "Interfaces/zdiArchive.h"
#include "Interfaces/zdiEngineObject.h"
#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/Movement/pgmGCoMovementController.h"
#include "Play/PlayGame/World/pgmGCoInteractionController.h"

#include <cstring>

namespace ZendelGame
{
gcoGameObjectDefinition pgmGAcSpawnGameActor::s_classDefinition;

const char* pgmGAcSpawnGameActor::getRegisteredName() { return "SpawnGameActor"; }

[[maybe_unused]] static const bool s_gAcSpawnGameActorRegistered = pgmGAcSpawnGameActor::s_classDefinition.initAbstract(
    &pgmGAcSpawn::s_classDefinition, sizeof(pgmGAcSpawnGameActor), &pgmGAcSpawnGameActor::getRegisteredName);

namespace
{
// A zdString can hand out a null pointer, which strcmp must not get; it is compared as an empty
// text instead.
const char* textOf(const CommonCore::zdString& text) { return text.c_str() ? text.c_str() : ""; }

// Level data from this version on keeps the actor name in its own section.
constexpr uint32_t kGAcSpawnGameActorFirstSectionDataVersion = 23;
} // namespace

pgmGAcSpawnGameActor::pgmGAcSpawnGameActor(const char* label) : pgmGAcSpawn(label), m_resources(this) {}

// Ends the observation so that the actor does not call back into a spawn that is gone. The actor
// itself is left alive; destroying it is the work of release.
pgmGAcSpawnGameActor::~pgmGAcSpawnGameActor() { setActor(nullptr); }

// The old actor loses its observer before the pointer changes. Setting the same actor again does
// nothing, so the spawn is not registered twice with it.
void pgmGAcSpawnGameActor::setActor(gcoGameActor* actor)
{
    if (actor == m_actor)
        return;
    if (m_actor)
        m_actor->removeObserver(this);
    m_actor = actor;
    // An actor that cannot be observed is not held at all, since its destruction would leave a
    // dangling pointer here. After setActor, m_actor may therefore be null even for a valid
    // argument.
    if (m_actor && !m_actor->addObserver(this))
        m_actor = nullptr;
}

void pgmGAcSpawnGameActor::onActorDestroyed(gcoGameActor* actor)
{
    // Notice of an actor that has been replaced meanwhile must not clear the present one.
    if (actor == m_actor)
        m_actor = nullptr;
}

void pgmGAcSpawnGameActor::release(bool destroying)
{
    // Only an actor the spawn made is the spawn's to destroy.
    if (m_actor && destroying && m_actorCreated)
    {
        // The observation ends before the engine object is destroyed, so onActorDestroyed is not
        // called back in the middle of the release.
        gcoGameActor* actor = m_actor;
        setActor(nullptr);
        actor->setEnabled(false);
        Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
        // Without a scene service or an engine object the actor stays disabled but is not
        // destroyed.
        if (scene && actor->getEngineObject())
            scene->destroyObject(actor->getEngineId());
    }
    // Lets go of an actor the spawn did not make, or of any actor when destroying is false. After
    // the block above it does nothing, as m_actor is already null.
    setActor(nullptr);
    pgmGAcSpawn::release(destroying);
}

bool pgmGAcSpawnGameActor::serialize(Zendel::zdiArchive& archive)
{
    if (archive.getDataVersion() >= kGAcSpawnGameActorFirstSectionDataVersion)
    {
        // The version object goes out of scope with this block, before the spawn part is
        // serialized. Older data has no registeredByTriggers, so the flag then keeps its present
        // value.
        gcoArchiveVersion version(archive, 1, "SpawnGameActor");
        archive.serializeString("actorName", m_actorName);
        archive.serializeBool("registeredByTriggers", m_registeredByTriggers);
    }
    else
        archive.serializeString("actorName", m_actorName);
    return pgmGAcSpawn::serialize(archive);
}

void pgmGAcSpawnGameActor::registerStreamingResources()
{
    // Must come first: the base part is what gets the actor made, and m_actor is read only
    // afterwards.
    pgmGAcSpawn::registerStreamingResources();
    if (!m_actor)
        return;
    m_actor->registerStreamingResources();
    // The actor's items join the spawn's own item, so that requesting this one item loads the
    // actor too.
    m_resources.collectActorItems(m_actor);
}

void pgmGAcSpawnGameActor::collectStreamingItems(StreamingItemArray& list, StreamingItemArray& items)
{
    items.pushBack(&m_resources);
    if (m_actor)
        m_actor->collectStreamingItems(list, items);
}

bool pgmGAcSpawnGameActor::drawDebug(const float* transform, uint32_t* debugFlags)
{
    drawNamingTriggerLinks();
    return pgmGAcSpawn::drawDebug(transform, debugFlags);
}

// No templates by default; a subclass with components to hand over overrides this.
void pgmGAcSpawnGameActor::collectComponentTemplates(CommonCore::zdVector<gcoGameComponent*>&) {}

// Expects the subclass to have set m_actor already. Without an actor the base part is skipped as
// well.
void pgmGAcSpawnGameActor::spawnActor()
{
    if (!m_actor)
        return;
    CommonCore::zdVector<gcoGameComponent*> templates;
    collectComponentTemplates(templates);
    for (gcoGameComponent* component : templates)
    {
        if (!component)
            continue;
        // Interactions are added to a controller the actor already has, so its own ones stay: an
        // actor with 2 and a template with 3 ends up with 5. Any other component is overwritten by
        // copyInto below.
        auto* interactions = gcoInstanceAs<pgmGCoInteractionController>(component);
        auto* existing = interactions ? gcoInstanceAs<pgmGCoInteractionController>(
                                            m_actor->findComponent(&pgmGCoInteractionController::s_classDefinition))
                                      : nullptr;
        if (interactions && existing)
        {
            for (int32_t i = 0; i < interactions->getInteractionCount(); ++i)
                if (const pgmInteraction* interaction = interactions->getInteraction(i))
                    existing->addInteractionCopy(*interaction);
            continue;
        }
        // The counterpart on the actor is found or made by class name. A template without class
        // definition, or one whose component cannot be made, is skipped and the rest still go on.
        const char* className = component->getClassDefinition() ? component->getClassDefinition()->getName() : nullptr;
        gcoGameComponent* made = className ? m_actor->getOrCreateComponent(className, true, false) : nullptr;
        if (!made)
            continue;
        component->copyInto(made);
    }
    pgmGAcSpawn::spawnActor();
}

void pgmGAcSpawnGameActor::placeActor()
{
    if (!m_actor)
        return;
    const CommonCore::zdVec3 position = getPosition();
    // A character's movement controller is moved along with the actor; otherwise the two would
    // disagree about where the character stands.
    if (auto* character = gcoInstanceAs<pgmGAcCharacter>(m_actor))
        if (pgmGCoMovementController* movement = character->getMovementController())
            movement->teleportTo(position);
    m_actor->setPosition(position);
    m_actor->setRotation(getRotation());
}

void pgmGAcSpawnGameActor::showActor()
{
    if (m_actor)
        m_actor->setEnabled(true);
}

void pgmGAcSpawnGameActor::hideActor()
{
    if (m_actor)
        m_actor->setEnabled(false);
}

void pgmGAcSpawnGameActor::deleteActor()
{
    if (m_actor)
    {
        // Kept in a local because setActor clears m_actor; with the observation ended, the despawn
        // does not call back into this spawn.
        gcoGameActor* actor = m_actor;
        setActor(nullptr);
        char name[kDeletedNameLength + 1] = "[deleted]";
        // The buffer has 65 bytes. After the 9 characters of the prefix strncat may add 65 - 1 - 9
        // = 55 more and still has room for its terminator; a longer name is cut.
        std::strncat(name, actor->getName() ? actor->getName() : "", sizeof(name) - 1 - std::strlen(name));
        actor->setEngineName(name);
        actor->despawn();
    }
    // Runs without an actor too, so the base state is brought up to date in either case.
    pgmGAcSpawn::deleteActor();
}

void pgmGAcSpawnGameActor::reloadActor()
{
    gcoSynchronousLoadingProxy proxy;
    collectResources(proxy);
    // An actor the spawn did not make is kept and only its items are registered again.
    if (m_actorCreated)
    {
        if (m_spawned)
            hideActor();
        deleteActor();
    }
    m_resources.getLoadState();
    // The item lets go of the old actor's entries before registerStreamingResources fills it for
    // the new one.
    m_resources.releaseAll();
    registerStreamingResources();
    m_resources.requestLoad();
    // Comes last, so that showing or hiding meets the new actor and not the deleted one.
    evaluateConditions();
    if (Zendel::zdiAnimationService* animation =
            Zendel::zdiHostService(&Zendel::zdiZendelInterface::getAnimationService))
        animation->refreshObject(getEngineObject());
}

void pgmGAcSpawnGameActor::setActorName(const char* name)
{
    const char* wanted = name ? name : "";
    // Walked through the spawns' class, whose instance lists hold every spawn.
    for (gcoGameActorClassIterator it(getWorld(), &pgmGAcSpawn::s_classDefinition); it.get(); it.next())
    {
        auto* spawn = gcoInstanceAs<pgmGAcSpawnGameActor>(it.get());
        // The pointer test also covers two nulls. A null name counts as empty, so an empty name is
        // refused as long as any such spawn in the world has none.
        if (spawn && (spawn->m_actorName.c_str() == name || std::strcmp(textOf(spawn->m_actorName), wanted) == 0))
            return;
    }
    // A spawn outside any world (not yet placed) still checks itself.
    if (std::strcmp(textOf(m_actorName), wanted) == 0)
        return;
    CommonCore::zdString copy(wanted);
    // When the text could not be copied, the old name and the old actor stay.
    if (CommonCore::isLostCopy(copy, CommonCore::zdString(wanted)))
        return;
    m_actorName = std::move(copy);
    // The new name has to be stored before this, so that it is in place when the actor is made
    // again.
    reloadActor();
}

// --- the property table "SpawnGameActor"
namespace
{
pgmGAcSpawnGameActor* gAcSpawnGameActorSpawnOf(gcoGameObject** object)
{
    return gcoInstanceAs<pgmGAcSpawnGameActor>(object);
}

// For a property that is an action: it reads as false, and writing it does the work.
bool gAcSpawnGameActorGetOff(bool* out, gcoGameObject** object, int32_t)
{
    if (!out || !gAcSpawnGameActorSpawnOf(object))
        return false;
    *out = false;
    return true;
}

// The value is required but not looked at, so writing false reloads the actor as well.
bool setUpdate(gcoGameObject** object, const bool* value, int32_t)
{
    pgmGAcSpawnGameActor* spawn = gAcSpawnGameActorSpawnOf(object);
    if (!spawn || !value)
        return false;
    spawn->reloadActor();
    return true;
}

// Hands out the spawn's own buffer, not a copy; it must not be kept across a change of the name.
bool gAcSpawnGameActorGetName(const char** out, gcoGameObject** object, int32_t)
{
    const pgmGAcSpawnGameActor* spawn = gAcSpawnGameActorSpawnOf(object);
    if (!spawn || !out)
        return false;
    *out = spawn->getActorName().c_str();
    return true;
}

// True means that a spawn was reached, not that the name was taken: setActorName can refuse it
// silently.
bool gAcSpawnGameActorSetName(gcoGameObject** object, const char* const* value, int32_t)
{
    pgmGAcSpawnGameActor* spawn = gAcSpawnGameActorSpawnOf(object);
    if (!spawn || !value)
        return false;
    spawn->setActorName(*value);
    return true;
}

bool getActor(gcoGameObject** out, gcoGameObject** object, int32_t)
{
    const pgmGAcSpawnGameActor* spawn = gAcSpawnGameActorSpawnOf(object);
    if (!spawn || !out)
        return false;
    *out = spawn->getActor();
    return true;
}

bool getRegistered(bool* out, gcoGameObject** object, int32_t)
{
    const pgmGAcSpawnGameActor* spawn = gAcSpawnGameActorSpawnOf(object);
    if (!spawn || !out)
        return false;
    *out = spawn->isRegisteredByTriggers();
    return true;
}

bool setRegistered(gcoGameObject** object, const bool* value, int32_t)
{
    pgmGAcSpawnGameActor* spawn = gAcSpawnGameActorSpawnOf(object);
    if (!spawn || !value)
        return false;
    spawn->setRegisteredByTriggers(*value);
    return true;
}

// The actor has no setter and is therefore read only.
gcoPropertyDescriptor s_gAcSpawnGameActorDescriptors[] = {
    gcoDescribeProperty("ACTOR\\UpdateSpawn", gcoPropertyType::BOOL, &gAcSpawnGameActorGetOff, &setUpdate),
    gcoDescribeProperty("ACTOR\\ActorName", gcoPropertyType::TEXT, &gAcSpawnGameActorGetName,
                        &gAcSpawnGameActorSetName),
    gcoDescribeProperty("ACTOR\\Actor", gcoPropertyType::OBJECT, &getActor, gcoPropertySetter<gcoGameObject*>(nullptr)),
    gcoDescribeProperty("ACTOR\\RegisteredByTriggers", gcoPropertyType::BOOL, &getRegistered, &setRegistered),
};
// A new descriptor needs an entry here and a higher count in the table below.
gcoPropertyDescriptor* const s_gAcSpawnGameActorProperties[] = {
    &s_gAcSpawnGameActorDescriptors[0], &s_gAcSpawnGameActorDescriptors[1], &s_gAcSpawnGameActorDescriptors[2],
    &s_gAcSpawnGameActorDescriptors[3]};
gcoPropertyTable s_gAcSpawnGameActorPropertyTable("SpawnGameActor", &pgmGAcSpawnGameActor::s_classDefinition,
                                                  s_gAcSpawnGameActorProperties, 4);
} // namespace
} // namespace ZendelGame
