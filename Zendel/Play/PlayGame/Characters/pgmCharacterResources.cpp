/*
 * Passes the loaded and unloaded notices of the streaming item on to the owning character's
 * physics body; without an owner both do nothing.
 */
#include "Play/PlayGame/Characters/pgmCharacterResources.h"

#include "Play/PlayGame/Characters/pgmGAcCharacter.h"

namespace ZendelGame
{
pgmCharacterResources::pgmCharacterResources(pgmGAcCharacter* owner) : gcoGameActorStreamingItem(owner), m_owner(owner)
{
}

void pgmCharacterResources::onLoaded()
{
    if (m_owner)
        m_owner->enablePhysicsBody();
}

void pgmCharacterResources::onUnloaded()
{
    if (m_owner)
        m_owner->disablePhysicsBody();
}
} // namespace ZendelGame
