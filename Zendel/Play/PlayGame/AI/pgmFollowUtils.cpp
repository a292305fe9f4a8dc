/*
 * Answers whether a character may follow, whether one may be followed, and at what speed a
 * follower should move. The answers come from the character state, the game state of the actor's
 * world and the leader's controllers. Nothing is kept between calls, so the caller passes its last
 * speed back in as previous.
 */
#include "Play/PlayGame/AI/pgmFollowUtils.h"

#include "Game/GameCore/gcoGameActor.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Actions/pgmGCoCharacterActionController.h"
#include "Play/PlayGame/Movement/pgmGCoMovementController.h"

#include <algorithm>
#include <cmath>

namespace ZendelGame
{
namespace
{
constexpr float kFollowUtilsTopSpeed = 400.0f;
constexpr float kRunSpeed = 250.0f;
constexpr float kWalkSpeed = 80.0f;
// Below this the leader counts as standing.
constexpr float kStandingSpeed = 40.0f;

const pgmGAcGameState* followUtilsGameStateOf(const gcoGameActor* actor)
{
    return actor ? pgmGAcGameState::findInWorld(actor->getWorld()) : nullptr;
}
bool inCutscene(const pgmGAcGameState* gameState)
{
    return gameState && gameState->getGameType() == pgmGAcGameState::CUTSCENE;
}
} // namespace

bool pgmCanFollow(const gcoGameActor* actor)
{
    if (!actor)
        return false;
    const pgmCharacterState* state = pgmGetCharacterState(actor);
    if (state && !state->canFollow())
        return false;
    const pgmGAcGameState* gameState = followUtilsGameStateOf(actor);
    if (inCutscene(gameState))
        return false;
    // Without a game state nothing marks the actor as a player character, so it may follow.
    if (!gameState || !gameState->isPlayerCharacter(actor) || gameState->getControlledCharacter() == actor)
        return true;
    return gameState->getCompanionAutoFollow();
}

bool pgmCanBeFollowed(const gcoGameActor* actor)
{
    if (!actor)
        return false;
    const pgmCharacterState* state = pgmGetCharacterState(actor);
    if (state && !state->canBeFollowed())
        return false;
    return !inCutscene(followUtilsGameStateOf(actor));
}

float pgmComputeFollowSpeed(const gcoGameActor* follower, const gcoGameActor* followed, float gap, float previous)
{
    if (!follower || !followed)
        return kFollowUtilsTopSpeed;
    // Stays 0 when the leader has no action controller, which makes it count as standing below.
    float leaderSpeed = 0.0f;
    if (pgmGCoCharacterActionController* actions = pgmGetCharacterActionController(const_cast<gcoGameActor*>(followed)))
    {
        const pgmDisplacementOrder& order = actions->getCurrentOrder();
        if (order.request.target.isValid())
            leaderSpeed = order.speed;
        else if (const pgmGCoMovementController* movement = pgmGetMovementController(followed))
        {
            const CommonCore::zdVec3& velocity = movement->getVelocity();
            leaderSpeed = std::min(std::sqrt(velocity.x * velocity.x + velocity.y * velocity.y), kFollowUtilsTopSpeed);
        }
    }
    // With a gap of 100 and a standing leader, a distance of 120 gives at least 80, 150 at least
    // 250, and 200 gives 400; with a previous of 250, 120 keeps 250. Behind a leader moving at
    // 200, a distance of 999 gives 200 and 1000 gives 400.
    const float distance = pgmGetCharacterEdgeDistance(follower, followed);
    float speed = 0.0f;
    if (leaderSpeed < kStandingSpeed)
    {
        if (distance >= gap * 1.5f)
            speed = std::max(previous, distance < gap * 2.0f ? kRunSpeed : kFollowUtilsTopSpeed);
        else
            speed = std::max(previous, kWalkSpeed);
    }
    else if (gap * 10.0f > distance)
        speed = leaderSpeed;
    else
        speed = std::max(previous, kFollowUtilsTopSpeed);
    // An order's speed is not capped where it is read, so the limit is applied here.
    return std::min(speed, kFollowUtilsTopSpeed);
}
} // namespace ZendelGame
