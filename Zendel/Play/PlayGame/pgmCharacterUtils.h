#pragma once
// Queries on characters that the character code, fights and skills share:
// horizontal distances, melee ranges and edge distances, and the character
// state and its attributes. Plain functions of their arguments.

#include "Common/CommonCore/zdVec3.h"

namespace ZendelGame
{
class gcoGameActor;
class pgmCharacterState;

// The horizontal (x, y) distance of two positions, and its square.
float pgmDistance2D(const CommonCore::zdVec3& a, const CommonCore::zdVec3& b);
float pgmDistance2DSquared(const CommonCore::zdVec3& a, const CommonCore::zdVec3& b);

// The melee range of an actor: its definition's fight meleeRange for a
// character with a definition, 0 for a character without one, 100 for null
// or for an actor that is no character.
float pgmGetMeleeRange(const gcoGameActor* actor);

// The gap between two characters: their horizontal distance less both melee
// ranges, never below 0; -1 when either is null.
float pgmGetCharacterEdgeDistance(const gcoGameActor* a, const gcoGameActor* b);

// An actor's character state: a character's cached state, another actor's
// first component of that class; null without actor or state.
pgmCharacterState* pgmGetCharacterState(const gcoGameActor* actor);

// The current value of an attribute of an actor; 0 without actor or state.
float pgmGetCharacterAttribute(const gcoGameActor* actor, int32_t index);
} // namespace ZendelGame
