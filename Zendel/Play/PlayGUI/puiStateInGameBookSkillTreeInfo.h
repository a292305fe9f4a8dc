#pragma once
// puiStateInGameBookSkillTreeInfo: the right-hand panel of the skill-tree
// page (id 66), a named scene of the page's file of its own. It describes
// either the tree under the focus (its rank, points spent, the points each
// rank needs and whether it is locked) or the focused skill (its name,
// icon, level learnt, what it still needs, and one line per level of the
// skill, the levels learnt enabled). It reads the controlled character's
// skill tree and changes nothing.

#include "Common/CommonCore/zdUniString.h"
#include "Play/PlayGUI/puiStateInGameBookPage.h"

namespace ZendelGame
{
class pgmSkillTreeItem;

class puiStateInGameBookSkillTreeInfo : public puiStateInGameBookPage
{
    GCO_DECLARE_CLASS()

public:
    static constexpr int32_t kId = 66;
    static constexpr const char* kSceneName = "scn_skilltree_body_right";
    static constexpr int32_t kRequirementLines = 2;
    static constexpr int32_t kLevelLines = 3;
    // The space between two level lines.
    static constexpr float kLevelLineGap = 25.0f;

    puiStateInGameBookSkillTreeInfo();

    void load() override;
    void startOpen() override;
    void onClosed() override;
    void resetScreen() override;

    void hide();
    // Describes the tree of that page index; an index above 2 only hides.
    void showTree(int32_t index);
    // Describes the skill; null only hides.
    void showItem(pgmSkillTreeItem* item);

    const guiControlItem& getTitle() const { return m_titleLabel; }
    const guiControlItem& getRequirementLine(int32_t line) const { return m_requirementLines[line]; }
    const guiControlItem& getLevelLine(int32_t line) const { return m_levelLines[line]; }

private:
    Zendel::zdiGuiHandle find(const char* name) const;
    // "lab_secondary_text" inside the named control.
    Zendel::zdiGuiHandle secondaryOf(Zendel::zdiGuiHandle control) const;
    void placeLevelLines();

    guiControlItem m_titleLabel;
    guiControlItem m_requirementLines[kRequirementLines];
    guiControlItem m_levelLines[kLevelLines];
    // The item's level texts, kept so that the next item shown reuses their
    // room.
    CommonCore::zdUniString m_levelText;
};
} // namespace ZendelGame
