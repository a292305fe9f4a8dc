/*
 * Fills a panel with one of two descriptions that share a title label: the standing of a tree, or
 * the details of a skill. showTree and showItem both start with hide, which brings both groups of
 * controls to opacity 0, and then raise the group they fill, so the two do not show together.
 * Figures are read from the controlled character's skill tree at the time of the call and not
 * followed afterwards, so a change such as a learning needs a new call. The scene must have been
 * loaded first, since without it these methods return early.
 */
#include "Play/PlayGUI/puiStateInGameBookSkillTreeInfo.h"

#include "Common/CommonCore/zdString.h"
#include "Game/GameGUI/guiGuiService.h"
#include "Play/PlayGUI/puiComposedText.h"
#include "Play/PlayGUI/puiReplaceValueTags.h"
#include "Play/PlayGUI/puiSkillTreeRules.h"
#include "Play/PlayGUI/puiStateInGameBookSkillTree.h"
#include "Play/PlayGame/Skills/pgmGCoSkillTreeController.h"
#include "Play/PlayGame/Skills/pgmSkillTree.h"
#include "Play/PlayGame/Skills/pgmSkillTreeItem.h"
#include "Play/PlayLibrary/Skills/pliSkillTree.h"

#include <cstdio>

namespace ZendelGame
{
gcoGameObjectDefinition puiStateInGameBookSkillTreeInfo::s_classDefinition;
const char* puiStateInGameBookSkillTreeInfo::getRegisteredName() { return "puiStateInGameBookSkillTreeInfo"; }
// The initialiser runs for its side effect, the registration of the class under its base page. It
// must stay below s_classDefinition, because objects of one file are initialised from top to
// bottom.
[[maybe_unused]] static const bool s_registeredPuiStateInGameBookSkillTreeInfo =
    puiStateInGameBookSkillTreeInfo::s_classDefinition.initAbstract(
        &puiStateInGameBookPage::s_classDefinition, sizeof(puiStateInGameBookSkillTreeInfo),
        &puiStateInGameBookSkillTreeInfo::getRegisteredName);

namespace
{
constexpr const char* kStateInGameBookSkillTreeInfoRequirementVisual = "XuiLabel_normal_center_center_invalid_enable";
constexpr const char* kLevelVisual = "XuiLabel_normal_center_center_enable";
// Indexed by the page's tree index, not by the type that puiSkillTreeIndexToType returns.
constexpr const char* kTreeIcons[puiSkillTreeCount] = {"img_tree_ico_combat", "img_tree_ico_techno",
                                                       "img_tree_ico_art"};
} // namespace

puiStateInGameBookSkillTreeInfo::puiStateInGameBookSkillTreeInfo()
    : puiStateInGameBookPage("puiStateInGameBookSkillTreeInfo", kId)
{
}

// Gives 0 while there is no service or no scene, so it is of use only once load has set m_scene.
Zendel::zdiGuiHandle puiStateInGameBookSkillTreeInfo::find(const char* name) const
{
    Zendel::zdiGuiService* service = guiGuiService();
    return service && m_scene ? service->findControlDeep(name, m_scene) : 0;
}

// A control of 0 gives 0 back, which lets callers wrap this directly around find without testing
// the result in between.
Zendel::zdiGuiHandle puiStateInGameBookSkillTreeInfo::secondaryOf(Zendel::zdiGuiHandle control) const
{
    Zendel::zdiGuiService* service = guiGuiService();
    return service && control ? service->findControl("lab_secondary_text", service->getContentControl(control)) : 0;
}

// The scene is loaded only when m_scene is still empty, so a second call just looks the labels up
// again. It is left invisible until startOpen shows it.
void puiStateInGameBookSkillTreeInfo::load()
{
    Zendel::zdiGuiService* service = guiGuiService();
    if (!m_scene)
        loadOwnSubScene(puiStateInGameBookSkillTree::kSceneFile, kSceneName);
    if (service && m_scene)
    {
        m_titleLabel.setHandle(find("lab_skill_title"));
        char name[64];
        for (int32_t i = 0; i < kRequirementLines; ++i)
        {
            std::snprintf(name, sizeof(name), "lab_skill_desc%d", i);
            m_requirementLines[i].setHandle(find(name));
        }
        for (int32_t i = 0; i < kLevelLines; ++i)
        {
            std::snprintf(name, sizeof(name), "lab_skill_upgrade%d_desc", i);
            m_levelLines[i].setHandle(find(name));
        }
        service->setVisible(m_scene, false);
    }
    guiState::load();
}

void puiStateInGameBookSkillTreeInfo::startOpen()
{
    guiState::startOpen();
    if (Zendel::zdiGuiService* service = guiGuiService(); service && m_scene)
    {
        // Both calls are needed: load made the scene invisible, and onClosed takes it out with
        // showScene.
        service->showScene(m_scene, true);
        service->setVisible(m_scene, true);
    }
}

void puiStateInGameBookSkillTreeInfo::onClosed()
{
    puiState::onClosed();
    if (Zendel::zdiGuiService* service = guiGuiService(); service && m_scene)
        service->showScene(m_scene, false);
}

void puiStateInGameBookSkillTreeInfo::resetScreen()
{
    hide();
    setSceneInt(false);
}

// Works by opacity on the two description groups and leaves their texts as they were, so whoever
// raises a group again must refill it first or in the same call.
void puiStateInGameBookSkillTreeInfo::hide()
{
    Zendel::zdiGuiService* service = guiGuiService();
    if (!service || !m_scene)
        return;
    m_titleLabel.setVisible(false);
    service->setOpacity(find("scn_skilltree_desc"), 0.0f);
    service->setOpacity(find("scn_skilldesc"), 0.0f);
}

// Hiding comes before the index is tested, which is how an index outside 0 to 2 clears the panel.
// The index is the page's own order and is turned into a type before the skill tree is asked
// anything.
void puiStateInGameBookSkillTreeInfo::showTree(int32_t index)
{
    hide();
    Zendel::zdiGuiService* service = guiGuiService();
    if (!service || !m_scene || index < 0 || index >= puiSkillTreeCount)
        return;
    service->setOpacity(find("scn_skilltree_desc"), 1.0f);
    const int32_t type = puiSkillTreeIndexToType(index);
    m_titleLabel.setText(puiSkillTreeNameKey(type));
    m_titleLabel.setVisible(true);
    for (int32_t i = 0; i < puiSkillTreeCount; ++i)
        service->setVisible(find(kTreeIcons[i]), i == index);
    // A tree the character does not have reads as a locked tree without
    // points, rather than keeping the figures of the tree shown before.
    pgmGCoSkillTreeController* tree = puiControlledSkillTree();
    const int32_t points = tree ? tree->getPointsSpent(type) : 0;
    const bool available = tree && tree->isPageAvailable(type);
    // The rank serves as an index twice: into the name keys here, and against the loop counter
    // below, where it picks the one rank button to enable.
    const int32_t rank = puiSkillTreeRankOf(points);
    service->setText(secondaryOf(find("lab_cur_rank")), puiSkillTreeRankKey[rank], 0);
    // Numbers are written out on the stack.
    char16_t number[16];
    CommonCore::zdUniString::formatInt(number, 16, points);
    service->setTextWide(secondaryOf(find("lab_total_points")), number);
    service->setVisible(find("lab_skilltree_locked"), !available);
    char name[32];
    for (int32_t i = 0; i < puiSkillTreeRankCount; ++i)
    {
        std::snprintf(name, sizeof(name), "but_rank_%d", i);
        guiControlItem button(find(name));
        button.setText(puiSkillTreeRankKey[i]);
        button.setEnabled(i == rank);
        CommonCore::zdUniString::formatInt(number, 16, puiSkillTreeRankThreshold[i]);
        service->setTextWide(secondaryOf(button.getHandle()), number);
    }
}

// A missing item and a character without a skill tree end the same way, with the panel hidden,
// since hide has already run.
void puiStateInGameBookSkillTreeInfo::showItem(pgmSkillTreeItem* item)
{
    hide();
    Zendel::zdiGuiService* service = guiGuiService();
    pgmGCoSkillTreeController* tree = puiControlledSkillTree();
    if (!service || !m_scene || !item || !tree)
        return;
    service->setOpacity(find("scn_skilldesc"), 1.0f);
    const pliSkillTreeItem* definition = item->getDefinition();
    const pgmSkillTree* page = item->getPage();
    // The names are shown where the host keeps them (an id without a text
    // is widened on the stack), the other texts composed on the stack or
    // written into the room kept from the items shown before.
    pliSkillTreeItem::NameRoom nameRoom;
    m_titleLabel.setTextWide(pliSkillTreeItem::findPublicName(definition, nameRoom));
    m_titleLabel.setVisible(true);
    const char* icon = pliSkillTreeItem::findIcon(page ? page->getTreeDefinition() : nullptr, definition);
    service->setImage(find("ctl_skill_ico"), icon ? icon : "");

    const int32_t status = tree->getItemStatus(item);
    // Statuses 2 to 4 stand for levels 1 to 3, hence the status - 1 below: a status of 3 is
    // written as level 2. A status outside that range is shown with the level 0 text.
    const bool learnt = status >= 2 && status <= 4;
    const Zendel::zdiGuiHandle level = find("lab_cur_level");
    puiComposedText levelText;
    if (learnt)
    {
        levelText.add(puiSkillTreeHostText("#GUI_LEVEL"));
        levelText.add(u" ");
        levelText.addInt(status - 1);
    }
    else
        levelText.add(puiSkillTreeHostText("#GUI_SKILL_TREE_SKILL_LEVEL_0"));
    service->setTextWide(level, levelText.shown());
    service->setVisual(level, kLevelVisual);

    // What the skill still needs, one line each.
    puiComposedText lines[kRequirementLines];
    // Counts the lines written and is the index of the next one. No path writes more than two, the
    // size of the array: a learnt skill adds at most one, and the locked text below is added only
    // when nothing else was. A further reason needs a larger kRequirementLines.
    int32_t filled = 0;
    const bool canUnlock = tree->canUnlockItem(item);
    pgmSkillTreeItem* prerequisite = tree->findPrerequisite(item);
    // The name returned may lie inside this room, so the room has to live as long as
    // prerequisiteName, which is used down to the last requirement line.
    pliSkillTreeItem::NameRoom prerequisiteRoom;
    const char16_t* const prerequisiteName =
        prerequisite ? pliSkillTreeItem::findPublicName(prerequisite->getDefinition(), prerequisiteRoom) : nullptr;
    const char16_t* const prerequisiteValue[] = {prerequisiteName};
    if (status >= 2)
    {
        if (prerequisite && !canUnlock)
        {
            char16_t number[16];
            // The status is also the number of the next level, being one more than the level
            // learnt. With a status of 2, level 1 is learnt and the text asks for the prerequisite
            // at level 2.
            CommonCore::zdUniString::formatInt(number, 16, status);
            const char16_t* const values[] = {prerequisiteName, number};
            puiComposeValueTags(lines[filled++], puiSkillTreeHostText("#GUI_SKILL_TREE_NEED_UPGRADE_PARENT"), values,
                                2);
        }
    }
    else
    {
        const int32_t type = page ? page->getType() : 0;
        const int32_t required = tree->getPointsRequired(item);
        // The points compared are those spent in this skill's own tree, and a skill without a page
        // counts as having none. The text then names the rank that the required points belong to,
        // not the points themselves.
        if ((page ? page->getPointsSpent() : 0) < required)
        {
            const char16_t* const values[] = {puiSkillTreeHostText(puiSkillTreeRankKey[puiSkillTreeRankOf(required)]),
                                              puiSkillTreeHostText(puiSkillTreeNameKey(type))};
            puiComposeValueTags(lines[filled++], puiSkillTreeHostText("#GUI_SKILL_TREE_REQUIRES_POINTS"), values, 2);
        }
        if (prerequisite && !prerequisite->isUnlocked())
            puiComposeValueTags(lines[filled++], puiSkillTreeHostText("#GUI_SKILL_TREE_REQUIRES_SKILL"),
                                prerequisiteValue, 1);
        // The general text is a last resort, for a skill that cannot be unlocked although neither
        // the points nor the prerequisite explains it.
        if (filled == 0 && !canUnlock)
            lines[filled++].add(puiSkillTreeHostText("#GUI_SKILL_TREE_LOCKED_DESC"));
    }
    for (int32_t i = 0; i < kRequirementLines; ++i)
    {
        guiControlItem& line = m_requirementLines[i];
        line.setVisible(i < filled);
        if (i >= filled)
            continue;
        line.setTextWide(lines[i].shown());
        service->setVisual(line.getHandle(), kStateInGameBookSkillTreeInfoRequirementVisual);
    }

    // One line per level of the skill; a level the skill does not have
    // shows an empty line.
    CommonCore::zdUniString& text = m_levelText;
    for (int32_t i = 0; i < kLevelLines; ++i)
    {
        guiControlItem& line = m_levelLines[i];
        line.setVisible(true);
        // A level without a description shows an empty text, not a block
        // made to hold one.
        text.clear();
        tree->getLevelDescription(item, i, text);
        line.setTextWide(text.c_str() ? text.c_str() : u"");
        line.setEnabled(status >= i + 2 && status <= 4);
    }
    // Comes last because the placing counts the text lines of the descriptions just set.
    placeLevelLines();
}

// Each level line stands under the one before it, however many lines
// that one's text took, and its level picture follows it.
void puiStateInGameBookSkillTreeInfo::placeLevelLines()
{
    Zendel::zdiGuiService* service = guiGuiService();
    char name[32];
    // Goes downwards from the second line, since each position is built on the one just given to
    // the line above. The first line stays where the scene has it.
    for (int32_t i = 1; i < kLevelLines; ++i)
    {
        const Zendel::zdiGuiHandle above = m_levelLines[i - 1].getHandle();
        if (!above || !m_levelLines[i].getHandle())
            continue;
        float position[3] = {};
        m_levelLines[i - 1].getValue(position);
        const int32_t count = service->getTextLineCount(above);
        // For example, a line at height 100 whose text takes 2 lines of 20 puts the next one at
        // 100 + 40 + 25 = 165. An empty text still leaves the gap.
        position[1] += service->getTextLineHeight(above, 0) * static_cast<float>(count > 0 ? count : 0) + kLevelLineGap;
        service->setPosition3(m_levelLines[i].getHandle(), position);
        std::snprintf(name, sizeof(name), "img_level%d", i);
        if (const Zendel::zdiGuiHandle picture = find(name))
        {
            float at[3] = {};
            service->getPosition(picture, at);
            // Only the height is replaced, so the picture keeps its own horizontal place, whereas
            // the text line takes all its other coordinates from the line above.
            at[1] = position[1];
            service->setPosition3(picture, at);
        }
    }
}
} // namespace ZendelGame
