/*
 * Measures distances between actors and looks up a character's state without keeping anything
 * between calls. Each lookup first tries the actor as a pgmGAcCharacter and falls back when it is
 * none; the edge distance and the attribute query build on these lookups.
 */
#include "Play/PlayGame/pgmCharacterUtils.h"

#include "Play/PlayGame/pgmCharacterState.h"
#include "Play/PlayGame/pgmGAcCharacter.h"
#include "Play/PlayLibrary/pliCharacter.h"

#include <algorithm>
#include <cmath>

namespace ZendelGame
{
float pgmDistance2DSquared(const CommonCore::zdVec3& a, const CommonCore::zdVec3& b)
{
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return dx * dx + dy * dy;
}

float pgmDistance2D(const CommonCore::zdVec3& a, const CommonCore::zdVec3& b)
{
    return std::sqrt(pgmDistance2DSquared(a, b));
}

float pgmGetMeleeRange(const gcoGameActor* actor)
{
    const pgmGAcCharacter* character = pgmGAcCharacter::fromActor(const_cast<gcoGameActor*>(actor));
    if (!character)
        return 100.0f;
    const pliCharacter* definition = character->getCharacterElement();
    return definition ? float(definition->fight->meleeRange) : 0.0f;
}

float pgmGetCharacterEdgeDistance(const gcoGameActor* a, const gcoGameActor* b)
{
    if (!a || !b)
        return -1.0f;
    const float distance = pgmDistance2D(a->getPosition(), b->getPosition());
    // Positions 500 apart with melee ranges 100 and 150 give 250; positions 200 apart would give
    // -50 and are raised to 0, which keeps -1 free for a missing actor.
    return std::max(0.0f, distance - pgmGetMeleeRange(a) - pgmGetMeleeRange(b));
}

pgmCharacterState* pgmGetCharacterState(const gcoGameActor* actor)
{
    if (!actor)
        return nullptr;
    // A character answers here even when its state is null; the component search below serves
    // other actors only.
    if (const pgmGAcCharacter* character = pgmGAcCharacter::fromActor(const_cast<gcoGameActor*>(actor)))
        return character->getCharacterState();
    return static_cast<pgmCharacterState*>(actor->findComponent(&pgmCharacterState::s_classDefinition));
}

float pgmGetCharacterAttribute(const gcoGameActor* actor, int32_t index)
{
    const pgmCharacterState* state = pgmGetCharacterState(actor);
    return state ? state->getAttribute(index) : 0.0f;
}
} // namespace ZendelGame
