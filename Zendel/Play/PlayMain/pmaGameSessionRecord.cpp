/*
 * Copies and empties the session record; the one step that can fail, the pending list's copy, runs
 * before any other field is written.
 */
#include "Play/PlayMain/pmaGameSessionRecord.h"

namespace ZendelGame
{
bool pmaGameSessionRecord::copyFrom(const pmaGameSessionRecord& other)
{
    // Copying a record onto itself succeeds at once, so the list is not assigned from itself.
    if (this == &other)
        return true;
    if (!pendingReleases.assign(other.pendingReleases))
        return false;
    world = other.world;
    guiWorld = other.guiWorld;
    hudCharacter = other.hudCharacter;
    guiCamera = other.guiCamera;
    guiLights[0] = other.guiLights[0];
    guiLights[1] = other.guiLights[1];
    sessionContext = other.sessionContext;
    levelContext = other.levelContext;
    return true;
}

void pmaGameSessionRecord::clear()
{
    world = 0;
    guiWorld = 0;
    hudCharacter = nullptr;
    guiCamera = 0;
    guiLights[0] = guiLights[1] = 0;
    sessionContext = 0;
    levelContext = 0;
    pendingReleases = CommonCore::zdVector<pmaPendingRelease>();
}
} // namespace ZendelGame
