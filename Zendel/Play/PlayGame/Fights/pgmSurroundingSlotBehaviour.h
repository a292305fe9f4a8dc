#pragma once
// pgmSurroundingSlotBehaviour: six places around a character (one every 60
// degrees from +x) that its attackers are given, so that each has its own
// spot. Other characters' displacement requests towards the owner ask for a
// slot during a frame; update, run once per frame after every request, hands
// them out:
//   - a requester near enough (keepDistance) to the point of the slot it held
//     keeps it (not for slot mode 3, which is always placed anew);
//   - the others take the free slot whose point is nearest to them;
//   - a slot whose free space is shorter than a request's minimum is skipped.
// A slot's point lies on the band from the owner's melee reach outwards
// (range requests) or at the offset in the owner's frame (offset requests).
//
// Each slot also measures with rays (answered on a later frame) how far the
// space is free in its direction; pushFromObstacles turns short ones into a
// push of the owner away from walls.
//
// The combatants that fill the sectors are handed to update by the caller
// (the fight manager's controller pass, with the fight's fighters, for every
// engaged fighter each frame). The debug drawing shows while "SLOT\DebugDraw"
// or the fight manager's "FIGHTMANAGER\DrawSlots" is on.

#include "Common/CommonCore/zdVec3.h"
#include "Common/CommonCore/zdVector.h"
#include "Play/PlayGame/Fights/pgmSurroundingSlot.h"

namespace ZendelGame
{
class pgmPlaceGrid;

// A request for a slot, alive for one update.
struct pgmSlotRequest
{
    virtual ~pgmSlotRequest() = default;

    gcoGameActor* actor = nullptr;
    int32_t mode = 0; // 2 or 3
    float minDistance = 0.0f;
    float maxDistance = FLT_MAX;
    float distanceToOwner = FLT_MAX;
    uint8_t isOffset = 0;
    CommonCore::zdVec3 offset; // in the owner's frame (right, forward, up)
    uint8_t assigned = 0;
};

class pgmSurroundingSlotBehaviour : public gcoGameObject
{
    GCO_DECLARE_CLASS()

public:
    static gcoGameObject* create();

    static constexpr int32_t kSlotCount = 6;
    // Slot mode that is always placed anew.
    static constexpr int32_t kModeReplace = 3;
    // Slot mode whose crowded slots are reported.
    static constexpr int32_t kModeKeep = 2;
    // The free-space rays run this high above the owner and this far.
    static constexpr float kRayHeight = 140.0f;
    static constexpr float kRayLength = 400.0f;
    // Free space beyond the owner's melee range needed to stand in.
    static constexpr float kRoomBeyondMelee = 100.0f;
    // Walls nearer than this push the owner away.
    static constexpr float kPushRange = 300.0f;
    static constexpr uint32_t kRayMask = 0x63;

    pgmSurroundingSlotBehaviour();
    ~pgmSurroundingSlotBehaviour() override = default;

    void release(bool destroying) override;
    bool drawDebugDetails(const float* transform, uint32_t* debugFlags) override;
    void setOwner(gcoGameObject* owner) override;
    // Room for a frame's requests from count attackers (a crowd's favourite
    // target in a large fight draws more than its slots). False when refused.
    bool reserveRequests(int32_t count) { return m_requests.reserve(count); }

    // Queue a request for this update; null for the owner itself or an actor
    // that already asked in this update.
    virtual pgmSlotRequest* addOffsetRequest(gcoGameActor* actor, int32_t mode, float x, float y, float z);
    virtual pgmSlotRequest* addRangeRequest(gcoGameActor* actor, int32_t mode, float minDistance, float maxDistance);

