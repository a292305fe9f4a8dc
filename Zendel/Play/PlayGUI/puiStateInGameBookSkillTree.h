#pragma once
// puiStateInGameBookSkillTree: the skill-tree page of the book (id 62,
// "gui_ingame_book_skilltree.gui"): the controlled character's three skill
// trees (0 combat, 1 techno, 2 art). In the overview the player chooses a
// tree among three gates and the info panel describes it; validating zooms
// into that tree, whose view then takes the stick and learns skills while
// the info panel describes the focused skill; cancel zooms out again (and
// only then is consumed: in the overview the book closes on it). The page
// shows the skill points left, highlighted while they are new, and the
// rank of the tree shown; it changes nothing in the game itself.
//
// The tree chosen survives closing; every opening starts in the overview.

#include "Game/GameGUI/guiChildStateQueue.h"
#include "Play/PlayGUI/puiControlSkillTreeItem.h"
#include "Play/PlayGUI/puiSkillTreeRules.h"
#include "Play/PlayGUI/puiStateInGameBookPage.h"

namespace ZendelGame
{
class pgmSkillTreeItem;
class puiStateInGameBookSkillTreeInfo;
class puiStateInGameBookSkillTreeView;

class puiStateInGameBookSkillTree : public puiStateInGameBookPage
{
    GCO_DECLARE_CLASS()

public:
    static constexpr int32_t kId = 62;
    static constexpr const char* kSceneFile = "gui_ingame_book_skilltree.gui";
    static constexpr const char* kSource = "PlayGUI\\puiStateInGameBookSkillTree";
    static constexpr uint32_t kViewLine = 40;
    static constexpr uint32_t kInfoLine = 41;
    // The views' ids, by tree index.
    static constexpr int32_t kViewIds[puiSkillTreeCount] = {64, 65, 63};
    // Control ids besides the gates (0 to 2).
    static constexpr int32_t kValidateId = 4;
    static constexpr int32_t kBackId = 5;
    // Messages: a view has learnt a skill (handled); the book closes (sent
    // to the in-game root); the fight bars drop their level-up mark.
    static constexpr int32_t kSkillLearnt = 49;
    static constexpr int32_t kLeaveBook = 28;
    static constexpr int32_t kInGameRoot = 36;
    static constexpr int32_t kFightBars = 80;
    static constexpr int32_t kLevelUpSeen = 79;
    // "From" or "to" no tree, for the zoom animations.
    static constexpr int32_t kNoTree = 4;

    puiStateInGameBookSkillTree();

    void load() override;
    void onMessage(const guiMessage& message) override;
    void onControlActivated(int32_t controlId) override;
    void startOpen() override;
    void updateOpen(const gcoFrameData* frame) override;
    void startClose() override;
    void updateClosing(const gcoFrameData* frame) override;
    void onClosed() override;
    void onInput(const gcoFrameData* frame) override;
    void resetScreen() override;

    // The view's item was activated while another tree (or none) was zoomed.
    void zoomToView(puiStateInGameBookSkillTreeView* view);
    void clearAllItemFocus();
    // The info panel describes the skill (null: nothing) and the validate
    // button says what validating does to it.
    void showItem(pgmSkillTreeItem* item);

    int32_t getCurrentTree() const { return m_currentTree; }
    bool isZoomed() const { return m_zoomed; }
    puiStateInGameBookSkillTreeView* getView(int32_t index) const { return m_treeViews[index]; }
    puiStateInGameBookSkillTreeInfo* getInfoPanel() const { return m_infoPanel; }
    const puiControlSkillTreeItem& getGate(int32_t index) const { return m_gates[index]; }
    const guiControlItem& getPointsLabel() const { return m_pointsLabel; }

private:
    Zendel::zdiGuiHandle find(const char* name) const;
    void playTreeAnimation(int32_t from, int32_t to);
    void selectTree(int32_t index);
    void zoomIn();
    void zoomOut();
    void refreshGates();
    void refreshPointsLabel();
    void refreshTopInfo();
    void navigateGates(const gcoFrameData* frame);
    // The validate button of the pad's controls, shown with that key or hidden.
    void setValidateText(const char* key);

    puiStateInGameBookSkillTreeInfo* m_infoPanel = nullptr;
    puiStateInGameBookSkillTreeView* m_treeViews[puiSkillTreeCount] = {};
    guiChildStateQueue m_queue;
    int32_t m_currentTree = 2;
    bool m_zoomed = false;
    puiControlSkillTreeItem m_gates[puiSkillTreeCount];
    guiControlItem m_pointsLabel;
    float m_navigationDelay = 0.0f;
};
} // namespace ZendelGame
