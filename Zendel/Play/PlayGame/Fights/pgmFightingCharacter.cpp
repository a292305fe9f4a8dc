/*
 * Keeps one fighter's record in a fight: its engagement, its aggression table, its hold on the
 * pushable state and its death action. Aggression enters through addAggro, which first lists
 * missing opponents and brings their copied sides up to date, then shifts the values. Two counters
 * spare work there: the instance's roster tells whether the table may miss a fighter, and the
 * shared s_sideChanges tells whether the copied sides may be stale. engageTarget and engagePair
 * raise the engagement, the latter also pushing a state value that disengage gives back.
 */
#include "Play/PlayGame/Fights/pgmFightingCharacter.h"

#include "Common/CommonCore/zdAssert.h"
#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameCore/gcoDescriptorPointers.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Play/PlayGame/AI/pgmGCoBehaviourController.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayGame/Fights/pgmFightInstance.h"
#include "Play/PlayGame/Fights/pgmFightManager.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/Skills/pgmGCoSkillController.h"
#include "Play/PlayGame/Fights/pgmTargetCandidate.h"
#include "Play/PlayGame/Actions/pgmGCoActionController.h"
#include "Interfaces/zdiAnimationService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayLibrary/Characters/pliECharacterStateType.h"

#include <algorithm>

