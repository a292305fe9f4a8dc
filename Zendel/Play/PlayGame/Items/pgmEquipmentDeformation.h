#pragma once
// pgmEquipmentDeformation ("EquipmentDeformation"): an item whose model is
// applied to the wearer's body mesh as a deformation instead of showing
// apart.

#include "Play/PlayGame/Items/pgmEquipmentItem.h"

namespace ZendelGame
{
class pgmEquipmentDeformation : public pgmEquipmentItem
{
    GCO_DECLARE_CLASS()

public:
    static gcoGameObject* create();
    // Adds its model file to the deformations; true even without a model,
    // so that the wearer builds its body from the equipment's lists.
    bool collectMeshFiles(pgmMeshFileLists& lists) const override;
};
} // namespace ZendelGame
