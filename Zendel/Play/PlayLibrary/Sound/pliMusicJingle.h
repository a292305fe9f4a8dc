#pragma once
// pliMusicJingle: the jingle of a won fight. It plays like
// any pliMusic; the type only marks its role in a squad cue.

#include "Play/PlayLibrary/Sound/pliMusic.h"

namespace ZendelGame
{
#define pliMusicJingle_FIELDS(F)
ZD_LIB_DERIVED_TYPE(pliMusicJingle, pliMusic, 20);
struct pliMusicJingle : pliMusicJingle_Base
{
};
} // namespace ZendelGame
