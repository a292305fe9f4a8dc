#pragma once
// pgmSkillDisplacementController ("SkillDisplacementController"): carries the
// positioning a running skill asks for into the character's displacement.
// Each skill controller embeds one; the skill controller writes its mode
// every frame and the character action controller has it compute the steps
// of the skill's order, which tell the skill controller whether the
// character is in range of the target and faces it, or why it cannot get
// there (status failed with an end reason).

#include "Play/PlayGame/Movement/pgmDisplacementController.h"

namespace ZendelGame
{
class gcoGameActor;
class pgmPathFollowingBehaviour;

class pgmSkillDisplacementController : public pgmDisplacementController
{
    GCO_DECLARE_CLASS()

public:
    enum Mode : int32_t
    {
        kModeNone = 0,
        kModeMove = 1,
        // Stands while the skill may act.
        kModeHoldWhileActing = 2,
        kModeHold = 3,
        kModeReached = 4,
    };
    static constexpr int32_t kStatusWorking = 0;
    static constexpr int32_t kStatusFailed = 1;
    // The radius of arrival when the order names none.
    static constexpr float kDefaultRadius = 50.0f;
    static constexpr float kDefaultOrientationRatio = 0.9f;

    pgmSkillDisplacementController() = default;
    ~pgmSkillDisplacementController() override = default;

    // One step of the skill's order by the mode: stand, move along the route
    // (turning on the spot once in range), or fail (an invalid target 13, no
    // route 12: the displacement is cancelled).
    void computeStep(pgmDisplacementOrder& order, pgmGCoCharacterActionController& controller,
                     pgmActionDisplacement& action, const gcoFrameData* frame) override;
    // In range: the route's next point and destination (or, without a route,
    // the destination) within the order's radius of the owner; in orientation
    // when in range and facing the target within the orientation ratio.
    void updateReached(const pgmPathFollowingBehaviour& path, const gcoGameActor& owner,
                       const pgmDisplacementOrder& order);
    // Clears status, failure and the two flags.
    void resetStatus();

    int32_t mode = kModeNone;
    int32_t status = kStatusWorking;
    int32_t failureReason = 0;
    float orientationRatio = kDefaultOrientationRatio;
    bool inRange = false;
    bool inOrientation = false;

private:
    void fail(int32_t reason, pgmGCoCharacterActionController& controller);
};
} // namespace ZendelGame
