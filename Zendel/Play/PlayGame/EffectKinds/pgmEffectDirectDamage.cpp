/*
 * Runs one hit from start to finish without a roll. The context's attack result is copied, the
 * attacker is settled, computeDamage writes the amount into the copy, and the fight manager
 * applies it. For traps the victim's life is then read again to see whether this hit killed. The
 * order matters: the pending-death test belongs before the damage and the life test after it.
 */
#include "Play/PlayGame/EffectKinds/pgmEffectDirectDamage.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayGame/Effects/pgmEffectInstanceContext.h"
#include "Play/PlayGame/Fights/pgmFightManager.h"
#include "Play/PlayGame/Fights/pgmFightingCharacter.h"
#include "Play/PlayGame/Actions/pgmGCoCharacterActionController.h"
#include "Play/PlayLibrary/Characters/pliECharacterStateType.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectDirectDamage.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmEffectDirectDamage::s_classDefinition;

const char* pgmEffectDirectDamage::getRegisteredName() { return "EffectDirectDamage"; }

gcoGameObject* pgmEffectDirectDamage::create()
{
    return CommonCore::create<pgmEffectDirectDamage>("PlayGame\\pgmEffectDirectDamage.cpp", __LINE__);
}

[[maybe_unused]] static const bool s_effectDirectDamageRegistered =
    pgmEffectDirectDamage::s_classDefinition.initWithFactory(
        &pgmEffect::s_classDefinition, sizeof(pgmEffectDirectDamage), &pgmEffectDirectDamage::getRegisteredName,
        &pgmEffectDirectDamage::create);

void pgmEffectDirectDamage::onStart()
{
    pgmEffect::onStart();
    const auto* definition = static_cast<const pliEffectDirectDamage*>(m_definition);
    // A copy, so computeDamage changes this effect's result and not the one in the context.
    // Without a definition the copied amount is applied as it is.
    if (m_context)
        m_result = m_context->getAttackResult();
    gcoGameActor* attacker = m_context ? m_context->getOwner() : nullptr;
    gcoGameActor* target = m_context ? m_context->getSubject() : nullptr;
    const bool trap = definition && definition->isATrap;
    // When the named actor is not found, the launcher stays the attacker.
    if (trap && attacker && !attacker->getAssociatedObject().isEmpty())
        if (gcoGameActor* placer = pgmFindGameActor(attacker->getWorld(), attacker->getAssociatedObject().c_str()))
            attacker = placer;
    pgmFightManager* fights = pgmFightManager::getInstance();
    // A death already on its way keeps the direction it was given.
    const pgmFightingCharacter* fighter = fights ? fights->getFightingCharacter(target) : nullptr;
    // Read before applyDamage, since afterwards a pending death could be the work of this very
    // hit. A target without a fighter counts as not dying.
    const bool wasDying = fighter && fighter->isDeathPending();
    // Needs no manager instance, so getAttackResult has the computed amount even when there is no
    // manager to apply it.
    if (definition)
        pgmFightManager::computeDamage(attacker, target, definition, m_result);
    if (fights)
    {
        pgmDamage damage;
        damage.amount = m_result.damage;
        damage.attacker = attacker;
        damage.target = target;
        fights->applyDamage(damage);
    }
    pgmCharacterState* state = pgmGetCharacterState(target);
    // Life is read after the damage. A trap that takes the victim from 30 to 0 marks the death;
    // one that hits a victim whose death was already pending finds wasDying true and leaves the
    // marks alone.
    if (trap && state && state->getLife() <= 0.0f && !wasDying)
    {
        if (!pgmIsBehind(attacker, target))
            state->setStateValue(pliECharacterStateType_IS_DEATH_BEHIND, 1);
        state->setStateValue(pliECharacterStateType_IS_DEATH_VIOLENT, 1);
    }
    requestStop(kStopOwnDuration);
}
} // namespace ZendelGame
