#pragma once
// puiItemDescription: what the item panels show of one item, built on the
// caller's side: its display name and the first seven shown lines (results
// whose flags are 0) of the descriptions of its equipment parts, with the
// item's identifier and upgraded flag. A description built again keeps the
// room of its texts and lines, so a panel that keeps its description asks
// the host for nothing when the next item needs no more.

#include "Common/CommonCore/zdUniString.h"
#include "Play/PlayLibrary/Descriptions/pliDescriptionLineResult.h"
#include "Play/PlayLibrary/Descriptions/pliDescriptionResult.h"
#include "Play/PlayLibrary/Items/pliItemId.h"

namespace ZendelGame
{
struct pgmInventoryEntry;
class puiComposedText;
class pliConditionContext;

struct puiItemDescription
{
    static constexpr int32_t kLineCount = 7;

    // Room for a name and lines of the usual sizes, taken when the owning
    // screen loads so that describing items in play asks for nothing.
    static constexpr uint32_t kNameRoom = 128;
    static constexpr int32_t kEvaluatedRoom = 16;
    static constexpr int32_t kValueRoom = 4;

    // No name, every line unset.
    void reset();
    // Takes the room above (reset keeps it).
    void reserve();
    // The name is the localised text of the key (at least two characters),
    // else "ERR:" and the item's identifier.
    void build(const pgmInventoryEntry& entry, const char* nameKey, const pliConditionContext& context);

    CommonCore::zdUniString name;
    pliDescriptionLineResult lines[kLineCount];
    pliItemId itemId;
    bool upgraded = false;
    // Every evaluated line of the parts, the shown ones copied from it.
    pliDescriptionResult evaluated;
};

// The name an item row or panel shows: the localised name key, else "ERR:"
// followed by the identifier's text.
void puiItemDisplayName(const char* nameKey, const pliItemId& id, CommonCore::zdUniString& out);
// The same name added to a composed text, the host's text read in place.
void puiComposeItemDisplayName(puiComposedText& out, const char* nameKey, const pliItemId& id);
} // namespace ZendelGame
