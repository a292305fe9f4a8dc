#pragma once
// pgmEffectIncrementCounter: adds its value to the quest counters of a name
// (in the quest controller of the game state of the subject's world) at its
// start and, unless persistent, takes it back at its stop. The counters live
// in the quest controller, which saves them; the effect only remembers
// whether it applied. Ended before its start it applies and takes back at
// once; stopped before its start it does nothing.

#include "Play/PlayGame/Effects/pgmEffect.h"

namespace ZendelGame
{
class pgmGCoQuestController;

class pgmEffectIncrementCounter : public pgmEffect
{
    GCO_DECLARE_CLASS()

public:
    pgmEffectIncrementCounter() = default;
    static gcoGameObject* create();

    // The base, then the flags that end an unstarted effect silently and
    // start one before its end.
    bool bindDefinition(const pliEffect* definition) override;
    void onStart() override;
    void onStop() override;
    void getDebugText(CommonCore::zdString& out) const override;

    bool isApplied() const { return m_applied; }

private:
    // The quest controller of the game state of the subject's world, or null.
    pgmGCoQuestController* findQuests() const;

    bool m_applied = false;
};
} // namespace ZendelGame
