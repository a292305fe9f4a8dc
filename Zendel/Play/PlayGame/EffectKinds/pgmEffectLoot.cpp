/*
 * Hands out loot a single time per start and then asks for its own stop. onStart calls giveLoot,
 * which picks the source of the loot and reports whether it got as far as handing out. Only on
 * success, and with an event name set, is a game event posted to the host.
 */
#include "Play/PlayGame/EffectKinds/pgmEffectLoot.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/Effects/pgmEffectInstanceContext.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Items/pgmGCoLoot.h"
#include "Play/PlayGame/Items/pgmGiveLoot.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectLoot.h"
#include "Play/PlayLibrary/Items/pliLootSettings.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmEffectLoot::s_classDefinition;

const char* pgmEffectLoot::getRegisteredName() { return "EffectLoot"; }

gcoGameObject* pgmEffectLoot::create()
{
    return CommonCore::create<pgmEffectLoot>("PlayGame\\pgmEffectLoot.cpp", __LINE__);
}

[[maybe_unused]] static const bool s_effectLootRegistered = pgmEffectLoot::s_classDefinition.initWithFactory(
    &pgmEffect::s_classDefinition, sizeof(pgmEffectLoot), &pgmEffectLoot::getRegisteredName, &pgmEffectLoot::create);

bool pgmEffectLoot::bindDefinition(const pliEffect* definition)
{
    const bool bound = pgmEffect::bindDefinition(definition);
    m_flags |= kFlagStopSelf;
    return bound;
}

// Goes from the context's owner to its world and from there to the party. The sources are tried in
// a fixed order, and the first that applies decides.
bool pgmEffectLoot::giveLoot()
{
    const auto* definition = static_cast<const pliEffectLoot*>(m_definition);
    gcoGameActor* owner = m_context ? m_context->getOwner() : nullptr;
    Zendel::zdiWorld* world = owner ? owner->getWorld() : nullptr;
    pgmGAcGameState* party = pgmGAcGameState::findInWorld(world);
    if (!definition || !party)
        return false;
    const char* lootId = definition->lootId.get();
    const bool hasLootId = lootId && lootId[0];
    // This path comes before the component lookup, so an owner without a loot component, or with
    // one already at kGiven, does not block it.
    if (definition->forceNoComponent)
    {
        pgmGiveLoot(world, party, lootId, nullptr, nullptr, false);
        return true;
    }
    pgmGCoLoot* loot = pgmGCoLoot::fromActor(owner);
    if (!loot || loot->getLootState() == pgmGCoLoot::kGiven)
        return false;
    if (hasLootId)
    {
        // A component that names its own loot keeps to it.
        if (loot->hasLootId())
            return false;
        loot->giveLoot(party, lootId);
    }
    else if (loot->hasLootId())
        loot->giveOwnLoot(party);
    else if (const pgmGAcCharacter* character = pgmGAcCharacter::fromActor(owner))
    {
        // Last choice, when neither the effect nor the component names a loot. The result is true
        // even if the character has no loot settings, so onStart still posts its event.
        const pliCharacter* element = character->getCharacterElement();
        const pliLootSettings* settings = element ? element->lootSettings.get() : nullptr;
        if (settings && !settings->loots.isEmpty())
            loot->giveLoots(party, settings);
    }
    return true;
}

void pgmEffectLoot::onStart()
{
    pgmEffect::onStart();
    const auto* definition = static_cast<const pliEffectLoot*>(m_definition);
    const char* lootEvent = definition ? definition->lootEvent.get() : nullptr;
    // giveLoot stands first in the condition, so the loot is given even when no event name is set.
    if (giveLoot() && lootEvent && lootEvent[0])
        if (Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface())
        {
            gcoGameEvent event;
            event.kind = gcoGameEventKind::GAMEPLAY;
            event.code = gcoGameplayEventCode::GENERIC;
            // The event carries the address of the name, not a copy, so the definition must
            // outlive whoever reads it.
            event.param0 = reinterpret_cast<intptr_t>(lootEvent);
            host->postEvent(&event);
        }
    // Reached whether or not loot was given, so a failed attempt is not repeated on later frames.
    requestStop(kStopOwnDuration);
}
} // namespace ZendelGame
