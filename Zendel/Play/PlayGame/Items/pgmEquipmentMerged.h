#pragma once
// pgmEquipmentMerged ("EquipmentMerged"): an item whose model is merged into
// the wearer's body mesh instead of showing apart.

#include "Play/PlayGame/Items/pgmEquipmentItem.h"

namespace ZendelGame
{
class pgmEquipmentMerged : public pgmEquipmentItem
{
    GCO_DECLARE_CLASS()

public:
    static gcoGameObject* create();
    // Adds its model file to the merged meshes; true even without a model,
    // so that the wearer builds its body from the equipment's lists.
    bool collectMeshFiles(pgmMeshFileLists& lists) const override;
};
} // namespace ZendelGame
