/*
 * Runs the shared boss step and then adds a one-time action to the skill that is playing. The
 * target is the fight's own choice, and the purpose is a push or plain damage, depending on the
 * target's guard and a draw.
 */
#include "Play/PlayGame/AI/pscBehaviourFightMole.h"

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
gcoGameObjectDefinition pscBehaviourFightMole::s_classDefinition;

const char* pscBehaviourFightMole::getRegisteredName() { return "pscBehaviourFightMole"; }

gcoGameObject* pscBehaviourFightMole::create()
{
    return CommonCore::create<pscBehaviourFightMole>("PlayGame\\pscBehaviourFightMole", __LINE__);
}

[[maybe_unused]] static const bool s_pscBehaviourFightMoleRegistered =
    pscBehaviourFightMole::s_classDefinition.initWithFactory(
        &pgmBehaviourFight::s_classDefinition, sizeof(pscBehaviourFightMole), &pscBehaviourFightMole::getRegisteredName,
        &pscBehaviourFightMole::create);

pscBehaviourFightMole::pscBehaviourFightMole()
    : pscBehaviourFightBoss({Gate::Equipped, Delays::Kept, true, true, false})
{
}

void pscBehaviourFightMole::update(const gcoFrameData* frame)
{
    // The boss step goes first, so the skill looked up next is the one current after this frame's
    // decisions.
    pscBehaviourFightBoss::update(frame);
    gcoGameActor* me = getOwnerActor();
    const pgmSkill* skill = pgmGetCurrentSkill(me);
    pgmGCoCharacterActionController* actions = pgmGetCharacterActionController(me);
    // The act delay has to be below zero; at exactly 0 the action still waits. The comparison with
    // the remembered skill lets later frames of the same skill leave here.
    if (!skill || !actions || skill == m_randomActionSkill || !pgmIsPlayingSkill(me) || skill->getActDelay() >= 0.0f)
        return;
    // Remembered before the action starts, and whether the action really plays is not checked, so
    // there is one attempt for this skill.
    m_randomActionSkill = skill;
    actions->playActionById(kRandomActionId, false, 0.0f, pgmActionPriority_NORMAL, pgmActionBlendMode_FROM_INFO);
}

bool pscBehaviourFightMole::pickTarget(float, gcoGameActor*& target)
{
    // Returning true every time means this boss never holds back a frame by itself.
    target = chooseTarget();
    return true;
}

int32_t pscBehaviourFightMole::choosePurpose(gcoGameActor*, gcoGameActor* target)
{
    // The stance plays no part in this choice. An open target skips the draw and gets plain
    // damage; against a guard, a draw of 0.4 pushes and 0.6 does not.
    if (attribute(target, pliLibECharacterAttribute_PARRY) > 0.0f && draw() < 0.5f)
        return pliLibESkillPurpose_ATTACK_PUSH;
    return pliLibESkillPurpose_ATTACK_DAMAGE;
}
} // namespace ZendelGame
