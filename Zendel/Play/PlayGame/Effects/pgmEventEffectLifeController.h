#pragma once
// pgmEventEffectLifeController ("EventLifeControllerEffect"): the life
// controller of one launch of an actor's event effects (passive, stance,
// resource bounds, impacts, level up). A new launch of the same event kind
// ends the effects of the previous one. Its requests never reach the
// effects of the concentration, rage, impact and level-up events.

#include "Play/PlayGame/Effects/pgmEffectLifeController.h"

namespace ZendelGame
{
class pgmEventEffectLifeController : public pgmEffectLifeController
{
    GCO_DECLARE_CLASS()

public:
    // No event kind.
    static constexpr int32_t kNoEvent = 11;

    pgmEventEffectLifeController() = default;
    static gcoGameObject* create();

    bool copyInto(gcoGameObject* target) const override;
    // False for event kinds 4 to 10; else the base rule.
    bool canApply(const pgmEffect* effect) const override;
    // "Event " and the kind's name ("UNKNOWN" outside the kinds).
    void getDebugText(CommonCore::zdString& out) const override;

    int32_t eventKind = kNoEvent;
};
} // namespace ZendelGame
