/*
 * Instantiates the schema type of pliEquipmentDeformation under the name "deformation".
 */
#include "Play/PlayLibrary/Items/pliEquipmentDeformation.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliEquipmentDeformation, "deformation")
} // namespace ZendelGame
