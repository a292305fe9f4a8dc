#pragma once
// puiStateInGameFightCharacterActions: the row of skill shortcuts of the
// fight display (id 79): the icons of the skills bound to the shortcuts
// "1" to "3" (gamepad) or "1" to "4" (keyboard and mouse), and, for a skill
// that consumes an item, the count of that item the party holds. The row is
// rebuilt when a skill is bound, the input device changes or a fight
// starts, and hidden while the tactical pause is open.

#include "Common/CommonCore/zdString.h"
#include "Play/PlayGUI/puiStateInGameFightPanel.h"

namespace ZendelGame
{
class pgmSkillTreeItem;
struct pliSkillTree;
struct pliSkillTreeItem;

class puiStateInGameFightCharacterActions : public puiStateInGameFightPanel
{
    GCO_DECLARE_CLASS()

public:
    static constexpr int32_t kId = 79;
    static constexpr int32_t kSlotCount = 4;
    // Messages: refresh; refresh and show; refresh and hide.
    static constexpr int32_t kRefresh = 22;
    static constexpr int32_t kShowRow = 23;
    static constexpr int32_t kHideRow = 24;

    explicit puiStateInGameFightCharacterActions(const char* tag);

    void load() override;
    void onMessage(const guiMessage& message) override;
    void onMessageWhileClosed(const guiMessage& message) override;
    void startOpen() override;
    void updateOpening(const gcoFrameData* frame) override;
    void updateOpen(const gcoFrameData* frame) override;
    void startClose() override;
    void updateClosing(const gcoFrameData* frame) override;
    void onClosed() override;

    void refreshSlots();
    void setSlotIcon(Zendel::zdiGuiHandle control, const pgmSkillTreeItem* item);

    bool isRefreshNeeded() const { return m_refreshNeeded; }
    bool isHidden() const { return m_hidden; }
    const char* getAmmunition(int32_t slot) const
    {
        return slot >= 0 && slot < kSlotCount && m_ammunition[slot].c_str() ? m_ammunition[slot].c_str() : "";
    }

private:
    bool m_refreshNeeded = false;
    bool m_hidden = false;
    CommonCore::zdString m_ammunition[kSlotCount];
    // The skill-tree item (and its tree) whose icon each slot shows, while
    // m_iconShown.
    const pliSkillTreeItem* m_iconItem[kSlotCount] = {};
    const pliSkillTree* m_iconTree[kSlotCount] = {};
    bool m_iconShown[kSlotCount] = {};
};
} // namespace ZendelGame
