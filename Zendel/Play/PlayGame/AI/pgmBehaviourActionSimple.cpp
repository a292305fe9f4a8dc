/*
 * Ends a behaviour's action and, while the behaviour's conditions hold, steps the behaviour again
 * within the same call.
 */
#include "Play/PlayGame/AI/pgmBehaviourActionSimple.h"

#include "Game/GameCore/gcoFrameData.h"
#include "Play/PlayGame/AI/pgmBehaviour.h"

namespace ZendelGame
{
void pgmBehaviourActionSimple::stop()
{
    pgmActionSimple::stop();
    if (m_behaviour && m_behaviour->checkConditions())
    {
        const gcoFrameData noTime;
        m_behaviour->update(&noTime);
    }
}
} // namespace ZendelGame
