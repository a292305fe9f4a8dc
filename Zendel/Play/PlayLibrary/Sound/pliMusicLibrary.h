#pragma once
// pliMusicLibrary: the root record of the music library ("music_library.zli"):
// the music of each level, keyed by level name. The music manager reads it
// through the lookups below; each answers null while no library is loaded,
// for a null name, an unknown level or a cue the level lacks.

#include "Play/PlayLibrary/Sound/pliMusicLevel.h"

namespace ZendelGame
{
#define pliMusicLibrary_FIELDS(F) F(0, levels, zdLibHashMap<zdLibArray<pliMusicLevel>>)
ZD_LIB_PLAIN_TYPE(pliMusicLibrary, 32);
struct pliMusicLibrary : pliMusicLibrary_Base
{
    static constexpr const char* kFileName = "music_library.zli";

    // The music library now loaded, or null.
    static pliMusicLibrary* getCurrent();
    static pliMusicLevel* findLevel(const char* level);
    // The level's start cue (null when the level has none).
    static pliLevelStartCue* findLevelStartCue(const char* level);
    static pliSoundGenericCue* findCue(const char* level, const char* cue);
    static pliCutsceneCue* findCutsceneCue(const char* level, const char* cue);
    static pliDialogCue* findDialogCue(const char* level, const char* cue);
    static pliSquadCue* findSquadCue(const char* level, const char* cue);

    // The music to play under the name `name` in `level`: the squad cue's
    // music when a squad cue has that name, else the generic cue's; null
    // when neither exists.
    static pliMusic* findMusicByName(const char* level, const char* name);
    // The dialogue cue of a node: its name without the first character,
    // looked up only for names longer than one character.
    static pliDialogCue* findDialogNodeCue(const char* level, const char* nodeName);
};
} // namespace ZendelGame
