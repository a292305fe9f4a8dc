#pragma once
// pliCutsceneCue: the music at the start and at the end of a cutscene, keyed
// by the cutscene file's name without its extension.

#include "Play/PlayLibrary/Sound/pliMusic.h"

namespace ZendelGame
{
#define pliCutsceneCue_FIELDS(F)                                                                                       \
    F(0, name, zdLibHashEntry)                                                                                         \
    F(20, startCutscene, zdLibSubElementPtr<pliMusic>)                                                                 \
    F(24, endCutscene, zdLibSubElementPtr<pliMusic>)
ZD_LIB_PLAIN_TYPE(pliCutsceneCue, 28);
struct pliCutsceneCue : pliCutsceneCue_Base
{
};
} // namespace ZendelGame
