/*
 * Declares an effect record that holds the timing, the two node names and the ground handling of a
 * paired placement.
 */
#pragma once
// pliEffectSynchroPlacement: places two characters so that two named nodes
// meet, then brings the character back to the ground.

#include "Play/PlayLibrary/Effects/pliEffect.h"

namespace ZendelGame
{
// Only goalDuration is required. synchroDuration defaults to -1, which no real duration can be, so
// an omitted value stays distinct from an authored 0. Both node names default to "syncro"; that
// spelling is data and has to match the node names in the models.
#define pliEffectSynchroPlacement_FIELDS(F)                                                                            \
    F(44, goalDuration, zdLibFloat, Required)                                                                          \
    F(48, synchroDuration, zdLibFloat, Optional, -1.0f)                                                                \
    F(52, synchroFromNode, zdLibString, Optional, "syncro")                                                            \
    F(56, synchroToNode, zdLibString, Optional, "syncro")                                                              \
    F(60, setOnGround, zdLibBool, Optional, true)                                                                      \
    F(64, backToGroundDuration, zdLibFloat, Optional, 10.0f)
ZD_LIB_DERIVED_TYPE(pliEffectSynchroPlacement, pliEffect, 68);
struct pliEffectSynchroPlacement : pliEffectSynchroPlacement_Base
{
};
} // namespace ZendelGame
