#pragma once
// pgmGCoPlayerEquipment (component "PlayerEquipment"): the equipment of the
// player characters. Besides the slots it keeps the saved list, the item
// keys the player chose to wear (re-equipped whenever the character
// definition is set again, the naked set filling what they leave empty),
// and the definition's default set and cycling sets with the index of the
// selected one, so that the player can switch between prepared sets.
//
// Every edit of what is worn marks a reload of the equipment's resources as
// requested.

#include "Play/PlayGame/Items/pgmGCoEquipment.h"

namespace ZendelGame
{
class pgmGCoPlayerEquipment : public pgmGCoEquipment
{
    GCO_DECLARE_CLASS()

public:
    using pgmGCoEquipment::pgmGCoEquipment;
    static gcoGameObject* createWithArg(uintptr_t id);
    // The object when it is a player equipment, else null.
    static pgmGCoPlayerEquipment* castFrom(gcoGameObject* object);

    // With a definition: remembers its default and cycling sets and wears
    // the saved list plus the naked set (not the default set). Null removes
    // the models only.
    void setCharacterDefinition(const pliCharacter* definition) override;
    // Replacing equips also join the saved list.
    void equipByName(const char* itemId, int32_t mode) override;

    // The saved list becomes the keys that resolve, in order, each equipped
    // (replacing); the naked set fills the rest; items left over go. The
    // keys must not be the saved list itself.
    void equipItemList(const pgmItemKey* keys, int32_t count);
    // Wears cycling set `index`, or the default set for an index out of
    // range; the saved list becomes the set's items.
    void selectSet(int32_t index);
    // Moves the selection by delta with wrap-around (from 0 when the
    // selection is out of range).
    void cycleSet(int32_t delta);
    // Selects index, 0 when out of range.
    void setSelectedSet(int32_t index);

    // Puts an equipment item into the saved list and wears the list: it
    // takes the saved entry of the item its slot holds, or is appended when
    // the slot is empty (an item of the naked set, not saved, stays where
    // it is). Nothing when part 0 of the key is no equipment item.
    void equipSavedItem(const pgmItemKey& key);
    // Drops every saved entry of the key and wears the list; nothing when
    // part 0 of the key is no equipment item.
    void removeSavedItem(const pgmItemKey& key);

    // The naked set, then the default set, each put into the party's
    // inventory as it is equipped (lines marked seen); the saved list then
    // holds the items of both. Nothing without a character definition.
    void resetToDefaultSets();
    // Adds one unit of each saved item to the party inventory (the game
    // state of the owner's world) unless the inventory holds it already;
    // the new lines are marked new unless notNew. Nothing without a game
    // state.
    void addSavedItemsToInventory(bool notNew);
    // Steps the loading of the worn items' resources that an edit requested
    // (one step); true when nothing is left to load.
    bool updateLoading();

    int32_t getSelectedSet() const { return m_selectedSet; }
    int32_t getCyclingSetCount() const { return m_cyclingSets.getCount(); }
    int32_t getSavedItemCount() const { return m_savedItems.getCount(); }
    const pgmItemKey& getSavedItem(int32_t index) const { return m_savedItems[index]; }
    bool isReloadRequested() const { return m_reloadRequested; }

private:
    bool m_reloadRequested = false;
    CommonCore::zdVector<pgmItemKey> m_savedItems;
    const pliEquipmentDefaultSet* m_defaultSet = nullptr;
    CommonCore::zdVector<const pliEquipmentDefaultSet*> m_cyclingSets;
    int32_t m_selectedSet = -1;
};
} // namespace ZendelGame
