/*
 * Chooses the boss's attacks from a phase number and a countdown. The update step runs the
 * countdown down by frame time, and choosePhaseAttack tests it, so a phase changes with the first
 * attack chosen after the time is up, not at the moment it runs out. choosePurpose only gathers
 * the edge distance and the target's PARRY, which leaves the choice itself free of actors.
 */
#include "Play/PlayGame/AI/pscBehaviourFightTecSean.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Play/PlayGame/Actions/pgmGCoCharacterActionController.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/Fights/pgmFightInstance.h"
#include "Play/PlayGame/Fights/pgmFightUtils.h"
#include "Play/PlayGame/Fights/pgmFightingCharacter.h"
#include "Play/PlayGame/Skills/pgmSkill.h"
#include "Play/PlayLibrary/Characters/pliLibECharacterAttribute.h"
#include "Play/PlayLibrary/Skills/pliLibESkillPurpose.h"

namespace ZendelGame
{
gcoGameObjectDefinition pscBehaviourFightTecSean::s_classDefinition;

const char* pscBehaviourFightTecSean::getRegisteredName() { return "pscBehaviourFightTecSean"; }

gcoGameObject* pscBehaviourFightTecSean::create()
{
    return CommonCore::create<pscBehaviourFightTecSean>("PlayGame\\pscBehaviourFightTecSean", __LINE__);
}

[[maybe_unused]] static const bool s_pscBehaviourFightTecSeanRegistered =
    pscBehaviourFightTecSean::s_classDefinition.initWithFactory(
        &pgmBehaviourFight::s_classDefinition, sizeof(pscBehaviourFightTecSean),
        &pscBehaviourFightTecSean::getRegisteredName, &pscBehaviourFightTecSean::create);

pscBehaviourFightTecSean::pscBehaviourFightTecSean()
    : pscBehaviourFightBoss({Gate::Equipped, Delays::Cleared, true, true, false})
{
}

void pscBehaviourFightTecSean::update(const gcoFrameData* frame)
{
    // A null frame counts as no time passed. The timer may sink below zero while no attack is
    // chosen; the <= 0 test still opens the next phase then.
    m_phaseTimer -= frame ? frame->durations[0] : 0.0f;
    pscBehaviourFightBoss::update(frame);
}

bool pscBehaviourFightTecSean::pickTarget(float, gcoGameActor*& target)
{
    target = chooseTarget();
    return true;
}

int32_t pscBehaviourFightTecSean::choosePurpose(gcoGameActor* me, gcoGameActor* target)
{
    return choosePhaseAttack(pgmGetCharacterEdgeDistance(me, target),
                             attribute(target, pliLibECharacterAttribute_PARRY));
}

int32_t pscBehaviourFightTecSean::choosePhaseAttack(float edgeDistance, float targetParry)
{
    if (m_phaseTimer <= 0.0f || m_attackPhase == 0)
    {
        // Until the flip below, m_attackPhase holds the phase being left. A first draw of 0.7
        // gives 1, so the fight opens with the charge and goes on in phase 2.
        if (m_attackPhase == 0)
            m_attackPhase = draw() > 0.5f ? 1 : 2;
        m_phaseTimer = kPhaseSeconds;
        if (m_attackPhase == 1)
        {
            m_attackPhase = 2;
            return pliLibESkillPurpose_MOB_TEC_CHARGE;
        }
        m_attackPhase = 1;
        return pliLibESkillPurpose_MOB_TEC_SHIELD;
    }
    if (m_attackPhase == 2)
    {
        // Each test that needs chance makes a draw of its own. At distance 500 against PARRY 1,
        // draws of 0.7 and then 0.3 fail the shock and pass the arc.
        if (targetParry > 0.0f && draw() < 0.5f)
            return pliLibESkillPurpose_MOB_TEC_SHOCK_FAST;
        if (edgeDistance >= kFar && draw() < 0.5f)
            return pliLibESkillPurpose_MOB_TEC_ARC_FAST;
        return pliLibESkillPurpose_ATTACK_DAMAGE;
    }
    if (edgeDistance < kFar)
        return draw() <= 0.65f ? pliLibESkillPurpose_MOB_TEC_SHOCK_LONG : pliLibESkillPurpose_MOB_TEC_TRAP;
    return draw() <= 0.35f ? pliLibESkillPurpose_MOB_TEC_ARC_LONG : pliLibESkillPurpose_MOB_TEC_ARC_FAST;
}
} // namespace ZendelGame
