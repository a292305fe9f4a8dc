#pragma once
// puiRecycleLines: the lines of the message boxes that tell what recycling
// gives back, shared by the inventory lists and the craft page: an item's
// possible yields with their chances before the player confirms, and what
// the roll gave after.

#include "Common/CommonCore/zdVector.h"
#include "Play/PlayGame/Items/pgmCraftRules.h"

namespace ZendelGame
{
class puiComposedText;
class puiMessageBoxDesc;

// One line per yield (at most the box's ten): the item's name followed by
// " (count)" when the count is not 1, and the chance in percent.
void puiAddRecycleChanceLines(puiMessageBoxDesc& box, const CommonCore::zdVector<pgmCraftOutput>& yields);
// The results box (one button) of a recycling: one line per item given with
// its count, or the text that nothing came of it. Answers the box's id.
int32_t puiShowRecycleResults(const CommonCore::zdVector<pgmCraftOutput>& given, int32_t replyId);
// An item's public name: localised when the host has its key, else the key.
void puiItemPublicName(const pliItemDesc* item, CommonCore::zdUniString& out);
// The same name added to a composed text, the host's text read in place.
void puiComposeItemPublicName(puiComposedText& out, const pliItemDesc* item);
} // namespace ZendelGame
