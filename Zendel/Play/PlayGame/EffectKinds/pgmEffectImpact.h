#pragma once
// pgmEffectImpact ("EffectImpact"): the older kind of blow, still found in
// data. It runs on the struck character (its subject); the owner of its
// container is the attacker. Its attack result comes from the launch, or,
// without firstImpact, it resolves one itself when scheduled. Before the
// blow it may slide the attacker in (unless impactDistance is -1) and makes
// the subject react once its lead time is reached (a parry, a dodge, a hurt
// action, or a counter skill). At the blow it applies the damage, the
// attacker's life drain and the subject's damage return (which never brings
// the attacker below 1 life), shows the result over the subject, raises the
// IMPACT_RECEIVED and IMPACT_DONE events, launches the library entry
// "impact_secondary_effects" and stops.

#include "Play/PlayGame/Fights/pgmAttackResult.h"
#include "Play/PlayGame/Effects/pgmEffect.h"
#include "Play/PlayGame/EffectKinds/pgmEffectImpactorDisplacementController.h"

namespace ZendelGame
{
class pgmGAcCharacter;

class pgmEffectImpact : public pgmEffect
{
    GCO_DECLARE_CLASS()

public:
    // The reaction lead of the older avoidance kinds (PARRY to DODGE_COUNTER).
    static constexpr float kAvoidanceLead = 0.26666668f;
    // Seconds the result stays shown over the subject.
    static constexpr float kHitDisplayTime = 2.5f;

    pgmEffectImpact() = default;
    static gcoGameObject* create();

    // A box at the slide's goal.
    bool drawDebugDetails(const float* transform, uint32_t* debugFlags) override;
    // The base; attacker (the container's owner) and target (the subject);
    // the slide's values unless impactDistance is -1.
    bool bindContainer(pgmEffectSet* parent, pgmEffectInstanceContext* context) override;
    // The base; the result, from the launch or resolved here.
    void schedule() override;
    void update(const gcoFrameData* frame) override;
    void onStart() override;
    // The base; the attacker's slide ends.
    void onStop() override;
    // "HURT : attackResult = %s".
    void getDebugText(CommonCore::zdString& out) const override;

    const pgmAttackResult& getAttackResult() const { return m_attackResult; }
    bool hasReacted() const { return m_reacted; }
    bool isSliding() const { return m_slideOn; }
    float getReactionLead() const { return m_reactionLead; }
    // The name of a result kind ("QRT_HURT"), "UNKNOWN" for none.
    static const char* getResultName(int32_t resultCode);

private:
    void playReaction();
    void cancelSlide();

    pgmGAcCharacter* m_attacker = nullptr;
    pgmGAcCharacter* m_target = nullptr;
    pgmEffectImpactorDisplacementController m_slide;
    bool m_slideOn = false;
    pgmAttackResult m_attackResult;
    float m_reactionLead = 0.0f;
    bool m_reacted = false;
};
} // namespace ZendelGame
