/*
 * Brings the dead controlled character back after a delay counted in frame time; neither override
 * calls the base class.
 */
#include "Play/PlayScript/pscLevel01_prisonercamp.h"

#include "Game/GameCore/gcoFrameData.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"

namespace ZendelGame
{
PSC_DEFINE_LEVEL_SCRIPT(pscLevel01_prisonercamp, "Script_level01_prisonercamp", "PlayScript\\pscLevel01_prisonercamp.h")

void pscLevel01_prisonercamp::activate(Zendel::zdiWorld*) {}

void pscLevel01_prisonercamp::update(Zendel::zdiWorld* world, const gcoFrameData* frameData)
{
    pgmGAcCharacter* character = findControlledCharacter(world);
    pgmCharacterState* state = character ? character->getCharacterState() : nullptr;
    if (!state || !state->isDead())
    {
        m_deathSeen = false;
        return;
    }
    if (!m_deathSeen)
    {
        m_deathSeen = true;
        m_reviveTimer = kReviveDelay;
    }
    // Counting begins in the frame that first sees the death: with 0.5 s frames the timer reaches
    // 0.0 on the sixth update and revival comes on the seventh, at -0.5.
    m_reviveTimer -= frameData ? frameData->durations[0] : 0.0f;
    if (m_reviveTimer < 0.0f)
        character->revive(1.0f);
}
} // namespace ZendelGame
