#pragma once
// pliModel: the model of a character or of a graphic controller: its file, its
// scale, and the parts merged into it or deforming it. The vector makes the
// record 16-byte aligned wherever it is embedded.

#include "Play/PlayLibrary/Bodies/pliModelPart.h"

namespace ZendelGame
{
#define pliModel_FIELDS(F)                                                                                             \
    F(0, file, zdLibFileName, Required)                                                                                \
    F(16, scale, zdLibVector3, Optional, 1.0f, 1.0f, 1.0f)                                                             \
    F(32, merge, zdLibArray<pliModelPart>)                                                                             \
    F(40, deformation, zdLibArray<pliModelPart>)
ZD_LIB_PLAIN_TYPE(pliModel, 48);
struct pliModel : pliModel_Base
{
};
} // namespace ZendelGame
