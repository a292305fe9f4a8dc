/*
 * Chooses where a character looks and flattens its final facing. Pass 0 takes the first acceptable
 * target from the slots, or the facing if there is none; pass 2 writes the horizontal direction.
 * The setters keep three things in step: the slot, its bit in m_setSlots, which the search relies
 * on, and the observer registration on the slot's actor. That registration lets a destroyed actor
 * be dropped from the slots before a later search could read it.
 */
#include "Play/PlayGame/Movement/pgmMovementLookAtComputer.h"

#include "Game/GameCore/gcoGameActor.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Movement/pgmGCoMovementController.h"

#include <bit>

namespace ZendelGame
{
namespace
{
using CommonCore::zdVec3;

// Directions this short (squared) give nothing to look along.
constexpr float kMinSquaredLength = 0.01f;
// The game type in which only the general look-at actor counts.
constexpr int32_t kOnlyLookAtActorGameType = 4;

// Where an actor's eyes are: the top of a character's capsule, else its place.
zdVec3 eyesOf(const gcoGameActor& actor)
{
    const pgmGAcCharacter* character = pgmGAcCharacter::fromActor(const_cast<gcoGameActor*>(&actor));
    return character ? character->getCapsuleTop() : actor.getPosition();
}

// Drops the height and normalises, so (3, 4, 5) gives (0.6, 0.8, 0). A purely vertical or zero
// vector falls back to +y instead of dividing by zero.
zdVec3 flattened(const zdVec3& v)
{
    const zdVec3 flat(v.x, v.y, 0.0f);
    const float length = flat.length();
    return length > 0.0f ? flat / length : zdVec3(0.0f, 1.0f, 0.0f);
}
} // namespace

// Clearing the slots also removes this observer from the actors held, which would otherwise keep a
// dangling pointer to it.
pgmMovementLookAtComputer::~pgmMovementLookAtComputer() { clearAll(); }

bool pgmMovementLookAtComputer::computePhase(pgmMovementContext& context)
{
    if (!(context.parts & pgmMovementPart_LOOK))
        return false;
    pgmGCoMovementController& controller = *context.controller;
    pgmMovementState& state = controller.getState();
    if (context.pass == 0)
    {
        // The facing is read from the destination entry, so it must already stand there when this
        // stage runs in pass 0.
        const zdVec3 facing = state.getFacingEntry(context.destination);
        const float length = facing.length();
        const zdVec3 forward = length > 0.0f ? facing / length : zdVec3(0.0f, 1.0f, 0.0f);
        zdVec3 chosen;
        const gcoGameActor* owner = controller.getActor();
        const bool found = owner && chooseTarget(*owner, forward, chosen) && !controller.isRunningFast();
        state.setLookDirection(context.destination, found ? chosen : forward);
        return true;
    }
    if (context.pass != 2)
        return false;
    const zdVec3 flat = flattened(state.getFacingEntry(context.source));
    state.setDirection(context.destination, flat);
    if (!m_enabled)
        state.setLookDirection(context.destination, flat);
    return true;
}

bool pgmMovementLookAtComputer::chooseTarget(const gcoGameActor& owner, const zdVec3& forward, zdVec3& out) const
{
    // The game state is found by name in the world: asked only when a slot
    // other than 1 could count.
    if (m_setSlots == 0)
        return false;
    constexpr uint32_t kActorSlotBit = 1u << 1;
    const bool otherSlots = (m_setSlots & ~kActorSlotBit) != 0;
    const pgmGAcGameState* gameState = otherSlots ? pgmGAcGameState::findInWorld(owner.getWorld()) : nullptr;
    const bool onlyActor = gameState && gameState->getGameType() == kOnlyLookAtActorGameType;
    // A slot of kind NONE gives nothing: only the set ones are read, in order.
    for (uint32_t set = onlyActor ? m_setSlots & kActorSlotBit : m_setSlots; set != 0; set &= set - 1)
    {
        const int32_t slot = std::countr_zero(set);
        const pgmDisplacementTarget& target = m_slots[slot];
        zdVec3 d;
        if (target.kind == pgmDisplacementTargetKind_ACTOR_NEAR && target.actor && target.actor != &owner)
            d = eyesOf(*target.actor) - eyesOf(owner);
        else if (target.kind == pgmDisplacementTargetKind_DIRECTION)
            d = target.getDirection();
        else
            continue;
        if (d.squaredLength() <= kMinSquaredLength)
            continue;
        d = d.normalized();
        // Slots 0 and 1 count even behind the character; the others must lie in the front half.
        // With forward (0, 1, 0), a direction (1, 0, 0) has dot 0 and is passed over in slot 7.
        if (forward.dot(d) > 0.0f || slot == 0 || slot == 1)
        {
            out = d;
            return true;
        }
    }
    return false;
}

void pgmMovementLookAtComputer::setTarget(gcoGameActor* actor, int32_t slot)
{
    // Setting the same actor again changes nothing. A null actor always goes on, so it also clears
    // a slot that holds a direction.
    if (slot < 0 || slot >= kSlotCount || (actor && m_slots[slot].actor == actor))
        return;
    gcoGameActor* previous = m_slots[slot].actor;
    m_slots[slot].setActor(actor, pgmDisplacementTargetKind_ACTOR_NEAR);
    if (!actor)
        m_slots[slot].init();
    refreshSlotBit(slot);
    // Released only after the slot was overwritten, because releaseActor scans the slots and would
    // still find the old actor there.
    if (previous && previous != actor)
        releaseActor(previous, slot);
    // One registration serves all slots holding the actor, which is why releaseActor waits for the
    // last of them.
    if (actor && !actor->hasObserver(this))
        actor->addObserver(this);
}

void pgmMovementLookAtComputer::setDirection(const zdVec3& direction, int32_t slot)
{
    if (slot < 0 || slot >= kSlotCount)
        return;
    gcoGameActor* previous = m_slots[slot].actor;
    m_slots[slot].setDirectionTarget(direction);
    refreshSlotBit(slot);
    if (previous)
        releaseActor(previous, slot);
}

void pgmMovementLookAtComputer::clearAll()
{
    for (int32_t slot = 0; slot < kSlotCount; ++slot)
        setTarget(nullptr, slot);
}

void pgmMovementLookAtComputer::releaseActor(gcoGameActor* actor, int32_t)
{
    // An actor that another slot still holds stays observed.
    for (const pgmDisplacementTarget& target : m_slots)
        if (target.actor == actor)
            return;
    actor->removeObserver(this);
}

void pgmMovementLookAtComputer::onActorDestroyed(gcoGameActor* actor)
{
    // The loop does not stop at the first match, since several slots may hold the same actor.
    for (int32_t slot = 0; slot < kSlotCount; ++slot)
        if (m_slots[slot].actor == actor)
        {
            m_slots[slot].init();
            refreshSlotBit(slot);
        }
}

// Must run after every change of a slot's kind; a stale bit would make chooseTarget skip a set
// slot.
void pgmMovementLookAtComputer::refreshSlotBit(int32_t slot)
{
    const uint8_t bit = uint8_t(1u << slot);
    m_setSlots =
        m_slots[slot].kind != pgmDisplacementTargetKind_NONE ? uint8_t(m_setSlots | bit) : uint8_t(m_setSlots & ~bit);
}
} // namespace ZendelGame
