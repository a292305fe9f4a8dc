#pragma once
// gciGAcCutCamera: a camera animated by a cutscene. Only its class record
// exists so far (its factory around an engine object comes with the actor);
// the camera grows here.

#include "Game/GameCore/gcoGameActor.h"

namespace ZendelGame
{
class gciGAcCutCamera : public gcoGameActor
{
    GCO_DECLARE_CLASS()
};
} // namespace ZendelGame
