#pragma once
// pliEquipmentLinked: an equipment item whose model hangs on a bone of the
// wearer. Bytes 88 to 95 are padding: the attachment holds vectors and sits on
// a 16-byte boundary.

#include "Play/PlayLibrary/Items/pliEquipmentBoneAttachment.h"
#include "Play/PlayLibrary/Items/pliEquipmentItemDesc.h"

namespace ZendelGame
{
#define pliEquipmentLinked_FIELDS(F) F(96, attachment, zdLibSubElement<pliEquipmentBoneAttachment>)
ZD_LIB_DERIVED_TYPE(pliEquipmentLinked, pliEquipmentItemDesc, 144);
struct pliEquipmentLinked : pliEquipmentLinked_Base
{
};
} // namespace ZendelGame
