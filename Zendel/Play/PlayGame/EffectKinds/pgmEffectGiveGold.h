#pragma once
// pgmEffectGiveGold: gives the party (the game state of the world of the
// context's target) its definition's gold at its start, when a character
// launched it, and tells the player with a quick info; then stops itself.

#include "Play/PlayGame/Effects/pgmEffect.h"

namespace ZendelGame
{
class pgmEffectGiveGold : public pgmEffect
{
    GCO_DECLARE_CLASS()

public:
    pgmEffectGiveGold() = default;
    static gcoGameObject* create();

    // The base, then STOP_SELF.
    bool bindDefinition(const pliEffect* definition) override;
    void onStart() override;
};
} // namespace ZendelGame
