/*
 * Passes equipment between two actors that stand for the same character: the session's preview,
 * found by index, and the party character, found in the game state by the preview's name. Reading
 * and load stepping work on the party side, while a list of entries can be worn by either. The
 * functions that look up an actor open a session scope first and keep it until their work is done;
 * the lookup helpers take that scope as a parameter, so they cannot be called without one. A
 * missing actor or equipment travels on as null.
 */
#include "Play/PlayGUI/puiSessionEquipment.h"

#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/Characters/pgmGAcHUDCharacter.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Items/pgmEquipmentItem.h"
#include "Play/PlayGame/Items/pgmGCoInventory.h"
#include "Play/PlayGame/Items/pgmGCoPlayerEquipment.h"
#include "Play/PlayMain/pmaGameSessionScope.h"

namespace ZendelGame
{
namespace
{
pgmGAcHUDCharacter* previewCharacter(const pmaGameSessionScope& scope, int32_t index)
{
    return gcoInstanceAs<pgmGAcHUDCharacter>(scope.getSessionActor(index));
}

pgmGAcCharacter* sessionEquipmentPartyCharacter(const pmaGameSessionScope& scope, int32_t index)
{
    const pgmGAcHUDCharacter* preview = previewCharacter(scope, index);
    const pgmGAcGameState* gameState = puiGetGameState();
    const char* name = preview ? preview->getCharacterName().c_str() : nullptr;
    // Both the pointer and its first character are tested, so a preview without a name has no
    // counterpart and the search is not run with an empty name.
    return gameState && name && name[0] ? gameState->findPlayerCharacterByName(name) : nullptr;
}

pgmGCoPlayerEquipment* sessionEquipmentPlayerEquipmentOf(pgmGAcCharacter* character)
{
    return character ? pgmGCoPlayerEquipment::castFrom(character->getEquipment()) : nullptr;
}

// The list must hold an entry for each of the 27 slots, as the loop reads them all.
void wear(pgmGCoPlayerEquipment* equipment, const pgmInventoryEntry* entries)
{
    if (!equipment || !entries)
        return;
    // At most one key a slot: gathered on the stack.
    pgmItemKey keys[puiEquipmentSlotCount];
    int32_t count = 0;
    // Resolved entries are packed together: with slots 0, 3 and 7 filled, keys 0 to 2 are set and
    // count is 3. The slot numbers are not passed on, only the keys in slot order.
    for (int32_t slot = 0; slot < puiEquipmentSlotCount; ++slot)
        if (entries[slot].isResolved())
            keys[count++] = entries[slot];
    equipment->equipItemList(keys, count);
}
} // namespace

pgmGAcCharacter* puiGetSessionPartyCharacter(int32_t index)
{
    const pmaGameSessionScope scope;
    return sessionEquipmentPartyCharacter(scope, index);
}

void puiReadCharacterEquipment(int32_t index, pgmInventoryEntry* out)
{
    if (!out)
        return;
    const pmaGameSessionScope scope;
    pgmGAcCharacter* character = sessionEquipmentPartyCharacter(scope, index);
    const pgmGCoEquipment* equipment = character ? character->getEquipment() : nullptr;
    // Each slot is written even when the character or its equipment is missing, so nothing from an
    // earlier read is left in the caller's list.
    for (int32_t slot = 0; slot < puiEquipmentSlotCount; ++slot)
    {
        const pgmEquipmentItem* item = equipment ? equipment->getItem(slot) : nullptr;
        out[slot] = item ? pgmInventoryEntry(item->getItemKey(), 1, true) : pgmInventoryEntry();
    }
}

void puiApplySessionEquipment(int32_t index, const pgmInventoryEntry* entries)
{
    const pmaGameSessionScope scope;
    pgmGAcHUDCharacter* preview = previewCharacter(scope, index);
    wear(preview ? pgmGCoPlayerEquipment::castFrom(preview->getEquipment()) : nullptr, entries);
}

void puiApplyPartyEquipment(int32_t index, const pgmInventoryEntry* entries)
{
    const pmaGameSessionScope scope;
    wear(sessionEquipmentPlayerEquipmentOf(sessionEquipmentPartyCharacter(scope, index)), entries);
}

void puiCopyEquipmentToSession(int32_t index)
{
    const pmaGameSessionScope scope;
    pgmGAcHUDCharacter* preview = previewCharacter(scope, index);
    pgmGCoPlayerEquipment* target = preview ? pgmGCoPlayerEquipment::castFrom(preview->getEquipment()) : nullptr;
    if (target)
        target->copySavedItemsFrom(sessionEquipmentPlayerEquipmentOf(sessionEquipmentPartyCharacter(scope, index)));
}

bool puiIsPartyEquipmentLoaded(int32_t index)
{
    const pmaGameSessionScope scope;
    pgmGCoPlayerEquipment* equipment = sessionEquipmentPlayerEquipmentOf(sessionEquipmentPartyCharacter(scope, index));
    // Without a character or player equipment there is nothing to load, and the answer is true so
    // that a caller waiting for it is not held up.
    return !equipment || equipment->updateLoading();
}

void puiClearEquipmentEntries(pgmInventoryEntry* entries)
{
    if (!entries)
        return;
    for (int32_t slot = 0; slot < puiEquipmentSlotCount; ++slot)
        entries[slot] = pgmInventoryEntry();
}
} // namespace ZendelGame
