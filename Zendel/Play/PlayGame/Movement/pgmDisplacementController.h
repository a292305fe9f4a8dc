#pragma once
// pgmDisplacementController: what runs a displacement order. On each heavy
// update of a character action controller the order's controller (or the
// character's own basic one) computes one step into the displacement
// action, or ends the order. Controllers are never cloned.

#include "Game/GameCore/gcoGameObject.h"

namespace ZendelGame
{
class pgmActionDisplacement;
class pgmGCoCharacterActionController;
struct gcoFrameData;
struct pgmDisplacementOrder;

class pgmDisplacementController : public gcoGameObject
{
    GCO_DECLARE_CLASS()

public:
    bool copyInto(gcoGameObject*) const override { return false; }
    // One step of the order written into the action (pgmDisplacementInfo::
    // set), or the order ended with the controller's cancelDisplacement.
    virtual void computeStep(pgmDisplacementOrder& order, pgmGCoCharacterActionController& controller,
                             pgmActionDisplacement& action, const gcoFrameData* frame) = 0;
};
} // namespace ZendelGame
