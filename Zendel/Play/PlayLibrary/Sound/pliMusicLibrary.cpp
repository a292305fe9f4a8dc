/*
 * Looks up level music in the music library now loaded. findLevel fetches the library and finds
 * the level's record, and the cue lookups go through it to search one map each. The library is
 * fetched again on each lookup; no pointer to it is kept here.
 */
#include "Play/PlayLibrary/Sound/pliMusicLibrary.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliMusicLibrary, "pliMusicLibrary")

pliMusicLibrary* pliMusicLibrary::getCurrent()
{
    return static_cast<pliMusicLibrary*>(getStaticMetadata()->getCurrentInstance());
}

pliMusicLevel* pliMusicLibrary::findLevel(const char* level)
{
    pliMusicLibrary* library = level ? getCurrent() : nullptr;
    return library ? library->levels.findRecord(level) : nullptr;
}

pliLevelStartCue* pliMusicLibrary::findLevelStartCue(const char* level)
{
    pliMusicLevel* found = findLevel(level);
    return found ? found->levelStartCue.get() : nullptr;
}

pliSoundGenericCue* pliMusicLibrary::findCue(const char* level, const char* cue)
{
    pliMusicLevel* found = cue ? findLevel(level) : nullptr;
    return found ? found->cues.findRecord(cue) : nullptr;
}

pliCutsceneCue* pliMusicLibrary::findCutsceneCue(const char* level, const char* cue)
{
    pliMusicLevel* found = cue ? findLevel(level) : nullptr;
    return found ? found->cutsceneCues.findRecord(cue) : nullptr;
}

pliDialogCue* pliMusicLibrary::findDialogCue(const char* level, const char* cue)
{
    pliMusicLevel* found = cue ? findLevel(level) : nullptr;
    return found ? found->dialogCues.findRecord(cue) : nullptr;
}

pliSquadCue* pliMusicLibrary::findSquadCue(const char* level, const char* cue)
{
    pliMusicLevel* found = cue ? findLevel(level) : nullptr;
    return found ? found->squadCues.findRecord(cue) : nullptr;
}

pliMusic* pliMusicLibrary::findMusicByName(const char* level, const char* name)
{
    // A squad cue of that name ends the search even when its music is null; the generic cue is
    // tried only when no squad cue is found.
    if (pliSquadCue* squad = findSquadCue(level, name))
        return squad->music.get();
    pliSoundGenericCue* cue = findCue(level, name);
    return cue ? cue->music.get() : nullptr;
}

pliDialogCue* pliMusicLibrary::findDialogNodeCue(const char* level, const char* nodeName)
{
    // The checks run left to right, so nodeName[1] is read only once a first character is known to
    // exist. The node "Aintro" searches for "intro"; "A" gives null.
    if (!nodeName || !nodeName[0] || !nodeName[1])
        return nullptr;
    return findDialogCue(level, nodeName + 1);
}
} // namespace ZendelGame
