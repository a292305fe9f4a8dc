/*
 * Registers the class under "Door" with the interactive object as its parent, and takes the two
 * move limiter values from a door definition. The base class handles each definition first; the
 * values are then only stored for the getters to hand out.
 */
#include "Play/PlayGame/pgmGAcDoor.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Play/PlayLibrary/pliInteractiveDoor.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmGAcDoor::s_classDefinition;

const char* pgmGAcDoor::getRegisteredName() { return "Door"; }

[[maybe_unused]] static const bool s_registered =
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
        m_forceMoveLimiterBlockMode = false;
        return;
    }
    // This test must come before the static_cast below, because the definition may be of any
    // interactive object kind.
    if (!definition->isKindOf(pliInteractiveDoor::getStaticMetadata()))
        return;
    const auto* door = static_cast<const pliInteractiveDoor*>(definition);
    // Any nonzero value forces the mode: 0 gives false, 1 and -1 give true.
    m_forceMoveLimiterBlockMode = door->forceMoveLimiterBlockMode.m_value != 0;
    m_moveLimiterBlockMode = door->moveLimiterBlockMode.m_value;
}
} // namespace ZendelGame
