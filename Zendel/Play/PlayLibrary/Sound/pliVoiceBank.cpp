#include "Play/PlayLibrary/Sound/pliVoiceBank.h"

namespace ZendelGame
{
// The tag differs from the type name in the letter case of its b: authored
// data names voice banks "pliVoicebank".
ZD_LIB_DEFINE_TYPE(pliVoiceBank, "pliVoicebank")
} // namespace ZendelGame
