#pragma once
// gciGacCutMaster: the frame of reference of a cutscene. A cutscene placed at
// launch names the actor it plays at (its anchor); the master snaps onto the
// anchor's place after the frame's camera update, so that the whole
// cutscene plays there.

#include "Common/CommonCore/zdString.h"
#include "Game/GameCore/gcoGameActor.h"

namespace ZendelGame
{
class gciGacCutMaster : public gcoGameActor
{
    GCO_DECLARE_CLASS()

public:
    explicit gciGacCutMaster(const char* label = nullptr) : gcoGameActor(label) {}
    // The anchor name's room goes back to the cinematic spares.
    ~gciGacCutMaster() override;
    static gcoGameObject* createWithArg(uintptr_t handle);

    // Editor view: two orange cones at the master's origin, the second
    // turned by an eighth of a turn, so its heading shows.
    bool drawDebugDetails(const float* transform, uint32_t* debugFlags) override;

    // The anchor by engine name, written into room the cinematic spares
    // lend; a snap is pending afterwards.
    void setAnchorName(const char* name);
    // The actor's engine name becomes the anchor (nothing for null).
    void setAnchorFromActor(const gcoGameActor* actor);
    const char* getAnchorName() const { return m_anchorName.c_str() ? m_anchorName.c_str() : ""; }
    bool isAnchorPending() const { return m_anchorPending != 0; }
    // Clears the pending snap and takes the anchor actor's position and
    // rotation; stays where it is when the name finds no actor.
    void snapToAnchor();

private:
    CommonCore::zdString m_anchorName;
    uint8_t m_anchorPending = 0;
};
} // namespace ZendelGame
