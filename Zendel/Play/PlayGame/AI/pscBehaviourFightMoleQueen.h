#pragma once
// pscBehaviourFightMoleQueen: the mole queen strikes the controlled character, pushes a
// guarding one and parries one that aims at her. In her cave her fight
// starts the story's dialogs: the first after five seconds of her first
// phase, the second once she has stood five seconds past the ledge in her
// second. Each plays at most once per activation, never over a cutscene.

#include "Play/PlayGame/AI/pscBehaviourFightBoss.h"

namespace ZendelGame
{
class pscBehaviourFightMoleQueen : public pscBehaviourFightBoss
{
    GCO_DECLARE_CLASS()

public:
    static constexpr float kDialogDelay = 5.0f;
    static constexpr float kLedgeX = -30100.0f;
    static constexpr int32_t kBlockingCutsceneType = 2;

    pscBehaviourFightMoleQueen();
    ~pscBehaviourFightMoleQueen() override = default;
    static gcoGameObject* create();
    // The dialogs, then the boss step.
    void update(const gcoFrameData* frame) override;
    // The phase from the story's quest; timers and dialogs start afresh;
    // her camera mode.
    void onActivate() override;
    // The fight's own, then the camera back to none.
    void onDeactivate() override;

    bool isPhaseOneActive() const { return m_phaseOneActive; }
    bool isPhaseTwoActive() const { return m_phaseTwoActive; }
    bool isFirstDialogDone() const { return m_firstDialogDone; }
    bool isSecondDialogDone() const { return m_secondDialogDone; }

protected:
    bool pickTarget(float frameTime, gcoGameActor*& target) override;
    int32_t choosePurpose(gcoGameActor* me, gcoGameActor* target) override;

private:
    void updateDialogs(float frameTime);

    bool m_phaseOneActive = false;
    bool m_phaseTwoActive = false;
    float m_dialogTimer = 0.0f;
    float m_offEdgeTimer = 0.0f;
    bool m_firstDialogDone = false;
    bool m_secondDialogDone = false;
};
} // namespace ZendelGame