    // Hands the slots out (see above). `force` measures and sorts even
    // without requests. `allowRaycasts` off leaves every slot unlimited room
    // and casts nothing. `combatantPositions`, when given, holds each
    // combatant's position (read once for every owner's update of a frame;
    // otherwise each combatant is asked for it); `combatantGrid`, when given
    // with them, holds those positions by index, and the crowding test looks
    // only at the combatants of the cells around the owner.
    // `combatantsInFight`, when given with the positions, holds for each
    // combatant whether it takes part in the fight (kInFight or
    // kNotInFight: enabled, and its state lets it be controlled) or
    // kInFightUnknown until a crowding test asks the combatant and keeps the
    // answer there, so that the frame's updates ask each combatant once.
    static constexpr uint8_t kNotInFight = 0;
    static constexpr uint8_t kInFight = 1;
    static constexpr uint8_t kInFightUnknown = 2;
    // Whether a combatant takes part in the fight (see
    // pgmFightManager::canBeInFight); with `known`, the answer kept there
    // is read, or asked once and kept.
    static bool takesPart(const gcoGameActor* actor, uint8_t* known);
    void update(float frameTime, bool force, gcoGameActor* const* combatants, int32_t combatantCount,
                bool allowRaycasts = true, const CommonCore::zdVec3* combatantPositions = nullptr,
                const pgmPlaceGrid* combatantGrid = nullptr, uint8_t* combatantsInFight = nullptr);

    // The frame's requests go unanswered (the owner takes no part in the
    // fight this frame).
    void dropRequests() { m_requests.clear(); }

    bool holdsSlot(const gcoGameActor* actor) const;
    bool hasFreeSlot() const;
    // For a holder: its slot's point and laterAssigned, true unless crowded.
    // Otherwise the actor's own position and false.
    bool getSlotPoint(const gcoGameActor* actor, CommonCore::zdVec3& point, bool& laterAssigned) const;
    bool getSlotBand(const gcoGameActor* actor, CommonCore::zdVec3& point, CommonCore::zdVec3& nearPoint,
                     CommonCore::zdVec3& farPoint) const;
    // Adds to `offset` the push away from walls nearer than kPushRange.
    void pushFromObstacles(CommonCore::zdVec3& offset) const;

    const pgmSurroundingSlot& getSlot(int32_t index) const { return m_slots[index]; }
    // The unit direction of a slot from the owner: slot i at i * 60 degrees from +x.
    static const CommonCore::zdVec3& getSlotDirection(int32_t index);
    int32_t getRequestCount() const { return m_requests.getCount(); }

    uint8_t debugDraw = 0;
    float keepDistance = 600.0f;

private:
    pgmSlotRequest* addRequest(gcoGameActor* actor, int32_t mode);
    gcoGameActor* ownerActor() const;
    // The slot's band: its point, and the near and far ends of the band it
    // lies on.
    struct Band
    {
        CommonCore::zdVec3 point;
        CommonCore::zdVec3 nearPoint;
        CommonCore::zdVec3 farPoint;
    };

    // The index of a holder's slot, or -1.
    int32_t slotOf(const gcoGameActor* actor) const;
    void measureFreeSpace(bool allowRaycasts);
    void computePoints(int32_t slot, const pgmSlotRequest& request, CommonCore::zdVec3 points[3]) const;
    // The slot whose direction a (unit) direction from the owner falls
    // nearest to: the sector it lies in.
    static int32_t sectorOf(const CommonCore::zdVec3& direction);
    // `inFight`: the update's combatantsInFight (the crowding test's answers
    // are kept there), handed along rather than kept in the behaviour, whose
    // size the action controller's line order counts on.
    bool isCrowded(int32_t slot, const gcoGameActor* requester, uint8_t* inFight) const;
    void take(int32_t slot, pgmSlotRequest& request, const CommonCore::zdVec3 points[3], bool crowding,
              bool& firstAssigned, uint8_t* inFight);
    void setBand(int32_t slot, const CommonCore::zdVec3 points[3]);

    // What every update reads first, then the bands, which only requests
    // read and write.
    pgmSurroundingSlot m_slots[kSlotCount];
    CommonCore::zdVector<pgmSlotRequest> m_requests;
    // The combatants handed to the update running, for the crowding test.
    gcoGameActor* const* m_combatants = nullptr;
    const CommonCore::zdVec3* m_combatantPositions = nullptr;
    const pgmPlaceGrid* m_combatantGrid = nullptr;
    int32_t m_combatantCount = 0;
    Band m_bands[kSlotCount];
};
} // namespace ZendelGame
