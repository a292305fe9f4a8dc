#pragma once
// pliMusic: a music to play: the sound `sound` of the bank file `bank`, with
// a transition the host's music playback interprets (the module passes it on
// unchanged). `clear` first stops the music playing. A record is playable
// when `clear` is set or both texts are non-empty.

#include "Common/CommonCore/zdLibDeclare.h"

namespace ZendelGame
{
// Values of the host's music playback; the game names none of them.
enum pliLibEMusicTransition : int32_t
{
    pliLibEMusicTransition_Default = 0,
};

#define pliMusic_FIELDS(F)                                                                                             \
    F(4, bank, zdLibString, Required)                                                                                  \
    F(8, sound, zdLibString, Required)                                                                                 \
    F(12, clear, zdLibBool, Optional, false)                                                                           \
    F(16, transition, zdLibEnum<pliLibEMusicTransition>, Optional, pliLibEMusicTransition_Default)
ZD_LIB_VIRTUAL_TYPE(pliMusic, 20);
struct pliMusic : pliMusic_Base
{
    // Both texts are non-empty.
    static bool hasSound(const pliMusic* music);
    // `clear` is set or hasSound; false for null.
    static bool isPlayable(const pliMusic* music);
};
} // namespace ZendelGame
