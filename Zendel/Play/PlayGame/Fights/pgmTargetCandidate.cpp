/*
 * Puts a candidate record in the rejected, unmeasured state that evaluation starts from.
 */
#include "Play/PlayGame/Fights/pgmTargetCandidate.h"

#include <cfloat>

namespace ZendelGame
{
void pgmTargetCandidate::init()
{
    character = nullptr;
    verdict = pgmTargetVerdict_REJECTED;
    angle = FLT_MAX;
    distance = FLT_MAX;
}
} // namespace ZendelGame
