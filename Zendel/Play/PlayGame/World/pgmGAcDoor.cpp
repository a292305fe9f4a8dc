/*
 * Lets an interactive object impose a block mode on the move limiter named by its associated
 * object. Setting a definition only stores the two values; they reach the limiter the next time
 * the enabled state is applied. The limiter is looked up by name at each use and no pointer to it
 * is kept. The path node tool uses the same lookup, for one door through the property table or for
 * a whole world through the free function.
 */
#include "Play/PlayGame/World/pgmGAcDoor.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoGameActorClassIterator.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiWorld.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/World/pgmMoveLimiter.h"
#include "Play/PlayLibrary/World/pliInteractiveDoor.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmGAcDoor::s_classDefinition;

const char* pgmGAcDoor::getRegisteredName() { return "Door"; }

[[maybe_unused]] static const bool s_gAcDoorRegistered =
    pgmGAcDoor::s_classDefinition.initWithArgFactory(&pgmGAcInteractiveObject::s_classDefinition, sizeof(pgmGAcDoor),
                                                     &pgmGAcDoor::getRegisteredName, &pgmGAcDoor::createWithArg);

gcoGameObject* pgmGAcDoor::createWithArg(uintptr_t handle)
{
    return createAroundHandle<pgmGAcDoor>(handle, "PlayGame\\pgmGAcDoor.h", __LINE__);
}

bool pgmGAcDoor::serialize(Zendel::zdiArchive& archive)
{
    gcoArchiveVersion version(archive, 1, "Door");
    return pgmGAcInteractiveObject::serialize(archive);
}

void pgmGAcDoor::setDefinition(const pliInteractiveObject* definition)
{
    pgmGAcInteractiveObject::setDefinition(definition);
    if (!definition)
    {
        // Only the flag is cleared: the stored mode keeps its last value, which applyEnabled does
        // not read while the flag is false.
        m_forceMoveLimiterBlockMode = false;
        return;
    }
    if (!definition->isKindOf(pliInteractiveDoor::getStaticMetadata()))
        return;
    const auto* door = static_cast<const pliInteractiveDoor*>(definition);
    m_forceMoveLimiterBlockMode = door->forceMoveLimiterBlockMode.m_value != 0;
    m_moveLimiterBlockMode = door->moveLimiterBlockMode.m_value;
}

void pgmGAcDoor::applyEnabled(bool enabled)
{
    pgmGAcInteractiveObject::applyEnabled(enabled);
    // The mode is sent on disabling as well as on enabling. Without the flag the limiter is left
    // with the mode it has.
    if (!m_forceMoveLimiterBlockMode)
        return;
    if (pgmMoveLimiter* limiter = findMoveLimiter())
        limiter->setBlockMode(m_moveLimiterBlockMode);
}

pgmMoveLimiter* pgmGAcDoor::findMoveLimiter() const
{
    Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
    Zendel::zdiWorld* world = getWorld();
    if (!scene || !world || m_associatedObject.isEmpty())
        return nullptr;
    return gcoInstanceAs<pgmMoveLimiter>(scene->getGameObject(world->getHandle(), m_associatedObject.c_str()));
}

bool pgmGAcDoor::generatePathNode() const
{
    pgmMoveLimiter* limiter = findMoveLimiter();
    return limiter && limiter->createPathNode();
}

int32_t pgmGenerateDoorPathNodes(Zendel::zdiWorld* world)
{
    int32_t made = 0;
    // The static cast relies on the iterator being given the door's class definition. Doors
    // without a limiter are skipped in the count: of three doors with one lacking a limiter, at
    // most 2 are counted.
    for (gcoGameActorClassIterator it(world, &pgmGAcDoor::s_classDefinition); it.get(); it.next())
        if (static_cast<pgmGAcDoor*>(it.get())->generatePathNode())
            ++made;
    return made;
}
} // namespace ZendelGame

// --- the property table "Door": the editor's button that has the door's
// move limiter make its path node.
namespace ZendelGame
{
namespace
{
bool gAcDoorGetOff(bool* out, gcoGameObject** object, int32_t)
{
    // Reading gives false every time, as the property acts as a button and has no state.
    if (!out || !gcoInstanceAs<pgmGAcDoor>(object))
        return false;
    *out = false;
    return true;
}

bool generate(gcoGameObject** object, const bool*, int32_t)
{
    const pgmGAcDoor* door = gcoInstanceAs<pgmGAcDoor>(object);
    if (!door)
        return false;
    // The result is dropped: true here means that the object was a door, even when no node was
    // made.
    door->generatePathNode();
    return true;
}

gcoPropertyDescriptor describeGeneratePathNode()
{
    gcoPropertyDescriptor descriptor("DOOR\\GeneratePathNode", nullptr, gcoPropertyType::BOOL, false);
    descriptor.value.init(&gAcDoorGetOff, &generate, 0, 0, 0, nullptr);
    return descriptor;
}

gcoPropertyDescriptor s_doorDescriptors[] = {describeGeneratePathNode()};
gcoPropertyDescriptor* s_doorDescriptorList[] = {&s_doorDescriptors[0]};
gcoPropertyTable s_doorPropertyTable("Door", &pgmGAcDoor::s_classDefinition, s_doorDescriptorList, 1);
} // namespace
} // namespace ZendelGame
