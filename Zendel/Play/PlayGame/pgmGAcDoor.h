#pragma once
// pgmGAcDoor ("Door"): an interactive object that can rule how the move
// limiter associated with it (named by the actor's associated object)
// blocks: its definition says whether it forces a block mode and which.
// Move limiters are not part of the game yet, so the door keeps the two
// values and applies nothing to them.

#include "Play/PlayGame/pgmGAcInteractiveObject.h"

namespace ZendelGame
{
class pgmGAcDoor : public pgmGAcInteractiveObject
{
    GCO_DECLARE_CLASS()

public:
    using pgmGAcInteractiveObject::pgmGAcInteractiveObject;
    static gcoGameObject* createWithArg(uintptr_t handle);

    // --- overrides
    // Design data: section "Door" version 1, then the interactive object's.
    bool serialize(Zendel::zdiArchive& archive) override;
    // The interactive object's; then both values from a door definition; a
    // null definition clears the force flag, another kind changes neither.
    void setDefinition(const pliInteractiveObject* definition) override;

    bool getForceMoveLimiterBlockMode() const { return m_forceMoveLimiterBlockMode; }
    int32_t getMoveLimiterBlockMode() const { return m_moveLimiterBlockMode; }

private:
    bool m_forceMoveLimiterBlockMode = false;
    int32_t m_moveLimiterBlockMode = 0;
};
} // namespace ZendelGame
