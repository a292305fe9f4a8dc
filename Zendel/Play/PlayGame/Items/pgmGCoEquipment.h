#pragma once
// pgmGCoEquipment (component "Equipment"): what a character wears, one item
// at most in each of the 27 equipment slots (a definition's "slot" names
// its place; slot 0 NONE is a place too). It equips by item id text or key,
// fills itself from the character definition's default set and then its
// naked set, has the items build and place their engine models when the
// wearer asks, and hands the body-mesh files of the worn items to the
// wearer's graphic controller. Every part of a composite item becomes its
// own item in its own slot, all carrying the item's key.
//
// Items are owned, and so is the effect user data of every slot, made once
// with the component: an item stored in a slot is handed the slot's one, so
// an effect the item launches can find the item again. Destroying the component leaves the models to the host;
// release(true) destroys them.

#include "Common/CommonCore/zdResourceHandler.h"
#include "Game/GameCore/gcoActionParam.h"
#include "Game/GameCore/gcoGameComponent.h"
#include "Game/GameCore/gcoSpareBlocks.h"
#include "Play/PlayGame/Items/pgmEquipmentItem.h"

#include <type_traits>

namespace ZendelGame
{
class gcoGameActor;
class pgmEquipmentEffectLifeUserData;
class pgmEquipmentWeapon;
struct pliCharacter;
struct pliEffect;
struct pliEquipmentDefaultSet;

// An event effect set of a worn item and the object parameter that names
// the slot it comes from (the slot's effect user data), to launch with it.
struct pgmEquipmentEventEffect
{
    const pliEffect* effect = nullptr;
    gcoActionParam slotParam;
};

class pgmGCoEquipment : public gcoGameComponent
{
    GCO_DECLARE_CLASS()

public:
    static constexpr int32_t kSlotCount = 27;
    static constexpr int32_t kSlotMainHand = 8; // WEA_MAIN
    static constexpr int32_t kSlotOffHand = 9;  // WEA_OFF

    // How an equip treats an occupied slot: replace its item, or leave it.
    enum EquipMode : int32_t
    {
        kReplace = 0,
        kFillEmpty = 1,
    };

    // Makes the user data of every slot (a slot whose user data the host
    // refuses has none: effects of its items cannot name it).
    explicit pgmGCoEquipment(Zendel::zdiEngineId engineComponent = 0);
    ~pgmGCoEquipment() override;
    static gcoGameObject* createWithArg(uintptr_t id);
    // The actor's equipment (or a subclass of it); null without either.
    static pgmGCoEquipment* fromActor(gcoGameActor* actor);

    // The items are not copied.
    bool copyInto(gcoGameObject* target) const override { return gcoGameComponent::copyInto(target); }
    // The base part, then every item's release with the flag.
    void release(bool destroyModels) override;
    void applyEnabled(bool enabled) override;
    // The base binding, then every item learns the wearer.
    void attachToEngineActor(Zendel::zdiHandle handle, uintptr_t flag) override;

    // With a definition: the default set replaces, then the naked set fills
    // the slots still empty, and items left over are destroyed. Null only
    // destroys the models (the items stay).
    virtual void setCharacterDefinition(const pliCharacter* definition);
    virtual bool isSlotEmpty(int32_t slot) const { return !getItem(slot); }
    // Equips every equipment part of the item id text into its slot.
    virtual void equipByName(const char* itemId, int32_t mode);

    // The item of a slot; null when empty or outside 0 to 26.
    pgmEquipmentItem* getItem(int32_t slot) const;
    // Writes the item worn in each occupied slot to the host's log.
    void dumpState() const;
    // The weapon item of a slot, null when the slot holds none.
    pgmEquipmentWeapon* getWeapon(int32_t slot) const;
    // The user data that effects of the slot's items carry; null outside 0
    // to 26.
    pgmEquipmentEffectLifeUserData* getLifeUserData(int32_t slot) const;
    const pliCharacter* getCharacterDefinition() const { return m_definition; }

