#pragma once
// pliCamera: the camera that frames a character in a preview view: its
// position and rotation, the turn about z given to the previewed character
// (the preview screen turns the character by its negation) and the field of
// view in degrees. Bytes 40 to 47 are padding.

#include "Common/CommonCore/zdLibDeclare.h"

namespace ZendelGame
{
#define pliCamera_FIELDS(F)                                                                                            \
    F(0, position, zdLibVector3, Optional, 0.0f, 0.0f, 0.0f)                                                           \
    F(16, rotation, zdLibVector3, Optional, 0.0f, 0.0f, 0.0f)                                                          \
    F(32, rotateCharacterZ, zdLibFloat, Optional, 0.0f)                                                                \
    F(36, FOV, zdLibFloat, Optional, 45.0f)
ZD_LIB_PLAIN_TYPE(pliCamera, 48);
struct pliCamera : pliCamera_Base
{
};
} // namespace ZendelGame
