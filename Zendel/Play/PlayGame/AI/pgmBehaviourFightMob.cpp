/*
 * Switches the character's urgent move on while the behaviour runs and off when it stops, on top
 * of what the fight base does. The constructor prepares the skill behaviour and the states, before
 * an owner is set.
 */
#include "Play/PlayGame/AI/pgmBehaviourFightMob.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Play/PlayGame/Actions/pgmGCoCharacterActionController.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmBehaviourFightMob::s_classDefinition;

const char* pgmBehaviourFightMob::getRegisteredName() { return "pgmBehaviourFightMob"; }

gcoGameObject* pgmBehaviourFightMob::create()
{
    return CommonCore::create<pgmBehaviourFightMob>("PlayGame\\pgmBehaviourFightMob", __LINE__);
}

[[maybe_unused]] static const bool s_pgmBehaviourFightMobRegistered =
    pgmBehaviourFightMob::s_classDefinition.initWithFactory(
        &pgmBehaviourFight::s_classDefinition, sizeof(pgmBehaviourFightMob), &pgmBehaviourFightMob::getRegisteredName,
        &pgmBehaviourFightMob::create);

pgmBehaviourFightMob::pgmBehaviourFightMob()
{
    createSkillBehaviour(kSkillBehaviourKind);
    // Keys start at 1, so the loop includes kStateCount itself.
    for (int32_t key = 1; key <= kStateCount; ++key)
        m_states.addState(key);
}

void pgmBehaviourFightMob::setUrgentMove(bool on)
{
    if (pgmGCoCharacterActionController* actions = pgmGetCharacterActionController(getOwnerActor()))
        actions->getDisplacementAction().setUrgentMove(on);
}

void pgmBehaviourFightMob::onActivate()
{
    pgmBehaviourFight::onActivate();
    setUrgentMove(true);
}

void pgmBehaviourFightMob::onDeactivate()
{
    // Mirrors onActivate in reverse: the urgent move is cleared before the base may request its
    // stance.
    setUrgentMove(false);
    pgmBehaviourFight::onDeactivate();
}
} // namespace ZendelGame
