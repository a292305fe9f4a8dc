#pragma once
// pciGacCutCurvePos ("pciGacCutCurvePos"): a key handle of the curve editor,
// placed at the position of one key of an edited cutscene position track.
// A key that starts or ends a hand-tangent segment has tangent handles: the
// one after the key (outTangent) and the one before it (inTangent). While
// the user drags the handle its tangent handles follow it; while the user
// drags one of its tangent handles the tangents are read back from them.
// Saved as an empty section "pciGacCutCurvePos" version 1, then the
// waypoint's part.
//
// The handle observes its tangent handles, so that one the world takes down
// first is not used afterwards.

#include "Common/CommonCore/zdMatrix44.h"
#include "Game/GameCore/gcoGameActorObserver.h"
#include "Play/PlayGame/World/pgmWaypoint.h"

namespace ZendelGame
{
class pciGacCutCurveTang;

class pciGacCutCurvePos : public pgmWaypoint, public gcoGameActorObserver
{
    GCO_DECLARE_CLASS()

public:
    // Deleting an actor is the game object's destroy, not the observer's.
    using pgmWaypoint::destroy;

    explicit pciGacCutCurvePos(const char* label = nullptr);
    ~pciGacCutCurvePos() override = default;
    static gcoGameObject* createWithArg(uintptr_t handle);

    // --- overrides
    bool serialize(Zendel::zdiArchive& archive) override;
    // A marker of kind 7 at the handle, and a line to each tangent handle.
    bool drawDebugDetails(const float* transform, uint32_t* debugFlags) override;
    bool drawDebug(const float*, uint32_t*) override { return false; }
    // Mode 0: the cube -8..8; mode 1: zero corners; other modes false.
    bool getBounds(int32_t mode, float minimum[3], float maximum[3]) const override;
    // Stops observing the tangent handles, then the actor's release.
    void release(bool destroying) override;
    // A tangent handle going: its slot is emptied.
    void onActorDestroyed(gcoGameActor* actor) override;

    pciGacCutCurveTang* getInTangent() const { return m_inTangent; }
    pciGacCutCurveTang* getOutTangent() const { return m_outTangent; }
    // Takes the tangent handle (observed); the one it replaces is forgotten.
    void setInTangent(pciGacCutCurveTang* tangent);
    void setOutTangent(pciGacCutCurveTang* tangent);

    bool isDragged() const { return m_dragged; }
    void setDragged(bool on) { m_dragged = on; }
    bool isTangentDragged() const { return m_tangentDragged; }
    void setTangentDragged(bool on) { m_tangentDragged = on; }

    // Puts each tangent handle a tenth of its tangent away from this handle,
    // turned along the tangent (on the handle, unturned, for a zero
    // tangent), and keeps where it sits relative to the handle.
    void placeTangentHandles();
    // The per-frame step: a dragged handle carries its tangent handles with
    // it; while a tangent handle is dragged its tangent is read back from it.
    void followDrag();

private:
    void setTangentSlot(pciGacCutCurveTang*& slot, pciGacCutCurveTang* tangent);
    void placeTangentHandle(pciGacCutCurveTang* tangent, CommonCore::zdMatrix44& local);
    void readTangent(pciGacCutCurveTang* tangent, CommonCore::zdMatrix44& local);

    pciGacCutCurveTang* m_inTangent = nullptr;
    pciGacCutCurveTang* m_outTangent = nullptr;
    // The tangent handles' transforms relative to this handle.
    CommonCore::zdMatrix44 m_inTangentLocal;
    CommonCore::zdMatrix44 m_outTangentLocal;
    bool m_dragged = false;
    bool m_tangentDragged = false;
};
} // namespace ZendelGame
