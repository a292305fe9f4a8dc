/*
 * Registers an equipment item class under the name "EquipmentDeformation" and lets it add its
 * model file to the deformation meshes. The file name comes from the item's definition when the
 * lists are collected.
 */
#include "Play/PlayGame/Items/pgmEquipmentDeformation.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Play/PlayLibrary/Items/pliEquipmentItemDesc.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmEquipmentDeformation::s_classDefinition;

const char* pgmEquipmentDeformation::getRegisteredName() { return "EquipmentDeformation"; }

gcoGameObject* pgmEquipmentDeformation::create()
{
    return CommonCore::create<pgmEquipmentDeformation>("PlayGame\\pgmEquipmentDeformation.cpp", __LINE__);
}

// Registration runs during static initialisation. s_classDefinition has to stay defined above,
// since statics of one source file are initialised in order.
[[maybe_unused]] static const bool s_equipmentDeformationRegistered =
    pgmEquipmentDeformation::s_classDefinition.initWithFactory(
        &pgmEquipmentItem::s_classDefinition, sizeof(pgmEquipmentDeformation),
        &pgmEquipmentDeformation::getRegisteredName, &pgmEquipmentDeformation::create);

bool pgmEquipmentDeformation::collectMeshFiles(pgmMeshFileLists& lists) const
{
    if (const pliEquipmentItemDesc* definition = getDefinition())
    {
        const pliEquipmentModel* model = definition->model.get();
        const char* file = model ? model->file.get() : nullptr;
        // A missing model or an empty file name adds nothing, and the method still answers true.
        if (file && *file)
            lists.deformations.pushBack(file);
    }
    return true;
}
} // namespace ZendelGame
