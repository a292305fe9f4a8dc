#pragma once
// The questions a follower asks every step (the follow behaviour, the
// companions' fight behaviours): may this character follow, may that one be
// followed, and how fast to close in on it.

namespace ZendelGame
{
class gcoGameActor;

// False without actor, when its character state forbids following or
// during a cutscene; true for a character that is not a player character and
// for the controlled one; another player character follows while the game
// state lets companions follow on their own.
bool pgmCanFollow(const gcoGameActor* actor);
// False without actor, when its character state forbids it or during a
// cutscene.
bool pgmCanBeFollowed(const gcoGameActor* actor);
// The speed at which the follower closes a gap to the followed character:
// the leader's own speed while it moves and is near enough, else a walk,
// run or sprint by how far behind the follower is; never below previous
// (the last speed given) in those cases, never above 400.
float pgmComputeFollowSpeed(const gcoGameActor* follower, const gcoGameActor* followed, float gap, float previous);
} // namespace ZendelGame
