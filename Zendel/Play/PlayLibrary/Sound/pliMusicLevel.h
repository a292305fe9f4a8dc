#pragma once
// pliMusicLevel: the music of one level, keyed by the level's name (the name
// of its world): its start cue and its cues by name, cutscene, dialogue node
// and squad.

#include "Play/PlayLibrary/Sound/pliCutsceneCue.h"
#include "Play/PlayLibrary/Dialogs/pliDialogCue.h"
#include "Play/PlayLibrary/Sound/pliLevelStartCue.h"
#include "Play/PlayLibrary/Sound/pliSoundGenericCue.h"
#include "Play/PlayLibrary/Sound/pliSquadCue.h"

namespace ZendelGame
{
#define pliMusicLevel_FIELDS(F)                                                                                        \
    F(0, name, zdLibHashEntry)                                                                                         \
    F(20, levelStartCue, zdLibSubElementPtr<pliLevelStartCue>)                                                         \
    F(24, cues, zdLibHashMap<zdLibArray<pliSoundGenericCue>>)                                                          \
    F(56, cutsceneCues, zdLibHashMap<zdLibArray<pliCutsceneCue>>)                                                      \
    F(88, dialogCues, zdLibHashMap<zdLibArray<pliDialogCue>>)                                                          \
    F(120, squadCues, zdLibHashMap<zdLibArray<pliSquadCue>>)
ZD_LIB_PLAIN_TYPE(pliMusicLevel, 152);
struct pliMusicLevel : pliMusicLevel_Base
{
};
} // namespace ZendelGame
