/*
 * Runs in three phases moved on by two methods in turn: selectNextAction opens the charge,
 * canStart marks the arrival, and the next selectNextAction gives the stance back. m_phase links
 * the calls, so their order matters. endSkill restores the stance as well, which covers a charge
 * stopped before it arrived.
 */
#include "Play/PlayGame/Skills/pgmSkillCharge.h"

#include "Play/PlayGame/Actions/pgmGCoCharacterActionController.h"
#include "Play/PlayGame/Skills/pgmGCoSkillController.h"
#include "Play/PlayLibrary/Actions/pliLibEActionStance.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmSkillCharge::s_classDefinition;

const char* pgmSkillCharge::getRegisteredName() { return "SkillCharge"; }

[[maybe_unused]] static const bool s_skillChargeRegistered = pgmSkillCharge::s_classDefinition.initAbstract(
    &pgmSkill::s_classDefinition, sizeof(pgmSkillCharge), &pgmSkillCharge::getRegisteredName);

void pgmSkillCharge::endSkill(int32_t reason)
{
    pgmSkill::endSkill(reason);
    if (pgmGCoActionController* actions = pgmGetActionController(getOwnerActor()))
        actions->setStance(pliLibEActionStance_LAST_DESIRED);
}

void pgmSkillCharge::selectNextAction()
{
    gcoGameActor* owner = getOwnerActor();
    if (m_phase == kNotStarted)
    {
        m_phase = kCharging;
        if (pgmGCoCharacterActionController* actions = pgmGetCharacterActionController(owner))
        {
            actions->setStance(pliLibEActionStance_CHARGE);
            actions->cancelDisplacement(nullptr);
        }
        m_minDistance = 0.0f;
        m_maxDistance = kChargeMaxDistance;
        if (pgmGCoSkillController* skills = pgmGCoSkillController::getFromActor(owner))
            skills->setState(pgmSkillControllerState_SKILL_GETTING_READY);
        ++m_stepNumber;
    }
    else if (m_phase == kArrived)
    {
        if (pgmGCoActionController* actions = pgmGetActionController(owner))
            actions->setStance(pliLibEActionStance_LAST_DESIRED);
        // The phase stays at arrived, so each further selection asks for the stance again and
        // counts another step.
        ++m_stepNumber;
    }
}

bool pgmSkillCharge::canStart()
{
    // Asking changes the skill: no distance is tested here, and the call itself ends the charging
    // phase, after which isInterruptible answers true again.
    if (m_phase == kCharging)
        m_phase = kArrived;
    return true;
}
} // namespace ZendelGame
