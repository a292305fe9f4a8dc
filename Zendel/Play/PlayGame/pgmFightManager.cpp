/*
 * Keeps two lists, the actors engaged in the running fight and the records of the characters that
 * can fight, and answers questions of life, faction and hostility. Engaging or disengaging an
 * actor changes the engaged list and also the engaged word of its record, when it has one. A
 * record made later takes its word from the engaged list, so either order of calls gives the same
 * result. The fight state and the mask of engaged sides are held apart from both lists.
 */
#include "Play/PlayGame/pgmFightManager.h"

#include "Play/PlayGame/pgmCharacterState.h"
#include "Play/PlayGame/pgmCharacterUtils.h"
#include "Play/PlayGame/pgmGAcCharacter.h"

#include <algorithm>

namespace ZendelGame
{
bool pgmFightManager::s_debugEvents = false;
bool pgmFightManager::s_debugStates = false;

namespace
{
// The lines that this class's factory and destroyInstance hook report to
// the host allocator.
constexpr uint32_t kFactoryLine = 13;
constexpr uint32_t kDestroyInstanceLine = 13;
} // namespace

GCO_DEFINE_SINGLETON(pgmFightManager, gcoManager, "FightManager", "PlayGame\\pgmFightManager", kFactoryLine,
                     "PlayGame\\pgmFightManager", kDestroyInstanceLine)

bool pgmFightManager::isActorAlive(const gcoGameActor* actor)
{
    // An actor without a character state counts as alive.
    const pgmCharacterState* state = pgmGetCharacterState(actor);
    return !state || !state->isDead();
}

void pgmFightManager::addLife(const gcoGameActor* actor, float amount)
{
    pgmCharacterState* state = pgmGetCharacterState(actor);
    // The zero test matters: without it, adding 0 to a life of 0 would raise it to 1. With life 30
    // of 100, an amount of -50 gives -20, raised to 1, and +90 gives 120, cut to 100. The maximum
    // is applied last, so it wins over the floor of 1.
    if (state && amount != 0.0f)
        state->setLife(std::min(std::max(state->getLife() + amount, 1.0f), state->getLifeMax()));
}

// Energy changes are frozen by either cheat.
static bool energyFrozen(const pgmCharacterState& state)
{
    // Gains are blocked as well as costs.
    return state.getCheatNoEnergyCost() || state.getCheatFreezeRage();
}

void pgmFightManager::addConcentration(const gcoGameActor* actor, float amount)
{
    pgmCharacterState* state = pgmGetCharacterState(actor);
    // The sum is not clamped here, unlike in addLife: 10 with an amount of -25 hands -15 to the
    // setter.
    if (state && !energyFrozen(*state))
        state->setConcentration(state->getConcentration() + amount);
}

void pgmFightManager::addRage(const gcoGameActor* actor, float amount)
{
    pgmCharacterState* state = pgmGetCharacterState(actor);
    if (state && !energyFrozen(*state))
        state->setRage(state->getRage() + amount);
}

bool pgmFightManager::isActorInFight(const gcoGameActor* actor) const
{
    if (!actor)
        return false;
    for (int32_t i = 0; i < m_engagedFighters.getCount(); ++i)
    {
        if (m_engagedFighters[i] == actor)
            return true;
    }
    return false;
}

bool pgmFightManager::engageFighter(const gcoGameActor* actor)
{
    // One test covers two cases: null answers false, and an actor already engaged answers true
    // without a second entry.
    if (!actor || isActorInFight(actor))
        return actor != nullptr;
    // The list grows before the record is marked, so a refused push leaves both as they were.
    if (!m_engagedFighters.pushBack(actor))
        return false;
    if (pgmFightingCharacter* fighting = getFightingCharacter(actor))
        fighting->setEngaged(1);
    return true;
}

void pgmFightManager::disengageFighter(const gcoGameActor* actor)
{
    // The record is cleared even when the actor is not found in the engaged list.
    if (pgmFightingCharacter* fighting = getFightingCharacter(actor))
        fighting->setEngaged(0);
    for (int32_t i = 0; i < m_engagedFighters.getCount(); ++i)
    {
        if (m_engagedFighters[i] == actor)
        {
            // engageFighter never adds an actor twice, so one removal is enough, and returning at
            // once avoids walking on with shifted indices.
            m_engagedFighters.removeAt(i);
            return;
        }
    }
}

void pgmFightManager::disengageAll()
{
    m_engagedFighters.clear();
    for (int32_t i = 0; i < m_fightingCharacters.getCount(); ++i)
        m_fightingCharacters[i].setEngaged(0);
}

pgmFightingCharacter* pgmFightManager::addFightingCharacter(const gcoGameActor* actor)
{
    if (!actor)
        return nullptr;
    if (pgmFightingCharacter* known = getFightingCharacter(actor))
        return known;
    pgmFightingCharacter record(actor);
    // The actor may have been engaged before it had a record, so the word is read from the engaged
    // list.
    record.setEngaged(isActorInFight(actor) ? 1 : 0);
    if (!m_fightingCharacters.pushBack(record))
        return nullptr;
    // The answer points at the list's own copy, since the local record ends with this call.
    return &m_fightingCharacters[m_fightingCharacters.getCount() - 1];
}

void pgmFightManager::removeFightingCharacter(const gcoGameActor* actor)
{
    for (int32_t i = 0; i < m_fightingCharacters.getCount(); ++i)
    {
        if (m_fightingCharacters[i].getActor() == actor)
        {
            // The engaged list is left alone, so an actor still engaged gets an engaged record if
            // it is added again.
            m_fightingCharacters.removeAt(i);
            return;
        }
    }
}

pgmFightingCharacter* pgmFightManager::getFightingCharacter(const gcoGameActor* actor)
{
    if (!actor)
        return nullptr;
    for (int32_t i = 0; i < m_fightingCharacters.getCount(); ++i)
        if (m_fightingCharacters[i].getActor() == actor)
            return &m_fightingCharacters[i];
    return nullptr;
}

bool pgmFightManager::isSameFaction(const gcoGameActor* actor, const gcoGameActor* other)
{
    pgmFightManager* fights = getInstance();
    if (!fights || !fights->getFightingCharacter(actor) || !fights->getFightingCharacter(other))
        return false;
    // The casts only fit fromActor's parameter; nothing but the faction is read.
    const pgmGAcCharacter* first = pgmGAcCharacter::fromActor(const_cast<gcoGameActor*>(actor));
    const pgmGAcCharacter* second = pgmGAcCharacter::fromActor(const_cast<gcoGameActor*>(other));
    return first && second && first->getFightFaction() == second->getFightFaction();
}

void pgmFightManager::updateFightState(Zendel::zdiWorld*, const gcoFrameData*) {}

void pgmFightManager::updateBehaviourControllers(Zendel::zdiWorld*, const gcoFrameData*) {}

void pgmFightManager::updateFighters(Zendel::zdiWorld*, const gcoFrameData*) {}

void pgmFightManager::setFightState(int32_t state)
{
    // Any change of state clears the sides, while setting the same state again keeps them. Sides
    // for a new state must therefore be set after this call.
    if (state != m_fightState)
        m_engagedSides = 0;
    m_fightState = state;
}

bool pgmFightManager::areSidesFighting(uint32_t sides, int32_t mode) const
{
    // With sides 3 and engaged sides 1, mode 0 answers false because bit 2 is missing, and any
    // other mode answers true. A sides value of 0 gives true in mode 0 and false otherwise.
    if (mode == 0)
        return (sides & m_engagedSides) == sides;
    return (sides & m_engagedSides) != 0;
}

bool pgmFightManager::isHostile(const gcoGameActor* actor, const gcoGameActor* other)
{
    const pgmGAcCharacter* first = pgmGAcCharacter::fromActor(const_cast<gcoGameActor*>(actor));
    const pgmGAcCharacter* second = pgmGAcCharacter::fromActor(const_cast<gcoGameActor*>(other));
    // Negative factions are ruled out before the comparison; otherwise -1 and 0 would differ and
    // count as hostile.
    if (!first || !second || first->getFightFaction() < 0 || second->getFightFaction() < 0)
        return false;
    return first->getFightFaction() != second->getFightFaction();
}
} // namespace ZendelGame