    // Every equipment part of the key, replacing; nothing unless part 0 is
    // an equipment definition.
    void equipKey(const pgmItemKey& key);
    // Stores a new item of the definition into the slot; the new item takes
    // the previous one over, which is destroyed. Nothing for a null
    // definition or a slot outside 0 to 26.
    void equipDefinition(int32_t slot, const pgmItemKey& key, const pliEquipmentItemDesc* definition);
    // The library set named by the default set's id, then its own entries.
    void equipSet(const pliEquipmentDefaultSet* set, int32_t mode);
    void equipLibrarySet(const char* setId, int32_t mode);
    void destroySlot(int32_t slot);
    // Destroys the models, then the items.
    void releaseAllItems();
    // Every item creates its models, then every item places them (so an item
    // may hang on the model of another slot). Not a per-frame update.
    void updateItems(bool flag);
    // Hands visit, slot by slot, the event effect sets of that event type of
    // every worn item whose slot the impact-equipment mask names (0 visits
    // nothing, all bits every slot). Nothing is gathered first: an event
    // launch, made at every blow, asks the host for nothing here.
    template <typename Visit> void forEachEventEffect(int32_t eventType, uint32_t impactMask, Visit&& visit) const
    {
        using Target = std::remove_reference_t<Visit>;
        visitEventEffects(
            eventType, impactMask,
            [](void* user, const pgmEquipmentEventEffect& each) { (*static_cast<Target*>(user))(each); }, &visit);
    }
    // OR of the items' collectMeshFiles, in slot order.
    bool collectMeshFiles(pgmMeshFileLists& lists) const;
    // The resources of every item's models, in slot order.
    void collectModelResources(pgmModelResourceLists& lists) const;
    // The saved section "Equipment" (version 1): the display state of the
    // items in the weapon slots, each under its class's short name. Reading
    // an item of another class than the slot holds puts a new item of that
    // class there. A damaged section (a slot count or number outside the
    // slots, a class that is no equipment item, a missing field) is refused
    // whole: the slots stay as they were.
    bool serializeItemStates(Zendel::zdiArchive& archive);
    // The merged-mesh files of the worn items, appended to the parts the
    // wearer's scene model is built from. The lists they are gathered in are
    // kept, so that a rebuild (the preview's, at every change of what is
    // worn) asks the host for nothing once they have grown.
    void collectModelParts(CommonCore::zdVector<const char*>& parts) const;
    // Makes those lists' room for a file a slot (an item gives at most
    // one), for a wearer that rebuilds in play; false when the host refuses.
    bool keepModelPartRoom() const;
    // The files of what a definition wears by default: its default set,
    // then its naked set (each the library set it names, then its own
    // entries), model files only with `withModels`.
    static void collectCharacterSetResources(CommonCore::zdResourceHandler& handler, const pliCharacter* definition,
                                             bool withModels);

protected:
    // A swap of all slots: begin empties the slots into `previous`; end lets
    // each new item take its slot's previous item over, then destroys every
    // previous item. Slots that got nothing stay empty.
    void beginSwap(pgmEquipmentItem* (&previous)[kSlotCount]);
    // Keeps blocks for changes between sets of up to extra items more than
    // are worn now: the items worn stand until the new ones are made, so a
    // change takes as many blocks again. False when the host refused one
    // (those made are kept).
    bool reserveItemBlocks(int32_t extra);
    void endSwap(pgmEquipmentItem* (&previous)[kSlotCount]);
    void storeCharacterDefinition(const pliCharacter* definition) { m_definition = definition; }

private:
    using EventEffectVisit = void (*)(void* user, const pgmEquipmentEventEffect& each);
    void visitEventEffects(int32_t eventType, uint32_t impactMask, EventEffectVisit visit, void* user) const;
    pgmEquipmentItem* createItem(const pgmItemKey& key, const pliEquipmentItemDesc* definition);
    template <typename T> pgmEquipmentItem* makeItem();
    // Destroys the item; a kept block is kept again for the next item.
    void freeItem(pgmEquipmentItem* item);

    const pliCharacter* m_definition = nullptr;
    pgmEquipmentItem* m_items[kSlotCount] = {};
    pgmEquipmentEffectLifeUserData* m_lifeUserData[kSlotCount] = {};
    mutable pgmMeshFileLists m_modelPartFiles;
    // Blocks of the items that left their slots, all of the largest item
    // class's size: every change of what is worn (the preview's, at each
    // item the book focuses) makes a new item for every slot, and takes
    // their blocks here once as many items have lived at once.
    gcoSpareBlocks m_itemBlocks;
};
} // namespace ZendelGame
