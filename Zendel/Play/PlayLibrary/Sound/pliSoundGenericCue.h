#pragma once
// pliSoundGenericCue: a music played by name (when no squad cue has that
// name).

#include "Play/PlayLibrary/Sound/pliMusic.h"

namespace ZendelGame
{
#define pliSoundGenericCue_FIELDS(F)                                                                                   \
    F(0, name, zdLibHashEntry)                                                                                         \
    F(20, music, zdLibSubElementPtr<pliMusic>)
ZD_LIB_PLAIN_TYPE(pliSoundGenericCue, 24);
struct pliSoundGenericCue : pliSoundGenericCue_Base
{
};
} // namespace ZendelGame