namespace ZendelGame
{
gcoGameObjectDefinition pgmFightingCharacter::s_classDefinition;
// Starts equal to m_aggroSides of a new fighter, whose table is still empty, so there is nothing
// to read until some side changes.
uint64_t pgmFightingCharacter::s_sideChanges = 0;

const char* pgmFightingCharacter::getRegisteredName() { return "pgmFightingCharacter"; }

gcoGameObject* pgmFightingCharacter::create()
{
    // A fighter made here has neither actor nor instance; setOwner and setInstance supply them,
    // and the methods that need one test for null until then.
    return CommonCore::create<pgmFightingCharacter>("PlayGame\\pgmFightingCharacter", __LINE__);
}

// The flag exists only for its initialiser, which registers the class while statics are set up. It
// must stay below s_classDefinition: statics of one source file are initialised in the order they
// are defined.
[[maybe_unused]] static const bool s_fightingCharacterRegistered =
    pgmFightingCharacter::s_classDefinition.initWithFactory(
        &gcoGameObject::s_classDefinition, sizeof(pgmFightingCharacter), &pgmFightingCharacter::getRegisteredName,
        &pgmFightingCharacter::create);

namespace
{
// The end reason of a skill whose character leaves the fight.
constexpr int32_t kDisengagedReason = 3;
// Lines of the aggression table the property table shows.
constexpr int32_t kShownAggroLines = 5;

using Fighter = pgmFightingCharacter;

// The line number is a template argument because a property getter is a plain function pointer and
// cannot carry it; each shown line gets its own instantiation. On false, out is left untouched.
template <int32_t Index> bool getAggroOpponent(const char** out, gcoGameObject** object, int32_t)
{
    Fighter* fighter = gcoInstanceAs<Fighter>(object);
    if (!fighter || !out)
        return false;
    *out = fighter->describeAggroOpponent(Index);
    return true;
}
template <int32_t Index> bool getAggroValue(float* out, gcoGameObject** object, int32_t)
{
    const Fighter* fighter = gcoInstanceAs<Fighter>(object);
    if (!fighter || !out)
        return false;
    *out = fighter->getAggroValueAt(Index);
    return true;
}
template <int32_t Index> bool getAggroWithDistance(float* out, gcoGameObject** object, int32_t)
{
    const Fighter* fighter = gcoInstanceAs<Fighter>(object);
    if (!fighter || !out)
        return false;
    *out = fighter->getAggroWithDistanceAt(Index);
    return true;
}

// Three properties (opponent, value, value with distance) for each of five lines make 15. The list
// of ZD_AGGRO_LINE entries below must grow or shrink together with kShownAggroLines.
constexpr uint32_t kFightingCharacterPropertyCount = 3 * kShownAggroLines;
gcoPropertyDescriptor s_fightingCharacterDescriptors[kFightingCharacterPropertyCount] = {
#define ZD_AGGRO_LINE(n)                                                                                               \
    gcoDescribeProperty("FIGHTINGCHARACTER\\AggroOpponent" #n, gcoPropertyType::TEXT, &getAggroOpponent<n>,            \
                        gcoPropertySetter<const char*>(nullptr)),                                                      \
        gcoDescribeProperty("FIGHTINGCHARACTER\\AggroValue" #n, gcoPropertyType::FLOAT, &getAggroValue<n>,             \
                            gcoPropertySetter<float>(nullptr)),                                                        \
        gcoDescribeProperty("FIGHTINGCHARACTER\\AggroWithDistance" #n, gcoPropertyType::FLOAT,                         \
                            &getAggroWithDistance<n>, gcoPropertySetter<float>(nullptr))
    ZD_AGGRO_LINE(0), ZD_AGGRO_LINE(1), ZD_AGGRO_LINE(2), ZD_AGGRO_LINE(3), ZD_AGGRO_LINE(4),
#undef ZD_AGGRO_LINE
};
// The table takes pointers into this list, which is built from the descriptors above, so the three
// definitions must keep this order.
gcoDescriptorPointers<kFightingCharacterPropertyCount>
    s_fightingCharacterDescriptorList(s_fightingCharacterDescriptors);
gcoPropertyTable s_fightingCharacterPropertyTable("pgmFightingCharacter", &pgmFightingCharacter::s_classDefinition,
                                                  s_fightingCharacterDescriptorList.items,
                                                  kFightingCharacterPropertyCount);
} // namespace

pgmFightingCharacter* pgmGetFightingCharacter(const gcoGameActor* actor)
{
    // The controller's fighter takes precedence; the fight manager is asked only when there is
    // none.
    if (pgmFightingCharacter* owned = pgmGCoBehaviourController::getFightingCharacter(actor))
        return owned;
    // An actor without behaviour controller has the one the fight keeps.
    const pgmFightManager* fights = pgmFightManager::getInstance();
    return fights ? fights->getFightingCharacter(actor) : nullptr;
}

pgmFightingCharacter::pgmFightingCharacter(pgmFightInstance* instance, gcoGameActor* actor, int32_t side)
    : m_actor(actor), m_side(side), m_instance(instance)
{
    // Calls the base version on purpose: m_actor is already set, and the override would also
    // reindex the instance while this fighter is still being built.
    gcoGameObject::setOwner(actor);
}

pgmFightingCharacter::~pgmFightingCharacter()
{
    if (m_instance)
        m_instance->forgetFighter(this);
}

bool pgmFightingCharacter::copyInto(gcoGameObject*) const { return false; }

void pgmFightingCharacter::release(bool destroying)
{
    if (m_instance)
        m_instance->forgetFighter(this);
    // A state that goes with its actor needs nothing back; otherwise the
    // pushed value goes back and the death action leaves the character's
    // action controller, which must never hold an action freed with it.
    if (destroying)
    {
        m_pushableHeld = false;
        m_deathAction.reset(false);
    }
    else
    {
        releasePushable();
        m_deathAction.cancel();
    }
    gcoGameObject::release(destroying);
}

void pgmFightingCharacter::setOwner(gcoGameObject* owner)
{
    gcoGameObject::setOwner(owner);
    m_actor = gcoInstanceAs<gcoGameActor>(owner);
    // The fight finds its fighters by actor.
    if (m_instance)
        m_instance->reindex();
}

void pgmFightingCharacter::pauseDeathAction()
{
    // A second pause must not overwrite the time kept by the first.
    if (m_deathPaused)
        return;
    m_deathPaused = true;
    m_deathPausedAt = -1.0f;
    Zendel::zdiAnimationService* animations = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getAnimationService);
    Zendel::zdiEngineObject* object = m_actor ? m_actor->getEngineObject() : nullptr;
    // Without service, engine object or running animation the time stays at -1, meaning that none
    // was read.
    if (animations && object && m_deathAction.animationHandle != 0)
        m_deathPausedAt = animations->getAnimationTime(object, m_deathAction.animationHandle);
}

void pgmFightingCharacter::resumeDeathAction()
{
    m_deathPaused = false;
    m_deathPausedAt = -1.0f;
}

bool pgmFightingCharacter::isSettled() const
{
    // The timer counts as run out only below zero, so exactly 0 still waits. This test comes first
    // and therefore settles even a paused death.
    if (m_disengageTimer < 0.0f || !m_actor || !m_actor->isEnabled())
        return true;
    const pgmGCoActionController* actions = pgmGetActionController(m_actor);
    // Compares addresses: only this fighter's own death action, as the current one, can keep it
    // unsettled.
    if (!actions || actions->getCurrentAction() != &m_deathAction)
        return true;
    // The death as the current action: settled once it ended, never while
    // a pause holds it.
    const bool playing = m_deathAction.phase == pgmActionPhase_WAITING || m_deathAction.phase == pgmActionPhase_STARTED;
    return !m_deathPaused && !playing;
}

