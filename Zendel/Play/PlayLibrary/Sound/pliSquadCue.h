#pragma once
// pliSquadCue: the music of a squad's fight: its music, the music once the
// fight engages, the jingle of a won fight and the exploration music after.

#include "Play/PlayLibrary/Sound/pliMusicEngaged.h"
#include "Play/PlayLibrary/Sound/pliMusicJingle.h"
#include "Play/PlayLibrary/Sound/pliMusicNextMusicExplo.h"

namespace ZendelGame
{
#define pliSquadCue_FIELDS(F)                                                                                          \
    F(0, name, zdLibHashEntry)                                                                                         \
    F(20, music, zdLibSubElementPtr<pliMusic>)                                                                         \
    F(24, engaged, zdLibSubElementPtr<pliMusicEngaged>)                                                                \
    F(28, winJingle, zdLibSubElementPtr<pliMusicJingle>)                                                               \
    F(32, nextMusicExplo, zdLibSubElementPtr<pliMusicNextMusicExplo>)
ZD_LIB_PLAIN_TYPE(pliSquadCue, 36);
struct pliSquadCue : pliSquadCue_Base
{
};
} // namespace ZendelGame
