#pragma once
// pliMusicEngaged: the music of a squad's fight once it engages. It plays like
// any pliMusic; the type only marks its role in a squad cue.

#include "Play/PlayLibrary/Sound/pliMusic.h"

namespace ZendelGame
{
#define pliMusicEngaged_FIELDS(F)
ZD_LIB_DERIVED_TYPE(pliMusicEngaged, pliMusic, 20);
struct pliMusicEngaged : pliMusicEngaged_Base
{
};
} // namespace ZendelGame