const char* pgmFightingCharacter::describeAggroOpponent(int32_t index)
{
    // The text is rebuilt in a member so that the returned pointer outlives the call; the next
    // call on this fighter replaces it. An invalid index, or an opponent that is no character or
    // has no label, gives an empty text.
    m_debugText = "";
    if (!m_aggroTable.isIndexValid(index))
        return m_debugText.c_str();
    const gcoGameActor* opponent = m_aggroTable[index].opponent->getActor();
    if (pgmGAcCharacter::fromActor(const_cast<gcoGameActor*>(opponent)) && !opponent->getLabel().isEmpty())
        m_debugText = opponent->getLabel().c_str();
    return m_debugText.c_str();
}

float pgmFightingCharacter::getAggroValueAt(int32_t index) const
{
    return m_aggroTable.isIndexValid(index) ? getAggroFor(m_aggroTable[index].opponent) : 0.0f;
}

float pgmFightingCharacter::getAggroWithDistanceAt(int32_t index) const
{
    if (!m_aggroTable.isIndexValid(index))
        return 0.0f;
    float weighed = 0.0f;
    for (const AggroEntry& entry : m_aggroTable)
    {
        if (entry.opponent != m_aggroTable[index].opponent)
            continue;
        // The factor runs from 0 (near) to 1 (far), so nearness runs from 2 down to 1 and never
        // divides by zero. At factor 0.5 nearness is 1.5: aggression 90 becomes 135, -90 becomes
        // -60, and 0 becomes 1.5, so nearness alone still ranks opponents without aggression.
        const float nearness = 2.0f - entry.distanceFactor;
        weighed = entry.aggro > 0.0f ? entry.aggro * nearness : entry.aggro < 0.0f ? entry.aggro / nearness : nearness;
    }
    return weighed;
}

pgmCharacterState* pgmFightingCharacter::getCharacterState() const { return pgmGetCharacterState(m_actor); }

bool pgmFightingCharacter::acceptsSide(const pgmFightingCharacter& other, int32_t mode) const
{
    const bool same = isSameSide(other);
    // Mode 3 accepts every fighter and mode 0 none.
    return (!same && (mode & 1)) || (same && (mode & 2));
}

void pgmFightingCharacter::engageTarget()
{
    // Only the step from NONE posts the fight events, so repeated calls post nothing, and a
    // fighter already FIGHTING is not lowered to ENGAGING.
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
        // A fighter already FIGHTING keeps the value it pushed earlier instead of pushing a new
        // one.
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
    // Without disengageNow the targets, the current skill and the pushable hold stay as they are;
    // only the timer, engagement and stay flag are reset.
    if (disengageNow)
        disengage();
}

void pgmFightingCharacter::holdPushable()
{
    pgmCharacterState* state = getCharacterState();
    if (!state)
        return;
    // Any earlier value must go first: the handle remembers one pushed value, and overwriting it
    // would leave the old one with no way to remove it.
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
    // Cleared even when the character state is gone, so that a later call does not try the old
    // handle again.
    m_pushableHeld = false;
}

void pgmFightingCharacter::refreshAggroTable()
{
    // A matching roster means that every fighter is already listed, which makes this cheap enough
    // to call before each change of aggression.
    if (!m_instance || m_aggroRoster == m_instance->getRoster())
        return;
    // Room for every fighter of the fight at once: the table fills as the
    // blows land, and growing it opponent by opponent would ask the host
    // again and again. Fighters that join a running fight one by one would
    // still have every table grow at each join: a table that must grow
    // takes half as much again. A refusal only leaves each push to ask on
    // its own.
    const int32_t wanted = m_instance->getCount();
    // With 10 fighters and room for 8, room for 15 is requested, so the next few joins need no
    // growth.
    if (wanted > m_aggroTable.getCapacity())
        m_aggroTable.reserve(wanted + wanted / 2);
    // The listed opponents carry this refresh's mark, so that each fighter
    // of the fight is looked up once rather than searched for in the table.
    const uint64_t mark = m_instance->takeMark();
    for (const AggroEntry& entry : m_aggroTable)
        entry.opponent->m_aggroMark = mark;
    bool complete = true;
    for (int32_t i = 0; i < m_instance->getCount(); ++i)
    {
        pgmFightingCharacter* other = m_instance->getAt(i);
        // Skips itself, fighters without an actor, another fighter of the same actor, and those
        // already marked as listed.
        if (other == this || !other->m_actor || other->m_actor == m_actor || other->m_aggroMark == mark)
            continue;
        if (m_aggroTable.pushBack(AggroEntry{other, 0.0f, 0.0f, other->m_side}))
            other->m_aggroMark = mark;
        else
            complete = false;
    }
    // After a refused push the roster is kept at 0, so the next call tries again for the missing
    // opponents.
    m_aggroRoster = complete ? m_instance->getRoster() : 0;
}

