#pragma once
// puiStateLoot: the loot window (id 44, a child of the exploration overlay).
// The items are already in the party's inventory when it hears of them: the
// in-game root sends it each list of loot (kind 20, the list in the second
// parameter) and it reports the list in a message box, one line per item
// (a category icon, the name, the count when not 1; ten lines at most) with
// OK and Inventory answers, or says that nothing was found. The game is
// paused as a menu while a box it asked for is up; every answer gives back
// one pause. It hears its messages whether open or closed; its own scene
// stays hidden.

#include "Common/CommonCore/zdUniString.h"
#include "Play/PlayGUI/puiState.h"

namespace ZendelGame
{
class puiComposedText;
struct pgmInventoryEntry;

class puiStateLoot : public puiState
{
    GCO_DECLARE_CLASS()

public:
    static constexpr int32_t kId = 44;
    static constexpr const char* kSceneFile = "gui_ingame_loot.gui";
    static constexpr int32_t kShowLoot = 20;
    static constexpr int32_t kMaxLines = 10;

    puiStateLoot();

    void load() override;
    void onMessage(const guiMessage& message) override;
    void onMessageWhileClosed(const guiMessage& message) override;
    void startOpen() override;
    void updateOpening(const gcoFrameData* frame) override;
    void onOpened() override;
    void updateOpen(const gcoFrameData* frame) override;
    void startClose() override;
    void updateClosing(const gcoFrameData* frame) override;
    void onClosed() override;
    void resetScreen() override;

    // The box's line for one entry: "@ICONE(icon)" by the item's category,
    // its name ("<ERR_LOC> " and its id when the host has no text for it)
    // and " (count)" unless the count is 1.
    static void lootLine(const pgmInventoryEntry& entry, puiComposedText& line);

private:
    // True when the message was the window's.
    bool handle(const guiMessage& message);
};
} // namespace ZendelGame
