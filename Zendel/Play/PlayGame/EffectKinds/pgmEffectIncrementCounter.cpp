/*
 * Adds an amount to named quest counters when an effect starts and takes it back when the effect
 * stops. onStart and onStop form a pair joined by m_applied: the first adds and sets it, the
 * second acts only while it is set. Both look the quest controller up afresh through findQuests,
 * so no pointer to it is held between start and stop.
 */
#include "Play/PlayGame/EffectKinds/pgmEffectIncrementCounter.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Play/PlayGame/Effects/pgmEffectInstanceContext.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Quests/pgmGCoQuestController.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectIncrementCounter.h"

#include <cstdint>
#include <cstdio>

namespace ZendelGame
{
gcoGameObjectDefinition pgmEffectIncrementCounter::s_classDefinition;

const char* pgmEffectIncrementCounter::getRegisteredName() { return "EffectIncrementCounter"; }

gcoGameObject* pgmEffectIncrementCounter::create()
{
    return CommonCore::create<pgmEffectIncrementCounter>("PlayGame\\pgmEffectIncrementCounter.cpp", __LINE__);
}

[[maybe_unused]] static const bool s_effectIncrementCounterRegistered =
    pgmEffectIncrementCounter::s_classDefinition.initWithFactory(
        &pgmEffect::s_classDefinition, sizeof(pgmEffectIncrementCounter), &pgmEffectIncrementCounter::getRegisteredName,
        &pgmEffectIncrementCounter::create);

bool pgmEffectIncrementCounter::bindDefinition(const pliEffect* definition)
{
    const bool bound = pgmEffect::bindDefinition(definition);
    // Added with an or after the base has run, whatever it returned, so flags already set are
    // kept.
    m_flags |= kFlagEndUnstartedSilently | kFlagStartBeforeStop;
    return bound;
}

pgmGCoQuestController* pgmEffectIncrementCounter::findQuests() const
{
    gcoGameActor* subject = m_context ? m_context->getSubject() : nullptr;
    pgmGAcGameState* gameState = subject ? pgmGAcGameState::findInWorld(subject->getWorld()) : nullptr;
    return gameState ? gameState->getQuestController() : nullptr;
}

void pgmEffectIncrementCounter::onStart()
{
    pgmEffect::onStart();
    const auto* definition = static_cast<const pliEffectIncrementCounter*>(m_definition);
    pgmGCoQuestController* quests = findQuests();
    // m_applied keeps a repeated start from adding twice. When the controller is missing it stays
    // false, so the stop takes nothing back.
    if (m_applied || !definition || !quests)
        return;
    quests->addToCounter(definition->id_counter.get(), definition->value);
    m_applied = true;
}

void pgmEffectIncrementCounter::onStop()
{
    pgmEffect::onStop();
    const auto* definition = static_cast<const pliEffectIncrementCounter*>(m_definition);
    // A persistent effect leaves here with m_applied still set, so a later start of the same
    // instance would not add again.
    if (!m_applied || !definition || definition->persistent)
        return;
    // The value taken back; the lowest int32 has no opposite, and the
    // counter, held to [0, INT32_MAX], comes down to 0 from either.
    const int32_t value = definition->value;
    // A value of 5 goes back as -5, one of -3 as 3.
    if (pgmGCoQuestController* quests = findQuests())
        quests->addToCounter(definition->id_counter.get(), value == INT32_MIN ? INT32_MAX : -value);
    // Cleared even when no controller was found, so a second stop does not subtract later.
    m_applied = false;
}

void pgmEffectIncrementCounter::getDebugText(CommonCore::zdString& out) const
{
    const auto* definition = static_cast<const pliEffectIncrementCounter*>(m_definition);
    const char* name = definition && definition->id_counter.get() ? definition->id_counter.get() : "";
    char text[256];
    std::snprintf(text, sizeof(text), "COUNTER : \"%s\" %+d (persistent %d)", name,
                  definition ? int32_t(definition->value) : 0, definition && definition->persistent ? 1 : 0);
    out = text;
}
} // namespace ZendelGame
