#pragma once
// pliLevelStartCue: the music played when a level starts.

#include "Play/PlayLibrary/Sound/pliMusic.h"

namespace ZendelGame
{
#define pliLevelStartCue_FIELDS(F) F(0, music, zdLibSubElementPtr<pliMusic>)
ZD_LIB_PLAIN_TYPE(pliLevelStartCue, 4);
struct pliLevelStartCue : pliLevelStartCue_Base
{
};
} // namespace ZendelGame
