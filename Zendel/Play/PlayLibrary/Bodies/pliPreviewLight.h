#pragma once
// pliPreviewLight: one light of a character preview: intensity, colour (0 to
// 255 per channel) and position. Bytes 4 to 15 are padding.

#include "Common/CommonCore/zdLibDeclare.h"

namespace ZendelGame
{
#define pliPreviewLight_FIELDS(F)                                                                                      \
    F(0, intensity, zdLibFloat, Optional, 1.0f)                                                                        \
    F(16, color, zdLibVector3, Optional, 255.0f, 255.0f, 255.0f)                                                       \
    F(32, position, zdLibVector3, Optional, 200.0f, 0.0f, 100.0f)
ZD_LIB_PLAIN_TYPE(pliPreviewLight, 48);
struct pliPreviewLight : pliPreviewLight_Base
{
};
} // namespace ZendelGame
