/*
 * Feeds an item's model file into the list of meshes merged into the wearer's body. The item holds
 * no model handle and leaves the other model operations to its base, so its whole display goes
 * through collectMeshFiles.
 */
#include "Play/PlayGame/Items/pgmEquipmentMerged.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Play/PlayLibrary/Items/pliEquipmentItemDesc.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmEquipmentMerged::s_classDefinition;

const char* pgmEquipmentMerged::getRegisteredName() { return "EquipmentMerged"; }

gcoGameObject* pgmEquipmentMerged::create()
{
    return CommonCore::create<pgmEquipmentMerged>("PlayGame\\pgmEquipmentMerged.cpp", __LINE__);
}

[[maybe_unused]] static const bool s_equipmentMergedRegistered = pgmEquipmentMerged::s_classDefinition.initWithFactory(
    &pgmEquipmentItem::s_classDefinition, sizeof(pgmEquipmentMerged), &pgmEquipmentMerged::getRegisteredName,
    &pgmEquipmentMerged::create);

bool pgmEquipmentMerged::collectMeshFiles(pgmMeshFileLists& lists) const
{
    if (const pliEquipmentItemDesc* definition = getDefinition())
    {
        const pliEquipmentModel* model = definition->model.get();
        const char* file = model ? model->file.get() : nullptr;
        // An empty name would be a useless entry for the body build. The definition's own text
        // pointer is added, so the definition must outlive the list.
        if (file && *file)
            lists.merged.pushBack(file);
    }
    return true;
}
} // namespace ZendelGame
