/*
 * Changes the player's saved equipment when a quest element changes, then polls the equipment from
 * update until it reports that loading is done. The pending flag links the two halves: changeBook
 * sets it and update clears it.
 */
#include "Play/PlayScript/pscLvl40_41_csoutro.h"

#include "Game/GameCore/gcoGameEvent.h"
#include "Play/PlayGame/Items/pgmEquipmentWeapon.h"
#include "Play/PlayGame/Items/pgmGCoInventory.h"
#include "Play/PlayGame/Items/pgmGCoPlayerEquipment.h"
#include "Play/PlayLibrary/Items/pliEquipmentItemDesc.h"

#include <cstring>

namespace ZendelGame
{
// This short name is found by the level manager's prefix search, after the search for the full
// level name has failed.
PSC_DEFINE_LEVEL_SCRIPT(pscLvl40_41_csoutro, "Script_lvl4", "PlayScript\\pscLvl40_41_csoutro.h")

namespace
{
constexpr int32_t kLvl40_41_csoutroBookSlot = 12; // WEA_BOOK
constexpr uint32_t kWeaponHidden = 3;
} // namespace

void pscLvl40_41_csoutro::update(Zendel::zdiWorld* world, const gcoFrameData* frameData)
{
    pscLevel::update(world, frameData);
    if (!m_bookChangePending)
        return;
    // updateLoading is called here only while a change is pending. If the equipment cannot be
    // found, the flag stays set and the next update tries again.
    if (pgmGCoPlayerEquipment* equipment = findPlayerEquipment(currentWorld()); equipment && equipment->updateLoading())
        m_bookChangePending = false;
}

void pscLvl40_41_csoutro::gatherResources(CommonCore::zdResourceHandler& handler, Zendel::zdiWorld* world)
{
    pscLevel::gatherResources(handler, world);
    if (const pliEquipmentItemDesc* book = pliEquipmentItemDesc::findByName(kBook))
        pliEquipmentItemDesc::collectResources(handler, book, true);
}

void pscLvl40_41_csoutro::onGameEvent(const gcoGameEvent* event)
{
    pscLevel::onGameEvent(event);
    const char* name = nullptr;
    int32_t state = 0;
    if (!readQuestState(event, name, state) || std::strcmp(name, "Q_EQUIP_KID_BOOK") != 0)
        return;
    // States other than active and inactive leave the equipment as it is.
    if (state == kQuestActive)
        changeBook(true);
    else if (state == kQuestInactive)
        changeBook(false);
}

void pscLvl40_41_csoutro::changeBook(bool equip)
{
    pgmGCoPlayerEquipment* equipment = findPlayerEquipment(currentWorld());
    if (!equipment)
        return;
    const pgmItemKey key(kBook);
    if (equip)
    {
        equipment->equipSavedItem(key);
        // The weapon is looked up after equipping, and hiding is skipped when the slot holds none.
        if (pgmEquipmentWeapon* weapon = equipment->getWeapon(kLvl40_41_csoutroBookSlot))
            weapon->setMode(kWeaponHidden, false);
    }
    else
        equipment->removeSavedItem(key);
    // Set for both equipping and removal, but not when the early return found no equipment.
    m_bookChangePending = true;
}
} // namespace ZendelGame
