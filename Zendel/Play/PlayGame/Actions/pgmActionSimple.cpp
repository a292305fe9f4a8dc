/*
 * Cancelling drops the definition and resets offset and priority; requested stays untouched.
 */
#include "Play/PlayGame/Actions/pgmActionSimple.h"

namespace ZendelGame
{
void pgmActionSimple::cancel()
{
    pgmAction::cancel();
    startOffset = 0.0f;
    actionData = nullptr;
    priority = pgmActionPriority_NORMAL;
}
} // namespace ZendelGame
