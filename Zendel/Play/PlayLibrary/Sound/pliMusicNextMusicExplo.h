#pragma once
// pliMusicNextMusicExplo: the exploration music that follows a fight. It plays like
// any pliMusic; the type only marks its role in a squad cue.

#include "Play/PlayLibrary/Sound/pliMusic.h"

namespace ZendelGame
{
#define pliMusicNextMusicExplo_FIELDS(F)
ZD_LIB_DERIVED_TYPE(pliMusicNextMusicExplo, pliMusic, 20);
struct pliMusicNextMusicExplo : pliMusicNextMusicExplo_Base
{
};
} // namespace ZendelGame
