#pragma once
// puiControlSkillTreeItem: a gate of the skill-tree page or a skill of a
// tree view. The control the scene names (`controlHandle`) gives the
// item's place for the stick's search; the control that takes the focus and
// the pressed and enabled looks (the base handle) is its "but_skill_slot"
// when it holds one, else the control itself. A skill item also knows the
// link line drawn to it from its prerequisite.

#include "Common/CommonCore/zdString.h"
#include "Game/GameGUI/guiControlItem.h"

namespace ZendelGame
{
class puiControlSkillTreeItem : public guiControlItem
{
public:
    void setHandle(Zendel::zdiGuiHandle control) override;
    // The position of the named control, not of its slot.
    void getValue(float position[3]) const override;

    // The look of a skill for its status (0 locked, 1 available, 2 to 4 the
    // levels learnt): padlock or icon, dimmed until learnt, the upgrade mark
    // of its level; its link line lit or not.
    void refreshVisual(int32_t status, bool linkLit, const char* icon);

    Zendel::zdiGuiHandle getControlHandle() const { return m_controlHandle; }
    Zendel::zdiGuiHandle getLinkControl() const { return m_linkControl; }
    void setLinkControl(Zendel::zdiGuiHandle link) { m_linkControl = link; }
    const CommonCore::zdString& getSkillName() const { return m_skillName; }
    void setSkillName(const char* name) { m_skillName = name ? name : ""; }

private:
    Zendel::zdiGuiHandle m_controlHandle = 0;
    Zendel::zdiGuiHandle m_linkControl = 0;
    CommonCore::zdString m_skillName;
};
} // namespace ZendelGame
