#pragma once
// pgmGAcFightHatch ("FightHatch"): a static trigger at a passage of a fight
// area, paired with the move limiter (its associated object) across that
// passage. The passage is open only while no fight runs and every
// controllable party member stands inside the volume. When it closes with
// the controlled character inside, the party is gathered on that
// character's side of the limiter, so that nobody is cut off from the fight
// or shut in with it; when the controlled character is idle but a busy
// fighter of the party stands on the other side, control passes to that
// fighter first and the party gathers on its side.

#include "Common/CommonCore/zdVec3.h"
#include "Common/CommonCore/zdVector.h"
#include "Game/GameCore/gcoStaticTrigger.h"

namespace ZendelGame
{
class pgmGAcCharacter;
class pgmMoveLimiter;

class pgmGAcFightHatch : public gcoStaticTrigger
{
    GCO_DECLARE_CLASS()

public:
    // Closer than this to the limiter's plane, a character counts as on
    // neither side and is moved away from it.
    static constexpr float kFarFromPlane = 80.0f;
    // The exit points lie this far from the hatch per unit of its scale,
    // and never further than kMaxExitDistance.
    static constexpr float kExitDistance = 80.0f;
    static constexpr float kMaxExitDistance = 160.0f;

    explicit pgmGAcFightHatch(const char* label = nullptr);
    pgmGAcFightHatch(const pgmGAcFightHatch&) = delete;
    pgmGAcFightHatch& operator=(const pgmGAcFightHatch&) = delete;
    ~pgmGAcFightHatch() override = default;
    static gcoGameObject* createWithArg(uintptr_t handle);

    // --- overrides
    // Section "FightHatch" version 1 (no field of its own), then the static
    // trigger's part; the editor checks the placement once afterwards.
    bool serialize(Zendel::zdiArchive& archive) override;
    // The engine's trigger details, then the limiter's normal and the two
    // exit points.
    bool drawDebugDetails(const float* transform, uint32_t* debugFlags) override;
    // The engine shows the trigger's node.
    bool drawDebug(const float* transform, uint32_t* debugFlags) override;
    // On: the limiter becomes a dynamic gameplay limiter in the hatch's
    // state. The engine object itself is left as it is.
    void applyEnabled(bool enabled) override;
    // Fight start and end, and a change of who may be controlled.
    void onGameEvent(const gcoGameEvent* event) override;
    // The static trigger's part, then the hatch's display colour.
    void activate() override;
    // The hatch keeps working: it is never switched off.
    void deactivate() override;
    void onTargetEnter(gcoGameActor* actor) override;
    void onTargetLeave(gcoGameActor* actor) override;

    // The move limiter named by the associated object, or null.
    pgmMoveLimiter* findMoveLimiter() const;
    // Editor tools: the limiter made a thin plate across the hatch; the
    // camera bodies the hatch's node meets are marked.
    void autoPositionMoveLimiter();
    void checkPlacement();

    bool getFightCondition() const { return m_fightCondition != 0; }
    bool getZoneCondition() const { return m_zoneCondition != 0; }
    bool isOpen() const { return m_isOpen != 0; }
    // Whether the player character of that party index is inside.
    bool isInside(uint32_t index) const;

    // The world point on side 0 (where the normal points) or side 1 of the
    // hatch, along the hatch's horizontal axis closest to the normal.
    CommonCore::zdVec3 exitPoint(const CommonCore::zdVec3& normal, int32_t side) const;
    // The normal of the largest face of an actor's box (the limiter's plate).
    static CommonCore::zdVec3 limiterFaceNormal(const gcoGameActor* actor);
    // 1 behind the plane through point with that normal, else 0; far tells
    // whether the actor stands more than kFarFromPlane from it.
    static int32_t sideOf(const CommonCore::zdVec3& point, const CommonCore::zdVec3& normal, const gcoGameActor* actor,
                          bool* far = nullptr);

private:
    // The party member (a controllable character) behind an actor; null otherwise.
    pgmGAcCharacter* controllableMember(gcoGameActor* actor, uint32_t* index) const;
    bool allControllablePartyInside() const;
    bool setInside(uint32_t index, uint8_t inside);
    void updateState();
    void gather(pgmMoveLimiter& limiter);
    void moveToSide(pgmGAcCharacter* character, const CommonCore::zdVec3& point, const CommonCore::zdVec3& normal,
                    pgmGAcCharacter* reference, int32_t side);
    void teleportCharacter(pgmGAcCharacter* character, pgmGAcCharacter* reference, CommonCore::zdVec3 point);

    uint8_t m_placementCheckPending = 0;
    uint8_t m_fightCondition = 1;
    uint8_t m_zoneCondition = 0;
    uint8_t m_isOpen = 0;
    // One byte per party index, grown to the highest index seen.
    CommonCore::zdVector<uint8_t> m_insideFlags;
};
} // namespace ZendelGame