void pgmFightingCharacter::readAggroSides()
{
    for (AggroEntry& entry : m_aggroTable)
        entry.side = entry.opponent->m_side;
    // Recorded after the sides are read; refreshAggroSides then skips the reading until another
    // fighter changes side.
    m_aggroSides = s_sideChanges;
}

bool pgmFightingCharacter::aggroSidesHold() const
{
    for (const AggroEntry& entry : m_aggroTable)
        if (entry.side != entry.opponent->m_side)
            return false;
    return true;
}

void pgmFightingCharacter::addAggro(pgmFightingCharacter* opponent, float amount)
{
    if (!opponent)
        return;
    refreshAggroTable();
    // Must follow the refresh of the table and precede the loops, which pick the opponents to
    // charge by the side copied into each entry.
    refreshAggroSides();
    ZD_ASSERT(aggroSidesHold());
    const int32_t side = opponent->m_side;
    const float half = 0.5f * amount;
    int32_t others = 0;
    // Uses the same condition as the spreading branch below, so whenever that branch divides,
    // others is at least 1.
    for (const AggroEntry& entry : m_aggroTable)
        if (entry.opponent != opponent && entry.side == side)
            ++others;
    bool found = false;
    for (AggroEntry& entry : m_aggroTable)
    {
        if (entry.opponent == opponent)
        {
            // With amount 60 and two other opponents on that side, the opponent gains 30 and the
            // others lose 15 each. A negative amount works the other way round. Each entry is
            // clamped on its own, so at the limits the shifts need not cancel out.
            entry.aggro = std::clamp(entry.aggro + half, -kAggroLimit, kAggroLimit);
            found = true;
        }
        else if (entry.side == side)
            entry.aggro = std::clamp(entry.aggro - half / static_cast<float>(others), -kAggroLimit, kAggroLimit);
    }
    // The refresh lists the instance's other fighters, so this serves an opponent it did not add,
    // such as one outside the instance.
    if (!found)
        m_aggroTable.pushBack(AggroEntry{opponent, half, 0.0f, side});
}

float pgmFightingCharacter::getAggroFor(const pgmFightingCharacter* opponent) const
{
    for (const AggroEntry& entry : m_aggroTable)
        if (entry.opponent == opponent)
            return entry.aggro;
    // An unlisted opponent reads the same as one listed at 0.
    return 0.0f;
}

void pgmFightingCharacter::updateDistanceFactors(CommonCore::zdVector<pgmTargetCandidate>& candidates)
{
    constexpr float kNear = 200.0f, kFar = 1000.0f;
    // The clamp keeps the factor below within 0 to 1, which getAggroWithDistanceAt relies on. An
    // edge distance of 400 gives 0.25, while 50 counts as 200 and gives 0.
    for (pgmTargetCandidate& candidate : candidates)
        candidate.distance = std::clamp(pgmGetCharacterEdgeDistance(m_actor, candidate.character), kNear, kFar);
    for (AggroEntry& entry : m_aggroTable)
    {
        // Reset first, so that an opponent no longer among the candidates does not keep an old
        // factor.
        entry.distanceFactor = 0.0f;
        for (const pgmTargetCandidate& candidate : candidates)
            if (candidate.character == entry.opponent->getActor())
                entry.distanceFactor = (candidate.distance - kNear) / (kFar - kNear);
    }
}

void pgmFightingCharacter::forgetOpponent(const pgmFightingCharacter* opponent)
{
    // Walks backwards so that removing an entry does not shift one not yet visited.
    for (int32_t i = m_aggroTable.getCount() - 1; i >= 0; --i)
        if (m_aggroTable[i].opponent == opponent)
        {
            m_aggroTable.removeAt(i);
            // Forces the next refresh to compare the whole list again; an opponent still in the
            // fight then returns with aggression 0.
            m_aggroRoster = 0;
        }
}
} // namespace ZendelGame
