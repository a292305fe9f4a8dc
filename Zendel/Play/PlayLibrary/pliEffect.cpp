#include "Play/PlayLibrary/pliEffect.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliEffect, "pliEffect")
} // namespace ZendelGame
