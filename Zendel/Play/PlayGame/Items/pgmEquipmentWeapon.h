#pragma once
// pgmEquipmentWeapon ("WeaponItem"): a worn weapon. It creates its model
// (and a duplicate when its definition has a duplicate attachment) and
// shows it in one of the display modes: in the hand, on the body, hidden, or
// dropped in the world where it last was. A stored mode of NONE means the
// definition's default mode (IN_BODY when that is NONE too). A weapon that
// replaces another in its slot takes its models and mode over.

#include "Play/PlayGame/Items/pgmEquipmentItem.h"

namespace ZendelGame
{
struct pliEquipmentWeaponDesc;

class pgmEquipmentWeapon : public pgmEquipmentItem
{
    GCO_DECLARE_CLASS()

public:
    static gcoGameObject* create();
    // The object when it is a weapon item, else null.
    static pgmEquipmentWeapon* castFrom(gcoGameObject* object);

    // Drops the definition first (a released weapon ignores mode changes);
    // with the flag, destroys its models. The handles are forgotten anyway.
    void release(bool destroyModels) override;
    void applyEnabled(bool enabled) override;
    void createModels(bool flag) override;
    void placeModels() override;
    void setDefinition(const pliEquipmentItemDesc* definition) override;
    Zendel::zdiSceneNode getModel() const override { return m_model; }
    void takeOver(pgmEquipmentItem* previous) override;
    // The base section, then "WeaponItem" (version 1) with the stored
    // mode. Reading stores the mode without moving the model: the next
    // placing or enabling shows it; a missing mode or one outside the
    // display modes is refused.
    bool serializeItem(Zendel::zdiArchive& archive, int32_t version) override;
    void adoptSavedState(const pgmEquipmentItem& read) override;
    // The resources of the model and of its duplicate.
    void collectModelResources(pgmModelResourceLists& lists) const override;
    // Unbound for good (handle 0, flag set): a model hidden or dropped in
    // the world hangs on nothing that would take it away, so it is destroyed
    // here; models in the hand or on the body go with the wearer. The
    // handles are forgotten either way.
    void bindEngineObject(Zendel::zdiHandle handle, uintptr_t flag) override;

    // Moves the model to the place of the mode; nothing when the effective
    // mode does not change unless forced. Stores the mode as asked.
    void setMode(uint32_t mode, bool force);
    // setMode when the weapon is worn, else only remembers the mode.
    void setModeOrDefer(int32_t mode);
    int32_t getMode() const { return m_mode; }
    int32_t getDefaultMode() const;
    // False when hidden or dropped in the world.
    bool isModeAttached() const;
    Zendel::zdiSceneNode getDuplicateModel() const { return m_duplicate; }
    const pliEquipmentWeaponDesc* getWeaponDefinition() const { return m_weaponDefinition; }

private:
    int32_t resolve(int32_t mode) const;

    Zendel::zdiSceneNode m_model = 0;
    Zendel::zdiSceneNode m_duplicate = 0;
    int32_t m_mode = 0;
    const pliEquipmentWeaponDesc* m_weaponDefinition = nullptr;
};
} // namespace ZendelGame
