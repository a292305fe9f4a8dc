#pragma once
// pgmEffectCreateGameActor: at its start, spawns a copy of the game actor
// named by its data in the subject's world, on the ground below its placing
// point (the point of a missed attack, else its placement node) with the
// subject's rotation, names the subject as its associated object and enables
// it; then stops itself. Without ground below the point the copy keeps the
// template's place.

#include "Play/PlayGame/Effects/pgmEffect.h"

namespace ZendelGame
{
class gcoGameActor;

class pgmEffectCreateGameActor : public pgmEffect
{
    GCO_DECLARE_CLASS()

public:
    pgmEffectCreateGameActor() = default;
    static gcoGameObject* create();

    // The base, then STOP_SELF.
    bool bindDefinition(const pliEffect* definition) override;
    void onStart() override;

    // The last actor made (not owned; for the debug display and tests).
    gcoGameActor* getCreated() const { return m_created; }

private:
    gcoGameActor* m_created = nullptr;
};
} // namespace ZendelGame
