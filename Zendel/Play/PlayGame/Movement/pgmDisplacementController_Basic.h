#pragma once
// pgmDisplacementController_Basic: the controller every character carries for
// orders that name none. It follows the route of the character's path
// following to the request's destination: travelling on the animations'
// root motion until near, then, with an arrival tolerance, a timed approach
// that steps the last stretch and turns to the facing target.

#include "Play/PlayGame/Movement/pgmDisplacementController.h"

namespace ZendelGame
{
class pgmDisplacementController_Basic : public pgmDisplacementController
{
    GCO_DECLARE_CLASS()

public:
    // Embedded in every character action controller.
    pgmDisplacementController_Basic() = default;
    ~pgmDisplacementController_Basic() override = default;

    void computeStep(pgmDisplacementOrder& order, pgmGCoCharacterActionController& controller,
                     pgmActionDisplacement& action, const gcoFrameData* frame) override;
};
} // namespace ZendelGame
