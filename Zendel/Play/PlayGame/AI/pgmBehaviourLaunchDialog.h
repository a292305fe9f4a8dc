#pragma once
// pgmBehaviourLaunchDialog: starts a dialogue (pliBehaviourLaunchDialog:
// the character or library name and the dialogue name) each time its
// conditions turn true, with its owner as the speaker. Its definition's
// conditions must stop holding once the dialogue has run, or the dialogue
// starts again the next time they hold.

#include "Game/GameCore/gcoGameActorObserver.h"
#include "Play/PlayGame/AI/pgmBehaviour.h"

namespace ZendelGame
{
class pgmBehaviourLaunchDialog : public pgmBehaviour, public gcoGameActorObserver
{
    GCO_DECLARE_CLASS()

public:
    pgmBehaviourLaunchDialog() = default;
    ~pgmBehaviourLaunchDialog() override = default;
    static gcoGameObject* create();
    using gcoGameObject::destroy;

    // The dialogue starts through the cinematic manager (which refuses it
    // while cinematics are disabled or another dialogue does not give way).
    void onActivate() override;
    // Nothing to do between activations.
    void update(const gcoFrameData* frame) override;
};
} // namespace ZendelGame
