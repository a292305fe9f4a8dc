#pragma once
// puiSessionEquipment: moving equipment between the party characters and
// the game session's preview character (the character model the book
// shows). Each operation holds the session's GUI world for its duration.
// The index selects the preview character; its party counterpart is the
// party character whose tag equals the preview character's name. An
// equipment list is 27 inventory entries, one per equipment slot.

#include "Common/CommonCore/zdTypes.h"

namespace ZendelGame
{
struct pgmInventoryEntry;
class pgmGAcCharacter;

static constexpr int32_t puiEquipmentSlotCount = 27;

// The party character the preview character at that index shows, or null.
pgmGAcCharacter* puiGetSessionPartyCharacter(int32_t index);
// What the party character wears: the key of each slot's item (count 1,
// new), or the empty entry for an empty slot.
void puiReadCharacterEquipment(int32_t index, pgmInventoryEntry* out);
// The resolved entries become what the preview character (the party
// character) wears.
void puiApplySessionEquipment(int32_t index, const pgmInventoryEntry* entries);
void puiApplyPartyEquipment(int32_t index, const pgmInventoryEntry* entries);
// The preview character wears what the party character wears.
void puiCopyEquipmentToSession(int32_t index);
// Steps the party character's equipment load; true when nothing is pending.
bool puiIsPartyEquipmentLoaded(int32_t index);
void puiClearEquipmentEntries(pgmInventoryEntry* entries);
} // namespace ZendelGame
