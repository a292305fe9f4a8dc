#pragma once
// gciGacCutMaster: the frame of reference of a cutscene. Only its class
// record exists so far (its factory around an engine object comes with the
// actor); the master grows here.

#include "Game/GameCore/gcoGameActor.h"

namespace ZendelGame
{
class gciGacCutMaster : public gcoGameActor
{
    GCO_DECLARE_CLASS()
};
} // namespace ZendelGame
