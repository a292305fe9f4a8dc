/*
 * Instantiates the schema type of pliEquipmentModel as "model", a name pliEquipmentBoneAttachment
 * also uses.
 */
#include "Play/PlayLibrary/Items/pliEquipmentModel.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliEquipmentModel, "model")
} // namespace ZendelGame
