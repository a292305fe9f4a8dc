/*
 * Shows an item as a separate model on its wearer. createModels asks the host for a model of the
 * definition's file and keeps the node handle; placeModels then hangs that node below whatever
 * getParentNode returns, which a derived kind can change. Creating has to come before placing,
 * since placing without a handle does nothing.
 */
#include "Play/PlayGame/Items/pgmEquipmentLinked.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayLibrary/Items/pliEquipmentLinked.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmEquipmentLinked::s_classDefinition;

const char* pgmEquipmentLinked::getRegisteredName() { return "EquipmentLinked"; }

gcoGameObject* pgmEquipmentLinked::create()
{
    return CommonCore::create<pgmEquipmentLinked>("PlayGame\\pgmEquipmentLinked.cpp", __LINE__);
}

[[maybe_unused]] static const bool s_equipmentLinkedRegistered = pgmEquipmentLinked::s_classDefinition.initWithFactory(
    &pgmEquipmentItem::s_classDefinition, sizeof(pgmEquipmentLinked), &pgmEquipmentLinked::getRegisteredName,
    &pgmEquipmentLinked::create);

namespace
{
Zendel::zdiSceneService* linkedScene() { return Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService); }
} // namespace

const pliEquipmentLinked* pgmEquipmentLinked::getLinkedDefinition() const
{
    const pliEquipmentItemDesc* definition = getDefinition();
    // The kind is tested before the downcast. An item with no definition or one of another kind
    // gets null here, and so neither creates nor places a model.
    return definition && definition->isKindOf(pliEquipmentLinked::getStaticMetadata())
               ? static_cast<const pliEquipmentLinked*>(definition)
               : nullptr;
}

void pgmEquipmentLinked::release(bool destroyModel)
{
    if (destroyModel && m_model)
        if (Zendel::zdiSceneService* scene = linkedScene())
        {
            scene->detachModel(m_model);
            scene->destroyModel(m_model);
        }
    // Cleared outside the test, so a second release finds no handle and asks nothing of the host.
    m_model = 0;
}

void pgmEquipmentLinked::createModels(bool flag)
{
    const pliEquipmentLinked* definition = getLinkedDefinition();
    const pliEquipmentModel* model = definition ? definition->model.get() : nullptr;
    const char* file = model ? model->file.get() : nullptr;
    Zendel::zdiSceneService* scene = linkedScene();
    // Leaving here keeps the handle held before, if there was one.
    if (!file || !*file || !scene)
        return;
    const gcoGameActor* owner = gcoInstanceAs<gcoGameActor>(getOwner());
    // An item without an actor as owner still asks for its model, with parent handle 0.
    m_model = scene->attachModel(owner ? owner->getHandle() : 0, &file, 1, flag);
}

Zendel::zdiSceneNode pgmEquipmentLinked::getParentNode() const
{
    const gcoGameActor* owner = gcoInstanceAs<gcoGameActor>(getOwner());
    return owner ? owner->getSceneNode() : 0;
}

void pgmEquipmentLinked::placeModels()
{
    const pliEquipmentLinked* definition = getLinkedDefinition();
    const Zendel::zdiSceneNode parent = getParentNode();
    if (parent && m_model && definition)
        pliEquipmentBoneAttachment::attach(m_model, parent, definition->attachment.get());
}

void pgmEquipmentLinked::bindEngineObject(Zendel::zdiHandle handle, uintptr_t flag)
{
    // No host call is made here; forgetting the handle keeps a later release(true) from destroying
    // a node that went with the wearer.
    if (flag && handle == 0)
        m_model = 0;
    pgmEquipmentItem::bindEngineObject(handle, flag);
}

void pgmEquipmentLinked::collectModelResources(pgmModelResourceLists& lists) const
{
    pgmCollectNodeResources(m_model, lists);
}
} // namespace ZendelGame
