#pragma once
// pgmEffectImpactorDisplacementController ("EffectImpactorDisplacementController"):
// the short slide and turn that bring an attacker to its blow. An impact
// effect embeds one and makes it the controller of the attacker's
// displacement orders while it steers: each frame the effect hands it the
// time left before the blow, and the controller judges whether the target
// can still be reached within the slide and turn limits over that time
// (verdict 1) or not (verdict 2), and slides the attacker by this frame's
// share of the distance still needed.
//
// Distances are horizontal and measured between the two characters' melee
// edges; the limits widen in the last tenth of a second before the blow, up
// to five times, so that a blow about to land is not refused for a few
// units.

#include "Common/CommonCore/zdVec3.h"
#include "Play/PlayGame/Movement/pgmDisplacementController.h"

namespace ZendelGame
{
class gcoGameActor;

class pgmEffectImpactorDisplacementController : public pgmDisplacementController
{
    GCO_DECLARE_CLASS()

public:
    static constexpr int32_t kVerdictNone = 0;
    static constexpr int32_t kVerdictReachable = 1;
    static constexpr int32_t kVerdictOutOfReach = 2;

    // What one evaluation found: the verdict, the slide and turn needed over
    // the time left, and the shares of them for the time evaluated.
    struct Reach
    {
        int32_t verdict = kVerdictNone;
        float slideNeeded = 0.0f;
        float slideNow = 0.0f;
        float turnNeeded = 0.0f;
        float turnNow = 0.0f;
    };

    pgmEffectImpactorDisplacementController() = default;

    // The factor by which the limits widen with T seconds left: 5 once the
    // blow is due (T < 0), 1 + 4 (1 - 10 T) in the last tenth of a second,
    // else 1.
    static float widening(float timeLeft);
    // Whether the attacker can reach the order's target within t seconds
    // (t the time evaluated, timeLeft the time to the blow).
    Reach evaluateReach(const pgmDisplacementOrder& order, const gcoGameActor& attacker, float t) const;
    // One frame of the slide: the limits over the time left, the evaluation
    // of the frame's share, the verdict (an out-of-reach verdict in the last
    // tenth of a second does not overturn the previous one), the goal, and
    // with verdict 1 this frame's slide handed to the attacker's movement
    // (not while paused, nor while the target, slid by an impactor of its
    // own with less time left, strikes first).
    void step(const gcoFrameData* frame, const pgmDisplacementOrder& order, gcoGameActor& attacker);
    // Out of reach: the goal is raised above the attacker and the order
    // ends. Otherwise the attacker turns in place towards the order's point.
    void computeStep(pgmDisplacementOrder& order, pgmGCoCharacterActionController& controller,
                     pgmActionDisplacement& action, const gcoFrameData* frame) override;

    float timeLeft = 0.0f;
    float impactDistance = 100.0f;
    float impactRadius = 0.0f;
    float maxSlideSpeed = 250.0f;
    // Radians per second.
    float maxTurnSpeed = 3.1415927f;
    float slideMargin = 5.0f;
    float turnMargin = 0.34906584f;
    float maxSlide = -1.0f;
    float maxTurn = -1.0f;
    float slideNeeded = -1.0f;
    float turnNeeded = -1.0f;
    int32_t verdict = kVerdictNone;
    CommonCore::zdVec3 goal;
};
} // namespace ZendelGame
