#pragma once
// pliVoiceBank: the sound bank file that holds an actor's voice.

#include "Common/CommonCore/zdLibDeclare.h"

namespace ZendelGame
{
#define pliVoiceBank_FIELDS(F) F(0, file, zdLibFileName, Required)
ZD_LIB_PLAIN_TYPE(pliVoiceBank, 4);
struct pliVoiceBank : pliVoiceBank_Base
{
};
} // namespace ZendelGame
