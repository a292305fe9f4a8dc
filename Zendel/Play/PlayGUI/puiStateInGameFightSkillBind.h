#pragma once
// puiStateInGameFightSkillBind: the skill wheel of the tactical pause (id
// 85). Each of its slots names a skill-tree item in its control's identifier
// (the text before a "$"); the slot shows the first item of that name whose
// conditions hold for the controlled character, with its icon (a padlock
// when it cannot be used), the shortcut that holds it and the ammunition it
// uses. Validating a slot launches its skill at the target chosen for it and
// closes the pause; the bind keys put the selected item on a shortcut.

#include "Common/CommonCore/zdVector.h"
#include "Play/PlayGUI/puiStateActivePauseWheel.h"

namespace ZendelGame
{
class pgmSkillTreeItem;
struct pliSkill;
struct pliSkillTreeItem;
struct pliCommandCondition;

class puiStateInGameFightSkillBind : public puiStateActivePauseWheel
{
    GCO_DECLARE_CLASS()

public:
    static constexpr int32_t kId = 85;
    // An item's conditions gathered in the room kept from the load.
    static constexpr int32_t kConditionRoom = 16;
    // What the wheel posts to the pause once a skill is launched.
    static constexpr int32_t kSkillLaunchedMessage = 25;
    // How a slot's skill uses items.
    enum ItemUse : int32_t
    {
        USES_NO_ITEM = 0,
        CONSUMES_ITEM = 1,
        NOT_FILLED = 2,
    };
    struct SlotEntry
    {
        pgmSkillTreeItem* item = nullptr;
        bool available = false;
        int32_t itemUse = NOT_FILLED;
    };

    puiStateInGameFightSkillBind();

    void onMessage(const guiMessage& message) override;
    void onControlActivated(int32_t controlId) override;
    void load() override;
    void startOpen() override;
    void onInput(const gcoFrameData* frame) override;
    bool isPointOverWheel(float x, float y) override;
    void refreshDescription() override;

    void refreshSlots();
    // Puts the slot's item on the shortcut (4 to 13), freeing the shortcut
    // that held it before.
    void bind(int32_t slot, int32_t shortcut);
    const SlotEntry& getEntry(int32_t slot) const { return m_entries[slot]; }

private:
    // The shortcut the interface shows for an item: with keyboard and mouse
    // any of 4 to 13, on a pad 4 to 6 only; 14 for none.
    static int32_t shownShortcutOf(const pgmSkillTreeItem* item);
    void showSlotKeys(Zendel::zdiGuiHandle slot, int32_t shortcut);
    void showAmmunition(Zendel::zdiGuiHandle slot, int32_t ammunition);
    void showBoundKeys(int32_t shortcut);
    void useSlot(int32_t slot);
    void launch(const pliSkill* skill);
    void errorFeedback(int32_t slot);

    SlotEntry m_entries[kSlotCount];
    // The conditions of the slot being filled, kept so that opening the
    // wheel again reuses their room.
    CommonCore::zdVector<pliCommandCondition*> m_conditions;
};
} // namespace ZendelGame
