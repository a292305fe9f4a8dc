#pragma once
// pliModelPart: one model file merged into or deforming a model.

#include "Common/CommonCore/zdLibDeclare.h"

namespace ZendelGame
{
#define pliModelPart_FIELDS(F) F(0, file, zdLibFileName, Required)
ZD_LIB_PLAIN_TYPE(pliModelPart, 4);
struct pliModelPart : pliModelPart_Base
{
};
} // namespace ZendelGame
