#pragma once
// pliSoundSettings: the sound settings of a game actor: its voice bank, when
// it has one.

#include "Play/PlayLibrary/Sound/pliVoiceBank.h"

namespace ZendelGame
{
#define pliSoundSettings_FIELDS(F) F(0, voiceBank, zdLibSubElementPtr<pliVoiceBank>)
ZD_LIB_PLAIN_TYPE(pliSoundSettings, 4);
struct pliSoundSettings : pliSoundSettings_Base
{
};
} // namespace ZendelGame
