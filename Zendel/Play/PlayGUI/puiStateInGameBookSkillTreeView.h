#pragma once
// puiStateInGameBookSkillTreeView: one tree of the skill-tree page (combat
// 64, techno 65, art 63), drawn in a group of the page's scene. The scene
// lays out its skills ("but_skill..." controls, at most twelve, named "but_"
// and the item's id), their link lines and the rank arcs; the view gives each
// skill the look of its status in the controlled character's skill tree,
// lights the links and arcs the points spent have reached, moves a focus
// among the skills with the stick while the page is zoomed into it (it is
// then "active"), and learns the focused skill: checks, a confirmation box,
// the skill tree's learning, the skill point, the refreshes and the notices
// to the page and the book.

#include "Play/PlayGUI/puiControlSkillTreeItem.h"
#include "Play/PlayGUI/puiStateInGameBookPage.h"

namespace ZendelGame
{
class pgmSkillTreeItem;
class puiStateInGameBookSkillTree;

class puiStateInGameBookSkillTreeView : public puiStateInGameBookPage
{
    GCO_DECLARE_CLASS()

public:
    static constexpr int32_t kItemCount = 12;
    // The control id of the page's validate command: learn the focused skill.
    static constexpr int32_t kLearnFocused = 13;
    static constexpr int32_t kNoFocus = -1;
    static constexpr int32_t kMarkerCount = 3;
    static constexpr int32_t kArcCount = 4;

    puiStateInGameBookSkillTreeView(puiStateInGameBookSkillTree* page, int32_t id, Zendel::zdiGuiHandle group);

    void load() override;
    void onMessage(const guiMessage& message) override;
    void onControlActivated(int32_t controlId) override;
    void startOpen() override;
    void updateOpen(const gcoFrameData* frame) override;
    void updateClosing(const gcoFrameData* frame) override;
    void onInput(const gcoFrameData* frame) override;
    void resetScreen() override;

    void setActive(bool active);
    void setFocus(int32_t index);
    void refreshItems();

    bool isActive() const { return m_active; }
    int32_t getFocusIndex() const { return m_focusIndex; }
    int32_t getConfirmBoxId() const { return m_confirmBoxId; }
    const puiControlSkillTreeItem& getItem(int32_t index) const { return m_items[index]; }
    // The item state the item names in the controlled character's tree, or null.
    pgmSkillTreeItem* itemStateOf(int32_t index) const;

private:
    void requestLearn(pgmSkillTreeItem* item);
    pgmSkillTreeItem* findNextLevel(const pgmSkillTreeItem* item) const;
    void playErrorFeedback(int32_t index);
    void learnPending();
    void checkAchievements();
    void refreshArcs();
    void navigateItems(const gcoFrameData* frame);

    puiStateInGameBookSkillTree* m_page;
    puiControlSkillTreeItem m_items[kItemCount];
    float m_navigationDelay = 0.0f;
    int32_t m_focusIndex = 0;
    bool m_active = false;
    int32_t m_confirmBoxId = 0;
    pgmSkillTreeItem* m_pendingItem = nullptr;
    bool m_justLearnt = false;
    guiControlItem m_levelMarkers[kMarkerCount];
    guiControlItem m_arcs[kArcCount];
};
} // namespace ZendelGame
