/*
 * Defines the pliMusic library type and the tests that tell whether a record gives playback
 * anything to do.
 */
#include "Play/PlayLibrary/Sound/pliMusic.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliMusic, "music")

bool pliMusic::hasSound(const pliMusic* music)
{
    if (!music)
        return false;
    const char* bank = music->bank.get();
    const char* sound = music->sound.get();
    // A null text counts as missing, just like an empty one.
    return bank && bank[0] && sound && sound[0];
}

bool pliMusic::isPlayable(const pliMusic* music) { return music && (bool(music->clear) || hasSound(music)); }
} // namespace ZendelGame
