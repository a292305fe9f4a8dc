#pragma once
// pgmEffectLoot: gives a loot to the party (the game state of its owner's
// world) once, at its start, then stops itself. Straight from the loot
// library when its definition says so; otherwise through the owner's loot
// component, which gives only once: the effect's own loot id (unless the
// component names its own), else the component's loot id, else the loots
// of the owner character's definition. An optional game event tells the
// host that the loot was handed out.

#include "Play/PlayGame/Effects/pgmEffect.h"

namespace ZendelGame
{
class pgmEffectLoot : public pgmEffect
{
    GCO_DECLARE_CLASS()

public:
    pgmEffectLoot() = default;
    static gcoGameObject* create();

    // The base, then STOP_SELF.
    bool bindDefinition(const pliEffect* definition) override;
    void onStart() override;

private:
    // Gives the loot; false when there was nothing to give it to.
    bool giveLoot();
};
} // namespace ZendelGame
