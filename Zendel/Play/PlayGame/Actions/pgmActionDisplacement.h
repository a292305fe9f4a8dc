#pragma once
// pgmActionDisplacement: the action that carries a character's locomotion.
// Every character action controller embeds one; it plays in the
// DISPLACEMENT slot. Each frame it takes the step a displacement controller
// wrote into it (pgmDisplacementInfo), decides how fast to go, picks the
// displacement animation of the action set that best fits the move, the
// speed and the final facing, hands a scripted step to the movement
// controller's slide stage when the mode asks for one, sets how much of the
// animation's root motion counts, and sets the orientation target. It also
// smooths the push that neighbours apply to the character; an urgent move
// rides on it.

#include "Common/CommonCore/zdVector.h"
#include "Play/PlayGame/Actions/pgmAction.h"
#include "Play/PlayGame/Movement/pgmDisplacementInfo.h"
#include "Play/PlayGame/Camera/pgmSmoothedVec3.h"

namespace ZendelGame
{
class pgmActionSet;
struct pliDisplacementInfo;

class pgmActionDisplacement : public pgmAction
{
public:
    struct Candidate
    {
        const pliActionInfo* definition = nullptr;
        float cost = 0.0f;
    };

    pgmActionDisplacement();
    ~pgmActionDisplacement() override = default;

    // --- pgmAction
    void update(const pgmActionUpdateContext& context) override;
    // The base cancel, then no action set, no chosen definition, step reset.
    void cancel() override;
    void makeAnimation(pgmActionAnimation& out, bool slotBusy, const pgmActionAnimation* current,
                       const pliActionInfo* data) override;
    const pliActionInfo* getActionData() const override { return m_chosenAction; }
    int32_t getPriority() const override { return pgmActionPriority_LOW; }
    int32_t getSlotIndex() const override { return 0; }
    // The base's; an urgent move carried by a push claims the legs HIGH.
    void fillAnimationRequest(pgmAnimationRequest& request) const override;
    // The displacement sequence loops (a weighted one picks again).
    void copyAnimation(pgmActionAnimation& out, const pgmActionAnimation& animation) const override;

    // Standing where the owner stands, facing its forward axis, no speed.
    // The approach timer is left to the controllers.
    void resetStep();
    pgmDisplacementInfo& getStep() { return m_step; }
    const pgmDisplacementInfo& getStep() const { return m_step; }
    void setActionSet(const pgmActionSet* set, int32_t stance);
    const pgmActionSet* getActionSet() const { return m_actionSet; }
    // Adds to this frame's push (the pushes of a frame start from zero).
    void addPush(const CommonCore::zdVec3& push);
    // The push with its part along the owner's forward axis scaled by factor
    // and its part along the side axis kept.
    CommonCore::zdVec3 getPush(float factor) const;
    bool isUrgentMove() const { return m_urgentMove; }
    void setUrgentMove(bool on) { m_urgentMove = on; }
    bool isMovingByPush() const { return m_moving; }
    void setSlowDownDistance(float distance) { m_slowDownDistance = distance; }
    float getApproachDuration() const { return m_approachDuration; }
    float getApproachRemaining() const { return m_approachRemaining; }
    // The timed approach: its whole length and the time left.
    void setApproach(float duration, float remaining)
    {
        m_approachDuration = duration;
        m_approachRemaining = remaining;
    }

    // The displacement definition of the action set that best fits the move
    // m and the final facing f (both in the character's local frame), at
    // speed s eased through the range; null when none fits.
    const pliActionInfo* selectAnimation(const CommonCore::zdVec3& move, const CommonCore::zdVec3& facing, float speed,
                                         const pgmSpeedRange& range);
    const CommonCore::zdVector<Candidate>& getCandidates() const { return m_candidates; }

private:
    pgmDisplacementInfo m_step;
    int32_t m_stance = 4;
    const pgmActionSet* m_actionSet = nullptr;
    bool m_urgentMove = false;
    bool m_moving = false;
    pgmSmoothedVec3 m_push;
    float m_slowDownDistance = -1.0f;
    float m_approachDuration = -1.0f;
    float m_approachRemaining = 0.0f;
    const pliActionInfo* m_chosenAction = nullptr;
    CommonCore::zdVector<Candidate> m_candidates;
};

// A speed eased through {low, mid, high}: below low, low; above high, high;
// between, a smoothstep from the lower bound of its half.
float pgmRemapSpeed(const pgmSpeedRange& range, float speed);
// Seconds to travel v at speed: 0 for a vector shorter than 0.001, the
// largest float for a speed of 0 or less.
float pgmTravelTime(const CommonCore::zdVec3& v, float speed);
// The cost of a displacement definition for a move, a final facing and a
// speed: its turn away from the move and from the facing (over k) and the
// square of the difference of the travel times.
float pgmDisplacementCost(const CommonCore::zdVec3& move, const CommonCore::zdVec3& facing, float speed, float k,
                          const pliDisplacementInfo& displacement);
} // namespace ZendelGame
