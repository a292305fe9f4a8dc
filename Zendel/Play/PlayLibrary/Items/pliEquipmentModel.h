#pragma once
// pliEquipmentModel: the model file an equipment item shows while worn.

#include "Common/CommonCore/zdLibDeclare.h"

namespace ZendelGame
{
#define pliEquipmentModel_FIELDS(F) F(0, file, zdLibFileName, Required)
ZD_LIB_PLAIN_TYPE(pliEquipmentModel, 4);
struct pliEquipmentModel : pliEquipmentModel_Base
{
};
} // namespace ZendelGame
