/*
 * Gives worn items their shared base: identity (definition and key), owner binding, slot matching
 * and a versioned save section. The model operations do nothing here, so the equipment can drive a
 * plain item in the same loops as the kinds that show a model. Definition and key arrive by
 * setters after construction, and the tests that read the definition answer false until it is set.
 * A free helper turns a model node into the file names the host wants streamed.
 */
#include "Play/PlayGame/Items/pgmEquipmentItem.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Interfaces/zdiEngineObject.h"
#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayLibrary/Items/pliEquipmentItemDesc.h"
#include "Play/PlayLibrary/Items/pliItemId.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmEquipmentItem::s_classDefinition;

const char* pgmEquipmentItem::getRegisteredName() { return "EquipmentItem"; }

gcoGameObject* pgmEquipmentItem::create()
{
    return CommonCore::create<pgmEquipmentItem>("PlayGame\\pgmEquipmentItem.cpp", __LINE__);
}

[[maybe_unused]] static const bool s_equipmentItemRegistered = pgmEquipmentItem::s_classDefinition.initWithFactory(
    &gcoGameObject::s_classDefinition, sizeof(pgmEquipmentItem), &pgmEquipmentItem::getRegisteredName,
    &pgmEquipmentItem::create);

bool pgmEquipmentItem::collectMeshFiles(pgmMeshFileLists&) const { return false; }

void pgmEquipmentItem::applyEnabled(bool) {}

void pgmEquipmentItem::createModels(bool) {}

void pgmEquipmentItem::placeModels() {}

void pgmEquipmentItem::setDefinition(const pliEquipmentItemDesc* definition) { m_definition = definition; }

Zendel::zdiSceneNode pgmEquipmentItem::getModel() const { return 0; }

void pgmEquipmentItem::takeOver(pgmEquipmentItem*) {}

void pgmEquipmentItem::bindEngineObject(Zendel::zdiHandle handle, uintptr_t)
{
    Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
    // Handle 0, a missing scene service and an unknown engine object all end in a null owner,
    // replacing the owner the equipment set just before this call.
    Zendel::zdiEngineObject* engine = handle && scene ? scene->getObjectLink(handle) : nullptr;
    setOwner(engine ? engine->getGameObject() : nullptr);
}

bool pgmEquipmentItem::serializeItem(Zendel::zdiArchive& archive, int32_t)
{
    gcoArchiveVersion version(archive, 1, "EquipmentItem");
    return true;
}

void pgmEquipmentItem::collectModelResources(pgmModelResourceLists&) const {}

void pgmCollectNodeResources(Zendel::zdiSceneNode model, pgmModelResourceLists& lists)
{
    Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
    if (!model || !scene)
        return;
    // The order follows the host's list numbers: list 0 goes to models, list 1 to others. Just the
    // text pointers are appended, so the texts must outlive the lists.
    CommonCore::zdVector<const char*>* const targets[2] = {&lists.models, &lists.others};
    for (int32_t list = 0; list < 2; ++list)
    {
        const char* const* names = nullptr;
        const uint32_t count = scene->getNodeResources(model, list, &names);
        for (uint32_t i = 0; names && i < count; ++i)
            targets[list]->pushBack(names[i]);
    }
}

void pgmEquipmentItem::adoptSavedState(const pgmEquipmentItem&) {}

void pgmEquipmentItem::setItemKey(const pgmItemKey& key) { m_key = key; }

bool pgmEquipmentItem::matchesImpactSlots(uint32_t mask) const
{
    if (!m_definition)
        return false;
    // 8 stands for the slots without a case below. A mask of 17 (1 + 16) matches the main hand,
    // gloves and fist weapons, but not the off hand, whose bit is 2.
    uint32_t bit = 8;
    switch (m_definition->slot.get())
    {
    case pliLibEEquipmentSlot_WEA_MAIN:
        bit = 1;
        break;
    case pliLibEEquipmentSlot_WEA_OFF:
        bit = 2;
        break;
    case pliLibEEquipmentSlot_BOD:
        bit = 4;
        break;
    case pliLibEEquipmentSlot_WEA_GLOVE:
    case pliLibEEquipmentSlot_WEA_FIST:
        bit = 16;
        break;
    case pliLibEEquipmentSlot_WEA_FOOT:
        bit = 32;
        break;
    case pliLibEEquipmentSlot_WEA_HEAD:
        bit = 64;
        break;
    case pliLibEEquipmentSlot_WEA_POMMEL:
        bit = 128;
        break;
    default:
        break;
    }
    return (mask & bit) != 0;
}

bool pgmEquipmentItem::isPrimaryPart() const
{
    if (!m_definition)
        return false;
    // Compared by address. Without the null check above, a key whose base item has no definition
    // would compare null with null and pass as primary.
    return pliEquipmentItemDesc::fromItem(m_key.getBaseItem()) == m_definition;
}
} // namespace ZendelGame
