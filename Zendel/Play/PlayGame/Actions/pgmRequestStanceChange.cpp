/*
 * Looks up the actor's change action for a stance and starts it in the secondary slot, so the
 * stance is requested through the action system and not set here.
 */
#include "Play/PlayGame/Actions/pgmRequestStanceChange.h"

#include "Play/PlayGame/Actions/pgmActionEnums.h"
#include "Play/PlayGame/Actions/pgmGCoCharacterActionController.h"

namespace ZendelGame
{
bool pgmRequestStanceChange(gcoGameActor* actor, int32_t stance)
{
    pgmGCoCharacterActionController* actions = pgmGetCharacterActionController(actor);
    const pliActionInfo* change = actions ? actions->findStanceChangeAction(stance) : nullptr;
    if (!change)
        return false;
    const pgmActionSimple* playing = actions->getSecondaryAction();
    // Asking again while it plays there must not restart it.
    if (!playing || playing->getActionData() != change)
        actions->playSecondaryAction(change, pgmActionPriority_VERY_HIGH, 0.0f, true, pgmActionBlendMode_FROM_INFO);
    return true;
}
} // namespace ZendelGame
