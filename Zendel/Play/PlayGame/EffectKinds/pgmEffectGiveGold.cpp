/*
 * Pays the definition's gold to a party once, when the effect starts, and ends the effect in the
 * same call. The amount comes from the bound definition and the receiving game state from the
 * world of the context's target actor. A launch whose owner is not a character pays nothing but
 * still ends.
 */
#include "Play/PlayGame/EffectKinds/pgmEffectGiveGold.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Play/PlayGame/Effects/pgmEffectInstanceContext.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/GameState/pgmQuickInfo.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectGiveGold.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmEffectGiveGold::s_classDefinition;

const char* pgmEffectGiveGold::getRegisteredName() { return "EffectGiveGold"; }

gcoGameObject* pgmEffectGiveGold::create()
{
    return CommonCore::create<pgmEffectGiveGold>("PlayGame\\pgmEffectGiveGold.cpp", __LINE__);
}

[[maybe_unused]] static const bool s_effectGiveGoldRegistered = pgmEffectGiveGold::s_classDefinition.initWithFactory(
    &pgmEffect::s_classDefinition, sizeof(pgmEffectGiveGold), &pgmEffectGiveGold::getRegisteredName,
    &pgmEffectGiveGold::create);

bool pgmEffectGiveGold::bindDefinition(const pliEffect* definition)
{
    const bool bound = pgmEffect::bindDefinition(definition);
    // Set whatever the base returned; the caller still gets the base's own verdict.
    m_flags |= kFlagStopSelf;
    return bound;
}

void pgmEffectGiveGold::onStart()
{
    pgmEffect::onStart();
    const auto* definition = static_cast<const pliEffectGiveGold*>(m_definition);
    gcoGameActor* target = m_context ? m_context->getTargetActor() : nullptr;
    pgmGAcGameState* party = target ? pgmGAcGameState::findInWorld(target->getWorld()) : nullptr;
    // A non-null party implies a non-null m_context, because the target was read through it, so
    // the owner can be fetched here without another check.
    if (definition && party && pgmGAcCharacter::fromActor(m_context->getOwner()))
    {
        party->addGold(definition->value);
        party->addQuickInfo(pgmQuickInfo("quickinfo_gold_finishoff", definition->value));
    }
    // Also when nothing was given: STOP_SELF would keep it running forever.
    requestStop(kStopOwnDuration);
}
} // namespace ZendelGame
