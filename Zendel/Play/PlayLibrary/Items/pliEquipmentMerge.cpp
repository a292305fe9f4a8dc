/*
 * Instantiates the schema type of pliEquipmentMerge under the name "merge".
 */
#include "Play/PlayLibrary/Items/pliEquipmentMerge.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliEquipmentMerge, "merge")
} // namespace ZendelGame
