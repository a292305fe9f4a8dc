#pragma once
// pgmEquipmentItem ("EquipmentItem"): the run-time object of one equipment
// definition worn in one slot. The equipment component creates it with the
// wearer as owner and drives it; a plain item shows no model of its own
// (its definition still carries a type and event effects that rules read).
// The kinds that show a model override the model operations.
//
// An item owns the text of its key only; models belong to the host and
// are destroyed by release(true), never by the destructor.

#include "Common/CommonCore/zdVector.h"
#include "Common/CommonCore/zdTypes.h"
#include "Game/GameCore/gcoGameObject.h"
#include "Interfaces/zdiSceneTypes.h"
#include "Play/PlayGame/Items/pgmGCoInventory.h"

namespace Zendel
{
class zdiArchive;
}

namespace ZendelGame
{
class pgmEquipmentEffectLifeUserData;
struct pliEquipmentItemDesc;

// The files a body mesh is built from: merged meshes, then deformations.
struct pgmMeshFileLists
{
    CommonCore::zdVector<const char*> merged;
    CommonCore::zdVector<const char*> deformations;
};

// The resources the models of worn items need streamed in, in the host's
// two lists (a model's own files, then its other files); the wearer hands
// them to its streaming item.
struct pgmModelResourceLists
{
    CommonCore::zdVector<const char*> models;
    CommonCore::zdVector<const char*> others;
};

// Appends the files the host streams for a model node (its two lists) to
// the lists; nothing for 0.
void pgmCollectNodeResources(Zendel::zdiSceneNode model, pgmModelResourceLists& lists);

class pgmEquipmentItem : public gcoGameObject
{
    GCO_DECLARE_CLASS()

public:
    static gcoGameObject* create();
    pgmEquipmentItem() = default;

    // Items are made by their equipment, never copied field by field.
    bool copyInto(gcoGameObject*) const override { return true; }

    // The item's saved state: the section "EquipmentItem" (version 1, no
    // fields of its own); the kinds that keep more add their sections.
    virtual bool serializeItem(Zendel::zdiArchive& archive, int32_t version);
    // Adds the item's files to the body mesh lists; false when the item
    // adds to neither (the item shows apart or not at all).
    virtual bool collectMeshFiles(pgmMeshFileLists& lists) const;
    virtual void applyEnabled(bool enabled);
    // Creates the engine models (flag: the finished form, once the wearer's
    // equipment resources are loaded) and places them on the wearer.
    virtual void createModels(bool flag);
    virtual void placeModels();
    virtual void setDefinition(const pliEquipmentItemDesc* definition);
    virtual Zendel::zdiSceneNode getModel() const;
    // Receives what the item it replaces in its slot hands on.
    virtual void takeOver(pgmEquipmentItem* previous);
    // The wearer's equipment was bound to the engine actor of the handle
    // (0: unbound; flag: the engine object goes away): the item's owner
    // becomes the game object bound to that engine object, none for 0 or an
    // engine object the host does not know.
    virtual void bindEngineObject(Zendel::zdiHandle handle, uintptr_t flag);
    // Appends the resources of the item's models to the lists.
    virtual void collectModelResources(pgmModelResourceLists& lists) const;
    // Takes over the saved state of an item of its own class that a save
    // was read into (nothing kept by a plain item).
    virtual void adoptSavedState(const pgmEquipmentItem& read);

    const pliEquipmentItemDesc* getDefinition() const { return m_definition; }
    void setItemKey(const pgmItemKey& key);
    const pgmItemKey& getItemKey() const { return m_key; }
    // The user data of the slot the item is stored in (not owned); null
    // until its equipment stores it.
    pgmEquipmentEffectLifeUserData* getLifeUserData() const { return m_lifeUserData; }
    void setLifeUserData(pgmEquipmentEffectLifeUserData* userData) { m_lifeUserData = userData; }

    // Whether the impact-equipment mask names the item's slot: main hand 1,
    // off hand 2, body 4, glove and fist 16, foot 32, head 64, pommel 128,
    // every other slot 8. False without a definition.
    bool matchesImpactSlots(uint32_t mask) const;
    // Whether the item is the first part of its key (the base item).
    bool isPrimaryPart() const;

    // The item lives in a block its equipment keeps for the next item once
    // this one is gone (set by the equipment that made it).
    void markKeptBlock() { m_keptBlock = true; }
    bool isInKeptBlock() const { return m_keptBlock; }

private:
    pgmEquipmentEffectLifeUserData* m_lifeUserData = nullptr;
    const pliEquipmentItemDesc* m_definition = nullptr;
    pgmItemKey m_key;
    bool m_keptBlock = false;
};
} // namespace ZendelGame
