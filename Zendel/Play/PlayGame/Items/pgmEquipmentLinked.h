#pragma once
// pgmEquipmentLinked ("EquipmentLinked"): an item that shows a model of its
// own, hung on a bone of the wearer by its definition's attachment. The
// model is the host's: release(true) destroys it, the destructor does not.

#include "Play/PlayGame/Items/pgmEquipmentItem.h"

namespace ZendelGame
{
struct pliEquipmentLinked;

class pgmEquipmentLinked : public pgmEquipmentItem
{
    GCO_DECLARE_CLASS()

public:
    static gcoGameObject* create();

    // With the flag, detaches and destroys the model; the handle is
    // forgotten either way.
    void release(bool destroyModel) override;
    // Creates the model of the definition's file on the wearer (flag: the
    // finished form). A model held before is not destroyed: the host's
    // hierarchy of the wearer keeps it.
    void createModels(bool flag) override;
    // Hangs the model on the bone of the attachment below the parent node.
    void placeModels() override;
    // Unbound for good (handle 0, flag set): the model goes with the
    // wearer and is forgotten; then the owner is bound as for every item.
    void bindEngineObject(Zendel::zdiHandle handle, uintptr_t flag) override;
    void collectModelResources(pgmModelResourceLists& lists) const override;
    Zendel::zdiSceneNode getModel() const override { return m_model; }

    // The node the model hangs on: the wearer's scene node (0 without one).
    virtual Zendel::zdiSceneNode getParentNode() const;
    // The definition when it is a linked one, else null.
    const pliEquipmentLinked* getLinkedDefinition() const;

private:
    Zendel::zdiSceneNode m_model = 0;
};
} // namespace ZendelGame
