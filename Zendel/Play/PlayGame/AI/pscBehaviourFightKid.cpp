/*
 * Holds a fighter back for a while after activation, then lets the player's fight order steer whom
 * he attacks and how readily he parries. Each update reads the order and the player's target
 * afresh before the shared boss step runs, because compareTargets and choosePurpose work from
 * those stored values. pickTarget counts the wait down and refuses to choose until it is over;
 * after that the fight's own choice is used.
 */
#include "Play/PlayGame/AI/pscBehaviourFightKid.h"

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
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayLibrary/General/pliLibEBoolean.h"

#include <cmath>

namespace ZendelGame
{
gcoGameObjectDefinition pscBehaviourFightKid::s_classDefinition;

const char* pscBehaviourFightKid::getRegisteredName() { return "pscBehaviourFightKid"; }

gcoGameObject* pscBehaviourFightKid::create()
{
    return CommonCore::create<pscBehaviourFightKid>("PlayGame\\pscBehaviourFightKid", __LINE__);
}

[[maybe_unused]] static const bool s_pscBehaviourFightKidRegistered =
    pscBehaviourFightKid::s_classDefinition.initWithFactory(
        &pgmBehaviourFight::s_classDefinition, sizeof(pscBehaviourFightKid), &pscBehaviourFightKid::getRegisteredName,
        &pscBehaviourFightKid::create);

pscBehaviourFightKid::pscBehaviourFightKid() : pscBehaviourFightBoss({Gate::InFight, Delays::Kept, true, false, true})
{
    // Set once here for the life of the object; the other methods in this source leave it alone.
    m_candidateMode = kCandidateModeEngaged;
}

void pscBehaviourFightKid::setDefinition(const pliBehaviour* definition)
{
    pscBehaviourFightBoss::setDefinition(definition);
    // Set after the base call, so that a value the base may take from the definition cannot
    // override it.
    m_keepStance = pliLibEBoolean_TRUE;
}

void pscBehaviourFightKid::onActivate()
{
    pscBehaviourFightBoss::onActivate();
    // The one place where the wait is refilled. Everything else can shorten it, so once it has run
    // out he stays free to act until the next activation.
    m_actDelay = kActDelay;
}

void pscBehaviourFightKid::update(const gcoFrameData* frame)
{
    gcoGameActor* me = getOwnerActor();
    Zendel::zdiWorld* world = me ? me->getWorld() : nullptr;
    const pgmGAcGameState* gameState = world ? pgmGAcGameState::findInWorld(world) : nullptr;
    // Without a world or a game state the order falls back to 0, the default ordering.
    m_activeFightOrder = gameState ? gameState->getActiveFightOrder() : 0;
    gcoGameActor* controlled = pgmGetControlledCharacter(world);
    // A locked target wins over the automatic one, which is asked for when nothing is locked.
    // Reading it anew each frame keeps a pointer from an earlier frame out of the comparisons.
    m_priorityTarget = pgmGetCharacterTarget(controlled, pgmTargetKind_LOCKED_TARGET);
    if (!m_priorityTarget)
        m_priorityTarget = pgmGetCharacterTarget(controlled, pgmTargetKind_AUTO_TARGET);
    pscBehaviourFightBoss::update(frame);
}

bool pscBehaviourFightKid::pickTarget(float frameTime, gcoGameActor*& target)
{
    gcoGameActor* me = getOwnerActor();
    gcoGameActor* controlled = pgmGetControlledCharacter(me ? me->getWorld() : nullptr);
    // Lowers the wait to the limit and never raises it, so the order of the tests below does not
    // matter and repeating them each frame does no harm. From 2.5, being struck gives 1.5 and an
    // engaged opponent near by then gives 0.1.
    auto cap = [this](float limit) { m_actDelay = m_actDelay < limit ? m_actDelay : limit; };
    if (isStruckByAnyone(me))
        cap(1.5f);
    if (hasEngagedNear(me))
        cap(0.1f);
    if (controlled && isStruckByAnyone(controlled))
        cap(5.0f);
    if (controlled && hasEngagedNear(controlled))
        cap(1.5f);
    // Time passes here only in frames where the boss step asks for a target. A wait of 0.1 with
    // frames of 0.04 goes to 0.06, 0.02 and then below zero, so the third frame is the first to
    // choose.
    if (m_actDelay > 0.0f)
        m_actDelay -= frameTime;
    if (m_actDelay > 0.0f)
        return false;
    target = chooseTarget();
    return true;
}

int32_t pscBehaviourFightKid::choosePurpose(gcoGameActor* me, gcoGameActor* target)
{
    // The attribute must be exactly 1; he then parries whatever his target or stance.
    if (attribute(me, pliLibECharacterAttribute_BEHAVIOUR_DEFENSIVE) == 1.0f)
        return pliLibESkillPurpose_PARRY;
    // A guard value up to 0.2 still counts as open here. Order 3 skips the draw, but the target
    // must still be striking him and he must be in the offensive stance; under other orders a draw
    // below 0.35 is needed as well.
    if (attribute(target, pliLibECharacterAttribute_PARRY) <= 0.2f && hasAsMeleeTarget(target, me) && isOffensive(me) &&
        (m_activeFightOrder == 3 || draw() < 0.35f))
        return pliLibESkillPurpose_PARRY;
    return pliLibESkillPurpose_ATTACK_DAMAGE;
}

bool pscBehaviourFightKid::compareTargets(const pgmTargetCandidate& a, const pgmTargetCandidate& b)
{
    // Orders 0 and 3 and unknown values all end in the base comparison; what sets order 3 apart is
    // the parry rule in choosePurpose.
    switch (m_activeFightOrder)
    {
    case 0:
        return compareDefault(a, b);
    case 1:
        return compareByAttribute(a, b);
    case 2:
        return comparePriorityFirst(a, b);
    case 3:
        return compareDefaultAgain(a, b);
    default:
        return pscBehaviourFightBoss::compareTargets(a, b);
    }
}

bool pscBehaviourFightKid::compareDefault(const pgmTargetCandidate& a, const pgmTargetCandidate& b)
{
    return pscBehaviourFightBoss::compareTargets(a, b);
}

bool pscBehaviourFightKid::compareByAttribute(const pgmTargetCandidate& a, const pgmTargetCandidate& b)
{
    const float dangerA = attribute(a.character, pliLibECharacterAttribute_DANGEROUSNESS);
    const float dangerB = attribute(b.character, pliLibECharacterAttribute_DANGEROUSNESS);
    // Values this close count as equal and leave the decision to the base: 0.500 against 0.505 is
    // a tie, while 0.50 against 0.52 puts the second candidate first.
    if (std::fabs(dangerA - dangerB) > kDangerTolerance)
        return dangerA > dangerB;
    return pscBehaviourFightBoss::compareTargets(a, b);
}

bool pscBehaviourFightKid::comparePriorityFirst(const pgmTargetCandidate& a, const pgmTargetCandidate& b)
{
    const bool aFirst = m_priorityTarget && a.character == m_priorityTarget;
    const bool bFirst = m_priorityTarget && b.character == m_priorityTarget;
    // Differs only when exactly one candidate is the player's target. With no such target both
    // flags are false, and the base decides.
    if (aFirst != bFirst)
        return aFirst;
    return pscBehaviourFightBoss::compareTargets(a, b);
}

bool pscBehaviourFightKid::compareDefaultAgain(const pgmTargetCandidate& a, const pgmTargetCandidate& b)
{
    return pscBehaviourFightBoss::compareTargets(a, b);
}
} // namespace ZendelGame
