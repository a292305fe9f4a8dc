/*
 * Chooses whom an actor targets, in two separate ways. For camera cycling, the fight manager's
 * characters are evaluated into records, sorted by verdict and angle, and then either stepped
 * through with the budgets in the caller's cycling state or picked afresh through a list of cones.
 * The search in a direction instead walks the characters of the world, filters them by edge
 * distance, yaw and mode, and returns the best weighted score. Both pass over burrowed characters.
 * No state is kept here between calls: cycling resumes from the current target and state that the
 * caller hands back in.
 */
#include "Play/PlayGame/Fights/pgmTargetSelection.h"

#include "Common/CommonCore/zdAssert.h"
#include "Game/GameCore/gcoCameraHelpers.h"
#include "Game/GameCore/gcoGameActorClassIterator.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayGame/Fights/pgmFightManager.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Actions/pgmGCoActionController.h"
#include "Play/PlayLibrary/Characters/pliECharacterStateType.h"
#include "Play/PlayLibrary/Actions/pliLibEActionStance.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <utility>

namespace ZendelGame
{
// Half angles in radians (45, 30, 22.5 and 180 degrees) with their reach, tried in order, so a
// close target well off the view line comes before a distant one near it. The last cone admits any
// measured angle and distance, which gives a non-empty camera list a pick.
const pgmTargetCone kTargetCones[kTargetConeCount] = {
    {0.7853982f, 200.0f},
    {0.5235988f, 1000.0f},
    {0.3926991f, FLT_MAX},
    {3.1415927f, FLT_MAX},
};

namespace
{
// The ALLOW_TARGETABLE state value that lets a character be chosen; a different value rejects it.
constexpr int32_t kTargetSelectionAllow = 0;
// Both measures are needed: the cones and the score read angle and distance, and ENGAGED_NEAR
// cannot be reached without a distance.
constexpr uint32_t kCameraFlags = pgmTargetFlags_HOSTILE | pgmTargetFlags_DISTANCE | pgmTargetFlags_ANGLE;
// Verdict groups a cycle moves through.
constexpr int32_t kGroupCount = 3;

// Lower is better: 0.1 rad at 900 scores 90 and beats 0.5 rad at 200, which scores 100. A
// candidate exactly on the view line scores 0 however far away it is.
float pickScore(const pgmTargetCandidate& record) { return std::fabs(record.angle) * record.distance; }

} // namespace

// An actor without an action controller counts as not burrowed.
bool pgmIsBurrowed(gcoGameActor* actor)
{
    pgmGCoActionController* actions = pgmGetActionController(actor);
    return actions && actions->getStance() == pliLibEActionStance_BURROW;
}

namespace
{
// value / limit, for a limit of 0 the value itself (0 for a candidate
// that passed the "value <= limit" test).
float ratioOf(float value, float limit) { return limit != 0.0f ? value / limit : value; }
} // namespace

void pgmEvaluateTargetCandidate(const gcoGameActor* actor, const CommonCore::zdVec3& direction, gcoGameActor* character,
                                uint32_t flags, pgmTargetCandidate& out)
{
    // The record stays rejected until the last step, so each early return below leaves a rejected
    // one, though its character is already filled in.
    out.init();
    out.character = character;
    if (!character || !character->isEnabled() || character == actor)
        return;
    const pgmCharacterState* state = pgmGetCharacterState(character);
    if (!state || state->isDead() || pgmIsBurrowed(character) ||
        state->getStateValue(pliECharacterStateType_ALLOW_TARGETABLE) != kTargetSelectionAllow)
        return;
    const bool hostile = (flags & pgmTargetFlags_HOSTILE) && pgmFightManager::isHostile(actor, character);
    const bool same = (flags & pgmTargetFlags_SAME_FACTION) && pgmFightManager::isSameFaction(actor, character);
    if (!hostile && !same)
        return;
    pgmMeasureTargetCandidate(out, actor, direction, flags);

    // A character the fight system has no entry for stays rejected even though it has just been
    // measured.
    const pgmFightingCharacter* fighting = pgmGetFightingCharacter(character);
    if (!fighting)
        return;
    // Engaged at 499 gives ENGAGED_NEAR, engaged at 500 gives VALID. Without the DISTANCE flag the
    // distance is still FLT_MAX, so an engaged character is VALID at best.
    if (fighting->isEngaged() && out.distance < pgmTargetCandidate::kNearDistance)
        out.verdict = pgmTargetVerdict_ENGAGED_NEAR;
    else if (!(flags & pgmTargetFlags_ENGAGED_ONLY) || fighting->isEngaged())
        out.verdict = pgmTargetVerdict_VALID;
}

void pgmMeasureTargetCandidate(pgmTargetCandidate& record, const gcoGameActor* actor, const CommonCore::zdVec3& f,
                               uint32_t flags)
{
    // Fields whose flag is not set keep the value they had, as both do when either character is
    // null.
    if (!(flags & (pgmTargetFlags_DISTANCE | pgmTargetFlags_ANGLE)) || !actor || !record.character)
        return;
    const CommonCore::zdVec3 d = record.character->getPosition() - actor->getPosition();
    // The first argument is the horizontal cross product, the second the full dot product. Looking
    // along +x at something towards -y gives atan2(1, 0), a quarter turn to the right. The
    // direction's length cancels out, so it need not be a unit vector.
    if (flags & pgmTargetFlags_ANGLE)
        record.angle = std::atan2(d.x * f.y - d.y * f.x, d.x * f.x + d.y * f.y + d.z * f.z);
    if (flags & pgmTargetFlags_DISTANCE)
        record.distance = pgmLength2D(d);
}

bool pgmCollectTargetCandidates(const gcoGameActor* actor, const CommonCore::zdVec3& direction, uint32_t flags,
                                pgmTargetCandidateArray& out)
{
    // Without a fight manager there is nobody to collect, which counts as success. Records are
    // appended, so what the array already holds stays in it.
    pgmFightManager* fights = pgmFightManager::getInstance();
    if (!fights)
        return true;
    for (int32_t i = 0; i < fights->getFightingCharacterCount(); ++i)
    {
        pgmTargetCandidate record;
        gcoGameActor* character = const_cast<gcoGameActor*>(fights->getFightingCharacterAt(i)->getActor());
        pgmEvaluateTargetCandidate(actor, direction, character, flags, record);
        // False means the array refused a record; those added before it remain.
        if (record.verdict != pgmTargetVerdict_REJECTED && !out.pushBack(record))
            return false;
    }
    return true;
}

bool pgmCollectCameraTargetCandidates(const gcoGameActor* actor, pgmTargetCandidateArray& out)
{
    // The actor's own x axis is the starting value, in effect unless the camera helper writes
    // another direction.
    CommonCore::zdVec3 direction = actor ? actor->getAxisX() : CommonCore::zdVec3();
    gcoCameraHelpers::getCamDirection(gcoCameraHelpers::getActiveCamera(), direction);
    return pgmCollectTargetCandidates(actor, direction, kCameraFlags, out);
}

bool pgmCompareTargetCandidates(const pgmTargetCandidate& a, const pgmTargetCandidate& b)
{
    if (a.verdict != b.verdict)
        return a.verdict < b.verdict;
    if (a.angle != b.angle)
        return a.angle < b.angle;
    // The address settles equal angles, so two different characters never tie. Cycling rebuilds
    // the list on each call and relies on neighbours coming out in the same order.
    return reinterpret_cast<uintptr_t>(a.character) < reinterpret_cast<uintptr_t>(b.character);
}

bool pgmCompareTargetScore(const pgmTargetCandidate& a, const pgmTargetCandidate& b)
{
    return pickScore(a) < pickScore(b);
}

void pgmSortTargetCandidates(pgmTargetCandidateArray& candidates, pgmTargetOrder order)
{
    // After pass i, slot i holds the record that comes first among those left. A pair that
    // compares equal is swapped too, so ties under pgmCompareTargetScore keep no particular order.
    // The cost grows with the square of the count.
    const int32_t count = candidates.getCount();
    for (int32_t i = 0; i < count; ++i)
        for (int32_t j = i + 1; j < count; ++j)
            if (!order(candidates[i], candidates[j]))
                std::swap(candidates[i], candidates[j]);
}

bool pgmIsInTargetCone(const pgmTargetCandidate& record, const pgmTargetCone& cone)
{
    return std::fabs(record.angle) <= cone.maxAngle && record.distance <= cone.maxDistance;
}

int32_t pgmPickTargetInCones(const pgmTargetCandidateArray& candidates, const pgmTargetCone* cones, int32_t count)
{
    for (int32_t cone = 0; cones && cone < count; ++cone)
    {
        // The score only ranks candidates inside one cone. With kTargetCones, 0.7 rad at 150 is
        // taken by the first cone, before 0.01 rad at 300 is looked at in the second.
        int32_t pick = -1;
        for (int32_t i = 0; i < candidates.getCount(); ++i)
            if (pgmIsInTargetCone(candidates[i], cones[cone]) &&
                (pick < 0 || pickScore(candidates[i]) < pickScore(candidates[pick])))
                pick = i;
        if (pick >= 0)
            return pick;
    }
    return -1;
}

bool pgmSelectNextTarget(const gcoGameActor* actor, int32_t direction, gcoGameActor*& current,
                         pgmTargetCyclingState& state, bool continueCycling)
{
    pgmTargetCandidateArray candidates;
    pgmCollectCameraTargetCandidates(actor, candidates);
    pgmSortTargetCandidates(candidates, &pgmCompareTargetCandidates);
    const int32_t n = candidates.getCount();

    // The groups by verdict: where each starts in the sorted array and how
    // many records it holds.
    int32_t first[kGroupCount] = {-1, -1, -1};
    // Sorting by verdict first makes each group one contiguous run, which first and size rely on.
    // No verdict has the value 2, so that group stays empty and is passed over below.
    int32_t size[kGroupCount] = {0, 0, 0};
    for (int32_t i = 0; i < n; ++i)
    {
        const int32_t g = candidates[i].verdict;
        if (g >= 0 && g < kGroupCount)
        {
            if (first[g] < 0)
                first[g] = i;
            ++size[g];
        }
    }

    const int32_t best = pgmPickTargetInCones(candidates, kTargetCones, kTargetConeCount);
    int32_t c = -1;
    for (int32_t i = 0; current && i < n && c < 0; ++i)
        if (candidates[i].character == current)
            c = i;
    // Stepping goes on only while the current target is still the best pick, unless the caller
    // insists on continuing. Otherwise, or when the current target is no longer in the list,
    // selection restarts from the best pick.
    const bool resumable = continueCycling || (best >= 0 && candidates[best].character == current);

    if (resumable && direction != 0 && state.group != pgmTargetVerdict_REJECTED && c >= 0)
    {
        int32_t group = candidates[c].verdict;
        state.group = group;
        // The current target may have changed group, or its group may have shrunk, since the last
        // call, so the budgets are capped by today's size.
        state.backwardBudget = std::min(state.backwardBudget, 2 * size[group]);
        state.forwardBudget = std::min(state.forwardBudget, 2 * size[group]);
        int32_t step = 0;
        // Angles ascend within a group, so 1 steps to the right and 2 to the left. Each step gives
        // one back to the opposite budget, so turning round undoes the count.
        if (direction == 1)
        {
            --state.forwardBudget;
            ++state.backwardBudget;
            step = 1;
        }
        else if (direction == 2)
        {
            --state.backwardBudget;
            ++state.forwardBudget;
            step = -1;
        }
        // A group of 3 starts with budgets of 4. Three steps forward leave 1 and come back round
        // to the start; the fourth reaches 0 and moves on to another group.
        if (state.backwardBudget < 1 || state.forwardBudget < 1)
        {
            // Out of steps: the record of the next group with records whose
            // angle is nearest to the current one's.
            for (int32_t k = 1; k < kGroupCount; ++k)
            {
                const int32_t other = (group + k) % kGroupCount;
                if (size[other] == 0)
                    continue;
                int32_t nearest = -1;
                float nearestGap = 0.0f;
                for (int32_t i = first[other]; i < first[other] + size[other]; ++i)
                {
                    const float gap = std::fabs(candidates[i].angle - candidates[c].angle);
                    if (i != c && (nearest < 0 || gap < nearestGap))
                    {
                        nearest = i;
                        nearestGap = gap;
                    }
                }
                c = nearest;
                group = other;
                state.group = other;
                step = 0;
                break;
            }
            // If no other group has records, group and step are unchanged, so the walk wraps round
            // in the same group with fresh budgets.
            state.backwardBudget = size[group] + 1;
            state.forwardBudget = size[group] + 1;
        }
        // Adding the size keeps the remainder from going negative. With first 2, size 3 and c 2, a
        // step of -1 gives 2 + (3 - 1 + 0) % 3 = 4, the group's last record.
        if (step != 0)
            c = first[group] + (size[group] + step + c - first[group]) % size[group];
        current = candidates[c].character;
        return true;
    }

    // On failure the caller's current target and state are left as they were.
    if (best < 0)
        return false;
    state.group = candidates[best].verdict;
    state.backwardBudget = size[state.group] + 1;
    state.forwardBudget = size[state.group] + 1;
    current = candidates[best].character;
    return true;
}

bool pgmIsValidEnemyTarget(const gcoGameActor* actor, const gcoGameActor* other)
{
    // Anyone outside the actor's faction passes here; isHostile is not asked, unlike in the
    // candidate evaluation.
    if (!other || other == actor || !pgmGetFightingCharacter(other) || !pgmFightManager::isActorAlive(other))
        return false;
    return !pgmFightManager::isSameFaction(actor, other);
}

pgmGAcCharacter* pgmFindTargetInDirection(const gcoGameActor* actor, float yaw, float maxAngle, float maxDistance,
                                          bool aliveOnly, int32_t mode)
{
    if (!actor)
        return nullptr;
    pgmGAcGameState* gameState =
        mode == pgmTargetSearchMode_COMPANIONS ? pgmGAcGameState::findInWorld(actor->getWorld()) : nullptr;
    // Only a companion is found in that mode: without any, nobody is.
    if (mode == pgmTargetSearchMode_COMPANIONS && !(gameState && gameState->getCompanionCount() > 0))
        return nullptr;
    float best = 0.0f;
    pgmGAcCharacter* result = nullptr;
    // The searcher's place and reach are read once for the walk (the edge
    // distance and the yaw of each candidate are measured from them).
    const CommonCore::zdVec3 from = actor->getPosition();
    const float reach = pgmGetMeleeRange(actor);
    // An admitted candidate's centre lies within maxDistance and both melee
    // ranges of the searcher's. In a crowd most candidates are much farther:
    // their squared distance against that bound, taken with the largest
    // melee range any character has and a margin far above any rounding of
    // the exact test, turns them away without a square root and before
    // their own range is read (where they stand is all the screen reads).
    // The bound holds only for limits and ranges that are finite and not
    // negative; otherwise the exact test alone decides.
    float meleeBound = 0.0f;
    const bool screened = maxDistance >= 0.0f && reach >= 0.0f && std::isfinite(maxDistance) && std::isfinite(reach) &&
                          pgmGAcCharacter::getMeleeRangeBound(meleeBound);
    // With limit 500, reach 100 and largest melee range 150 the bound is about 751.8, so a centre
    // 800 away is dropped here. If the square overflows to infinity, nobody is dropped and the
    // exact test decides.
    const float bound = (maxDistance + reach + meleeBound) * 1.001f + 1.0f;
    for (gcoGameActorClassIterator it(actor->getWorld(), &pgmGAcCharacter::s_classDefinition); !it.isDone(); it.next())
    {
        // The walk yields characters only (their class and its subclasses).
        pgmGAcCharacter* candidate = static_cast<pgmGAcCharacter*>(it.get());
        if (candidate == actor)
            continue;
        // Where it stands first: in a crowd most candidates are out of
        // reach, and the tests below (the stance among them) cost more.
        const CommonCore::zdVec3 at = candidate->getPosition();
        if (screened)
        {
            const float dx = at.x - from.x;
            const float dy = at.y - from.y;
            if (dx * dx + dy * dy > bound * bound)
            {
                ZD_ASSERT(pgmGetMeleeRange(*candidate) <= meleeBound);
                continue;
            }
        }
        const float melee = pgmGetMeleeRange(*candidate);
        // The gap between the two melee ranges, 0 when they overlap: centres 150 apart with ranges
        // 100 and 80 give 0.
        const float d = std::max(0.0f, pgmDistance2D(from, at) - reach - melee);
        if (d > maxDistance)
            continue;
        float towards = 0.0f;
        pgmComputeYaw(towards, from, at);
        const float a = std::fabs(pgmAngleDifference(yaw, towards));
        if (a > maxAngle)
            continue;
        if (pgmIsBurrowed(candidate))
            continue;
        if (aliveOnly && !pgmFightManager::isActorAlive(candidate))
            continue;
        if (mode == pgmTargetSearchMode_ENEMIES &&
            (!pgmGetFightingCharacter(candidate) || pgmFightManager::isSameFaction(actor, candidate)))
            continue;
        if (mode == pgmTargetSearchMode_COMPANIONS && !(gameState && gameState->isCompanion(candidate)))
            continue;
        // Direction weighs up to 1.5, closeness up to 1. With limits 1 and 400, a = 0.2 and d =
        // 300 score 1.2 + 0.25 = 1.45, and a = 0.5 and d = 0 score 0.75 + 1 = 1.75 and win.
        const float score = 1.5f * (1.0f - ratioOf(a, maxAngle)) + (1.0f - ratioOf(d, maxDistance));
        // Since best starts at 0, a candidate exactly at both non-zero limits is not chosen. Of
        // equal scores the first one walked stays.
        if (score > best)
        {
            best = score;
            result = candidate;
        }
    }
    return result;
}
} // namespace ZendelGame
