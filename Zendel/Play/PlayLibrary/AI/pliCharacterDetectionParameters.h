#pragma once
// pliCharacterDetectionParameters: a character's own detection ranges and
// the rotation of its detection frame. The vector starts on a 16-byte
// boundary, after 4 bytes of padding.

#include "Play/PlayLibrary/AI/pliDetectionParameters.h"

namespace ZendelGame
{
#define pliCharacterDetectionParameters_FIELDS(F) F(32, rotation, zdLibVector3, Optional, 0.0f, 0.0f, 0.0f)
ZD_LIB_DERIVED_TYPE(pliCharacterDetectionParameters, pliDetectionParameters, 48);
struct pliCharacterDetectionParameters : pliCharacterDetectionParameters_Base
{
};
} // namespace ZendelGame
