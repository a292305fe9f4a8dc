/*
 * Picks a victim and a skill for an AI fighter in two stages, then launches the skill.
 * chooseAndLaunch has collectCandidates fill m_targets in order of preference and walks that list
 * with chooseSkill until one target yields a skill. chooseSkill gathers the usable skills in
 * m_candidates and draws one by weight. The two vectors are members so that their storage is
 * reused, not to carry a decision from one call to the next.
 */
#include "Play/PlayGame/AI/pgmSkillBehaviour.h"

#include "Game/GameCore/gcoGameActor.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayGame/Fights/pgmFightInstance.h"
#include "Play/PlayGame/Fights/pgmFightManager.h"
#include "Play/PlayGame/Fights/pgmFightUtils.h"
#include "Play/PlayGame/Fights/pgmFightingCharacter.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/Actions/pgmGCoActionController.h"
#include "Play/PlayGame/Skills/pgmGCoSkillController.h"
#include "Play/PlayGame/Fights/pgmMostAgressiveComparer.h"
#include "Play/PlayGame/Fights/pgmNearestComparer.h"
#include "Play/PlayGame/Utils/pgmRandomFloat.h"
#include "Play/PlayGame/Skills/pgmSkill.h"
#include "Play/PlayGame/Skills/pgmSkillInfo.h"
#include "Play/PlayGame/Skills/pgmSkillInfoIteratorByStance.h"
#include "Play/PlayGame/Skills/pgmSkillManager.h"
#include "Play/PlayLibrary/Conditions/pliConditionContext.h"
#include "Play/PlayLibrary/Actions/pliLibEActionStance.h"
#include "Play/PlayLibrary/Skills/pliSkill.h"
#include "Play/PlayLibrary/Skills/pliSkillCharacter.h"

