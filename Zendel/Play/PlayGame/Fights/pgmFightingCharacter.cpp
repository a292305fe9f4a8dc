#include "Play/PlayGame/Fights/pgmFightingCharacter.h"

#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayGame/Fights/pgmFightInstance.h"
#include "Play/PlayGame/Fights/pgmFightManager.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/Skills/pgmGCoSkillController.h"
#include "Play/PlayGame/Fights/pgmTargetCandidate.h"
#include "Play/PlayLibrary/Characters/pliECharacterStateType.h"

#include <algorithm>

namespace ZendelGame
{
namespace
{
// The end reason of a skill whose character leaves the fight.
constexpr int32_t kDisengagedReason = 3;
} // namespace

pgmFightingCharacter* pgmGetFightingCharacter(const gcoGameActor* actor)
{
    pgmFightManager* fights = pgmFightManager::getInstance();
    return fights ? fights->getFightingCharacter(actor) : nullptr;
}

pgmFightingCharacter::pgmFightingCharacter(pgmFightInstance* instance, gcoGameActor* actor, int32_t side)
    : m_actor(actor), m_side(side), m_instance(instance)
{
}

pgmFightingCharacter::~pgmFightingCharacter() { releasePushable(); }

pgmCharacterState* pgmFightingCharacter::getCharacterState() const { return pgmGetCharacterState(m_actor); }

bool pgmFightingCharacter::acceptsSide(const pgmFightingCharacter& other, int32_t mode) const
{
    const bool same = isSameSide(other);
    return (!same && (mode & 1)) || (same && (mode & 2));
}

void pgmFightingCharacter::engageTarget()
{
    if (m_engagement != pgmFightEngagement_NONE)
        return;
    m_engagement = pgmFightEngagement_ENGAGING;
    if (const pgmGAcCharacter* character = pgmGAcCharacter::fromActor(m_actor))
        character->postFightEvents();
}

void pgmFightingCharacter::engagePair(pgmFightingCharacter& a, pgmFightingCharacter& b)
{
    for (pgmFightingCharacter* fighter : {&b, &a})
    {
        if (fighter->m_engagement == pgmFightEngagement_FIGHTING)
            continue;
        fighter->m_engagement = pgmFightEngagement_FIGHTING;
        fighter->holdPushable();
    }
}

void pgmFightingCharacter::disengage()
{
    m_engagement = pgmFightEngagement_NONE;
    m_stayInFight = false;
    if (pgmGAcCharacter* character = pgmGAcCharacter::fromActor(m_actor))
    {
        character->setTargetByType(pgmTargetKind_LAST_ORDERED, nullptr);
        character->setTargetByType(pgmTargetKind_GUI_SELECTION, nullptr);
    }
    if (pgmGCoSkillController* skills = pgmGCoSkillController::getFromActor(m_actor))
        skills->cancelCurrentSkill(kDisengagedReason);
    releasePushable();
}

void pgmFightingCharacter::reset(bool disengageNow)
{
    m_disengageTimer = kDisengageDelay;
    m_engagement = pgmFightEngagement_NONE;
    m_stayInFight = false;
    if (disengageNow)
        disengage();
}

void pgmFightingCharacter::holdPushable()
{
    pgmCharacterState* state = getCharacterState();
    if (!state)
        return;
    releasePushable();
    m_pushableHandle = state->pushStateValue(pliECharacterStateType_ALLOW_IS_PUSHED, 0);
    m_pushableHeld = true;
}

void pgmFightingCharacter::releasePushable()
{
    if (!m_pushableHeld)
        return;
    if (pgmCharacterState* state = getCharacterState())
        state->removeStateValue(pliECharacterStateType_ALLOW_IS_PUSHED, m_pushableHandle);
    m_pushableHeld = false;
}

void pgmFightingCharacter::refreshAggroTable()
{
    if (!m_instance)
        return;
    for (int32_t i = 0; i < m_instance->getCount(); ++i)
    {
        pgmFightingCharacter* other = m_instance->getAt(i);
        if (other == this || !other->m_actor || other->m_actor == m_actor)
            continue;
        bool listed = false;
        for (const AggroEntry& entry : m_aggroTable)
            listed = listed || entry.opponent == other;
        if (!listed)
            m_aggroTable.pushBack(AggroEntry{other, 0.0f, 0.0f});
    }
}

void pgmFightingCharacter::addAggro(pgmFightingCharacter* opponent, float amount)
{
    if (!opponent)
        return;
    refreshAggroTable();
    const float half = 0.5f * amount;
    int32_t others = 0;
    for (const AggroEntry& entry : m_aggroTable)
        if (entry.opponent != opponent && entry.opponent->isSameSide(*opponent))
            ++others;
    bool found = false;
    for (AggroEntry& entry : m_aggroTable)
    {
        if (entry.opponent == opponent)
        {
            entry.aggro = std::clamp(entry.aggro + half, -kAggroLimit, kAggroLimit);
            found = true;
        }
        else if (entry.opponent->isSameSide(*opponent))
            entry.aggro = std::clamp(entry.aggro - half / static_cast<float>(others), -kAggroLimit, kAggroLimit);
    }
    if (!found)
        m_aggroTable.pushBack(AggroEntry{opponent, half, 0.0f});
}

float pgmFightingCharacter::getAggroFor(const pgmFightingCharacter* opponent) const
{
    for (const AggroEntry& entry : m_aggroTable)
        if (entry.opponent == opponent)
            return entry.aggro;
    return 0.0f;
}

void pgmFightingCharacter::updateDistanceFactors(CommonCore::zdVector<pgmTargetCandidate>& candidates)
{
    constexpr float kNear = 200.0f, kFar = 1000.0f;
    for (pgmTargetCandidate& candidate : candidates)
        candidate.distance = std::clamp(pgmGetCharacterEdgeDistance(m_actor, candidate.character), kNear, kFar);
    for (AggroEntry& entry : m_aggroTable)
    {
        entry.distanceFactor = 0.0f;
        for (const pgmTargetCandidate& candidate : candidates)
            if (candidate.character == entry.opponent->getActor())
                entry.distanceFactor = (candidate.distance - kNear) / (kFar - kNear);
    }
}

void pgmFightingCharacter::forgetOpponent(const pgmFightingCharacter* opponent)
{
    for (int32_t i = m_aggroTable.getCount() - 1; i >= 0; --i)
        if (m_aggroTable[i].opponent == opponent)
            m_aggroTable.removeAt(i);
}
} // namespace ZendelGame