namespace ZendelGame
{
namespace
{
// The current target keeps its place unless the first candidate draws at
// least this many times the aggression the owner bears it.
constexpr float kKeepTargetRatio = 1.15f;
// A skill in range weighs this many times its rangeOkWeight.
constexpr float kInRangeFactor = 10.0f;
constexpr int32_t kLaunchFlagsAI = 4;

// Zero means either no aggression or a missing fighter on one side, so a caller has to test the
// result before dividing by it.
float aggroBetween(const gcoGameActor* owner, const gcoGameActor* other)
{
    const pgmFightingCharacter* mine = pgmGetFightingCharacter(owner);
    const pgmFightingCharacter* theirs = pgmGetFightingCharacter(other);
    return mine && theirs ? mine->getAggroFor(theirs) : 0.0f;
}

bool skillBehaviourHasCharacterElement(const gcoGameActor* actor)
{
    const pgmGAcCharacter* character = pgmGAcCharacter::fromActor(const_cast<gcoGameActor*>(actor));
    return character && character->getCharacterElement();
}
} // namespace

pgmSkillBehaviour::pgmSkillBehaviour()
{
    // Made with its fight behaviour, as the level loads: the targets and
    // skills a choice weighs from the fight's first frames have their room
    // (a refusal leaves it to that choice).
    m_targets.reserveForPush();
    m_candidates.reserveForPush();
}

gcoGameObject* pgmSkillBehaviour::destroy(uint32_t flags)
{
    // The vectors go first because the base call may end the object, and no member is touched
    // after it.
    m_targets.setCapacity(0);
    m_candidates.setCapacity(0);
    return gcoGameObject::destroy(flags);
}

gcoGameActor* pgmSkillBehaviour::getOwnerActor() const { return gcoInstanceAs<gcoGameActor>(m_owner); }

void pgmSkillBehaviour::emptyHook() {}

void pgmSkillBehaviour::collectCandidates(pgmFightInstance*, CommonCore::zdVector<pgmFightingCharacter*>& out)
{
    gcoGameActor* owner = getOwnerActor();
    const pgmFightManager* fights = pgmFightManager::getInstance();
    const pgmFightingCharacter* fighter =
        pgmGAcCharacter::fromActor(owner) && fights ? fights->getFightingCharacter(owner) : nullptr;
    // This method does not empty the list itself; chooseAndLaunch clears it beforehand. A single
    // aggression entry is enough to order the whole list by aggression instead of distance.
    pgmCollectTargetableEnemies(fighter, out);
    if (fighter && fighter->hasAggroEntries())
        out.sort(pgmMostAgressiveComparer(owner));
    else
        out.sort(pgmNearestComparer(owner));
}

bool pgmSkillBehaviour::chooseAndLaunch(const gcoFrameData*, const pliSkill** definitionOut, gcoGameActor** targetOut)
{
    gcoGameActor* owner = getOwnerActor();
    pgmFightManager* fights = pgmFightManager::getInstance();
    if (!owner || !fights)
        return false;
    pgmFightInstance* instance = &fights->getInstanceData();
    pgmGCoSkillController* skills = pgmGCoSkillController::getFromActor(owner);
    pgmGAcCharacter* character = pgmGAcCharacter::fromActor(owner);

    m_targets.clear();
    collectCandidates(instance, m_targets);

    // The target in hand is dropped only for one that draws clearly more
    // aggression; one the owner bears no aggression is not held at all.
    gcoGameActor* current = character ? character->getTargetByType(pgmTargetKind_CURRENT_SKILL) : nullptr;
    // An empty list stays empty: the current target alone never brings a choice about. Nothing
    // needs moving when it already stands first.
    if (current && !m_targets.isEmpty() && (!m_targets[0] || m_targets[0]->getActor() != current))
    {
        const float held = aggroBetween(owner, current);
        const float first = aggroBetween(owner, m_targets[0] ? m_targets[0]->getActor() : nullptr);
        // With 10 held, a first candidate at 11 gives 1.1 and the current target goes to the
        // front; at 12 the ratio is 1.2 and the sorted order stands. With nothing held, the ratio
        // is set to the limit itself, which fails the test below and avoids a division by zero.
        const float ratio = held != 0.0f ? first / held : kKeepTargetRatio;
        if (ratio < kKeepTargetRatio)
            if (pgmFightingCharacter* currentFighter = fights->getFightingCharacter(current))
                m_targets.insertAt(0, currentFighter);
    }

    pgmSkill* skill = nullptr;
    gcoGameActor* target = nullptr;
    for (pgmFightingCharacter* entry : m_targets)
    {
        target = entry ? entry->getActor() : nullptr;
        if (!target)
            continue;
        // A target that yields no skill is passed over for the next one, so the launch may go to a
        // fighter further down the list.
        skill = chooseSkill(instance, character, target);
        if (skill)
            break;
    }
    m_targets.clear();
    if (!skill)
        return false;
    // Read now, because the skill may be gone once launchSkill has had it.
    const pliSkill* definition = skill->getDefinition();
    // The chooseSkill below gives nothing without a skill controller, but it is virtual; a skill
    // made by an override goes back to the manager here.
    if (!skills)
    {
        if (pgmSkillManager* manager = pgmSkillManager::getInstance())
            manager->releaseSkill(skill);
        return false;
    }
    // A refused launch has already freed the skill.
    if (!skills->launchSkill(skill, kLaunchFlagsAI))
        return false;
    if (definitionOut)
        *definitionOut = definition;
    if (targetOut)
        *targetOut = target;
    return true;
}

// Works in two passes: the first keeps each usable skill with its distance outside its range and
// notes the widest such gap, the second turns gaps into weights and draws. The skill returned
// belongs to the caller, which must launch or release it.
pgmSkill* pgmSkillBehaviour::chooseSkill(pgmFightInstance*, pgmGAcCharacter* owner, gcoGameActor* target)
{
    if (!pgmGAcCharacter::fromActor(target))
        return nullptr;
    pgmGCoSkillController* skills = owner ? pgmGCoSkillController::getFromActor(owner) : nullptr;
    pgmSkillManager* manager = pgmSkillManager::getInstance();
    if (!skills || !manager)
        return nullptr;

    // Starting at 1 keeps the later division away from zero and softens small gaps: if the widest
    // is 0.5, its factor is 2 - 0.5 / 1 = 1.5.
    float maxGap = 1.0f;
    m_candidates.clear();
    const bool characters = skillBehaviourHasCharacterElement(owner) && skillBehaviourHasCharacterElement(target);
    // The stance of the skill controller: its action controller's.
    pgmGCoActionController* actions = skills->getActionController();
    const int32_t stance = actions ? actions->getStance() : int32_t(pliLibEActionStance_NORMAL);
    for (pgmSkillInfoIteratorByStance it(skills->getSkillInfos(), stance); it.isValid(); it.next())
    {
        const pgmSkillInfo& info = it.current();
        if (!info.entry || !info.entry->usedByAI || !characters)
            continue;
        // A separate variable is handed to the check, so the distance and the context below keep
        // using the target asked for.
        gcoGameActor* aim = target;
        if (!pgmFightInstance::isValidSkillTarget(info.skill, owner, aim, 0, nullptr))
            continue;
        // The bounds are taken as they come: a skill without range condition
        // (both -1) counts as out of range by dist + 1.
        const float dist = pgmGetCharacterEdgeDistance(owner, target);
        const float minimum = pliSkill::getMinRange(info.skill);
        const float maximum = pliSkill::getMaxRange(info.skill);
        // For a range of 2 to 5, a distance of 7 gives a gap of 2, a distance of 1 gives a gap of
        // 1, and 3 gives 0.
        float gap = 0.0f;
        if (maximum < dist)
            gap = dist - maximum;
        else if (dist < minimum)
            gap = minimum - dist;
        // A dropped skill still widens the gap scale of the others.
        if (gap > maxGap)
            maxGap = gap;
        const float okWeight = info.entry->rangeOkWeight;
        const float notOkWeight = info.entry->rangeNotOkWeight;
        // Out of range, a skill needs a positive weight to stay; in range it stays even with a
        // weight of zero.
        if (gap != 0.0f && !(notOkWeight > 0.0f))
            continue;
        // When the list cannot grow, the draw goes on with the skills already gathered.
        if (!m_candidates.pushBack(pgmAISkillCandidate{info.skill, gap, okWeight, notOkWeight}))
            break;
    }
    if (m_candidates.isEmpty())
        return nullptr;

    auto weightOf = [maxGap](const pgmAISkillCandidate& candidate)
    {
        // maxGap is at least as large as each gap, so the factor runs from 1 for the farthest
        // skill towards 2 for one barely out of range. With maxGap 4, a gap of 1 gives 1.75 times
        // the weight.
        if (candidate.gap > 0.0f)
            return (2.0f - candidate.gap / maxGap) * candidate.rangeNotOkWeight;
        return candidate.rangeOkWeight * kInRangeFactor;
    };
    float total = 0.0f;
    for (const pgmAISkillCandidate& candidate : m_candidates)
        total = total + weightOf(candidate);
    float draw = pgmRandomFloat(0.0f, total);
    // Stands as the answer if rounding leaves the draw slightly above zero after the last
    // candidate.
    const pliSkill* chosen = m_candidates[0].definition;
    for (const pgmAISkillCandidate& candidate : m_candidates)
    {
        // Each weight takes its share off the draw, and the candidate that brings it to zero or
        // below wins. With weights 20 and 5, a draw of 12 falls to -8 at the first; a draw of 22
        // leaves 2, then -3, and picks the second.
        draw = draw - weightOf(candidate);
        if (draw <= 0.0f)
        {
            chosen = candidate.definition;
            break;
        }
    }
    const pliConditionContext context(owner->getWorld(), owner, target);
    return manager->createSkill(chosen, context);
}
} // namespace ZendelGame
