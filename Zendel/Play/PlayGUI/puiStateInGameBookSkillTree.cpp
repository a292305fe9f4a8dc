/*
 * Runs the skill tree page as two levels: an overview where one of the gates is chosen, and a
 * zoomed view where the chosen tree's own view is active. m_currentTree and m_zoomed hold that
 * state, and selectTree, zoomIn and zoomOut change it. Buttons, commands and the stick all lead to
 * these methods, mostly through onControlActivated. The info panel, top info and validate text
 * follow the current tree or the item shown. Changes to the skill points are reported to the book
 * so that it can refresh its highlights.
 */
#include "Play/PlayGUI/puiStateInGameBookSkillTree.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoLocalizedText.h"
#include "Game/GameGUI/guiGuiService.h"
#include "Game/GameGUI/guiMessagesPool.h"
#include "Game/GameGUI/guiSoundCue.h"
#include "Interfaces/zdiInputService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGUI/puiCommandInput.h"
#include "Play/PlayGUI/puiComposedText.h"
#include "Play/PlayGUI/puiLocalizeText.h"
#include "Play/PlayGUI/puiReplaceValueTags.h"
#include "Play/PlayGUI/puiStateInGameBookMenus.h"
#include "Play/PlayGUI/puiStateInGameBookSkillTreeInfo.h"
#include "Play/PlayGUI/puiStateInGameBookSkillTreeView.h"
#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Skills/pgmGCoSkillTreeController.h"

#include <cmath>
#include <cstdio>

namespace ZendelGame
{
gcoGameObjectDefinition puiStateInGameBookSkillTree::s_classDefinition;
const char* puiStateInGameBookSkillTree::getRegisteredName() { return "puiStateInGameBookSkillTree"; }
[[maybe_unused]] static const bool s_registeredPuiStateInGameBookSkillTree =
    puiStateInGameBookSkillTree::s_classDefinition.initAbstract(&puiStateInGameBookPage::s_classDefinition,
                                                                sizeof(puiStateInGameBookSkillTree),
                                                                &puiStateInGameBookSkillTree::getRegisteredName);

namespace
{
constexpr const char* kStateInGameBookSkillTreeBank = "bk_ui.pgz";
constexpr int32_t kStateInGameBookSkillTreeMenuValidate = 52;
constexpr int32_t kStateInGameBookSkillTreeMenuCancel = 53;
constexpr const char* kStateInGameBookSkillTreeHighlight = "XuiVisual_highlight";
// These three tables are read with the same tree index, which is also the control id of the gate.
// Their order must stay the same, or a gate would open one tree under the icon of another.
constexpr const char* kViewGroups[puiSkillTreeCount] = {"scn_combat", "scn_techno", "scn_art"};
constexpr const char* kGateNames[puiSkillTreeCount] = {"but_gate_combat", "but_gate_techno", "but_gate_art"};
constexpr const char* kTopIcons[puiSkillTreeCount] = {"img_skill_ico_combat", "img_skill_ico_techno",
                                                      "img_skill_ico_art"};
// The cosine of 60 degrees: a gate further than that from the stick's direction is not chosen.
constexpr float kStateInGameBookSkillTreeMinDot = 0.5f;

Zendel::zdiInputService* stateInGameBookSkillTreeInputService()
{
    return Zendel::zdiHostService(&Zendel::zdiZendelInterface::getInputService);
}

void stateInGameBookSkillTreePlaySound(const char* cue) { guiSoundCue(cue, kStateInGameBookSkillTreeBank).play(0); }

bool hasControlledCharacter()
{
    const pgmGAcGameState* gameState = puiGetGameState();
    return gameState && gameState->getControlledCharacter();
}

void sendToBook(int32_t kind)
{
    if (guiMessagesPool* pool = guiMessagesPool::getInstance())
        pool->sendMessage(puiStateInGameBookMenus::kId, kind, 0, 0, 0);
}
} // namespace

puiStateInGameBookSkillTree::puiStateInGameBookSkillTree() : puiStateInGameBookPage("puiStateInGameBookSkillTree", kId)
{
}

// Searches the page's scene at any depth and gives 0 when the GUI service or the scene is missing,
// so callers must allow for a zero handle.
Zendel::zdiGuiHandle puiStateInGameBookSkillTree::find(const char* name) const
{
    Zendel::zdiGuiService* service = guiGuiService();
    return service && m_scene ? service->findControlDeep(name, m_scene) : 0;
}

void puiStateInGameBookSkillTree::load()
{
    Zendel::zdiGuiService* service = guiGuiService();
    if (!m_scene)
        loadOwnScene(kSceneFile, "scn_book_skilltree");
    if (service && m_scene)
    {
        const Zendel::zdiGuiHandle controls = find("grp_controls_pc");
        registerControlByName("but_choice_validate", controls, kValidateId);
        registerControlByName("but_choice_back", controls, kBackId);
        m_pointsLabel.setHandle(find("lab_skills_points"));
    }
    // The views and the info panel are made on the first load only; a later load binds the
    // controls again but adds no second set of children.
    if (!m_treeViews[0])
    {
        for (int32_t i = 0; i < puiSkillTreeCount; ++i)
            m_treeViews[i] = CommonCore::create<puiStateInGameBookSkillTreeView>(kSource, kViewLine, this, kViewIds[i],
                                                                                 find(kViewGroups[i]));
        // The first opening starts on index 2, the "scn_art" group. Later openings keep the tree
        // chosen last, since nothing resets this index.
        m_currentTree = 2;
        for (puiStateInGameBookSkillTreeView* view : m_treeViews)
            addChild(view);
        m_infoPanel = CommonCore::create<puiStateInGameBookSkillTreeInfo>(kSource, kInfoLine);
        addChild(m_infoPanel);
    }
    if (service && m_scene)
    {
        const Zendel::zdiGuiHandle trees = find("scn_skilltrees");
        service->setFlags(trees, 0x1000, 1, 1);
        for (int32_t i = 0; i < puiSkillTreeCount; ++i)
        {
            m_gates[i].setHandle(service->findControlDeep(kGateNames[i], trees));
            m_gates[i].setSkillName(kGateNames[i]);
            // Each gate is registered under its tree index, which is how onControlActivated can
            // use a control id directly as a tree.
            registerControl(m_gates[i].getHandle(), i);
        }
    }
    setSceneInt(false);
    m_navigationDelay = 0.0f;
    guiState::load();
}

void puiStateInGameBookSkillTree::startOpen()
{
    guiState::startOpen();
    if (guiMessagesPool* pool = guiMessagesPool::getInstance())
        pool->postMessage(kFightBars, kLevelUpSeen, 0, 0, 0);
    // Must come before the scene is switched on below: it drops any zoom left from the last
    // opening and switches the scene off.
    resetScreen();
    if (m_infoPanel)
        m_infoPanel->open();
    for (puiStateInGameBookSkillTreeView* view : m_treeViews)
        if (view)
        {
            view->open();
            // The views are opened together but stay inactive; zoomIn activates only the one the
            // player enters.
            view->setActive(false);
        }
    // With no tree on either side this plays "MainAllTrees", the overview.
    playTreeAnimation(kNoTree, kNoTree);
    if (m_currentTree >= 0 && m_currentTree < puiSkillTreeCount)
        m_gates[m_currentTree].setFocused(true);
    refreshPointsLabel();
    refreshGates();
    refreshTopInfo();
    // Choosing the tree already current is deliberate: it takes the focus from any other gate and
    // fills the info panel. It plays the focus sound only if another gate had the focus.
    selectTree(m_currentTree);
    if (Zendel::zdiGuiService* service = guiGuiService(); service && m_scene)
        service->showScene(m_scene, true);
    setSceneInt(true);
}

void puiStateInGameBookSkillTree::updateOpen(const gcoFrameData* frame)
{
    puiState::updateOpen(frame);
    m_queue.update();
}

// Leaving the page is seeing the new points: their mark goes, on the page
// and on the book's tab.
void puiStateInGameBookSkillTree::startClose()
{
    puiState::startClose();
    // The flag is cleared before the book is told, because a book that refreshed its highlights
    // first would still find the new points marked.
    if (pgmCharacterState* state = puiControlledCharacterState())
        state->setHasNewSkillPoints(false);
    sendToBook(puiStateInGameBookMenus::kRefreshHighlights);
}

void puiStateInGameBookSkillTree::updateClosing(const gcoFrameData*)
{
    setSceneInt(false);
    nextTransitionPhase();
}

void puiStateInGameBookSkillTree::onClosed()
{
    puiState::onClosed();
    // The scene is shown in startOpen and hidden only here, after the closing phase has ended.
    if (Zendel::zdiGuiService* service = guiGuiService(); service && m_scene)
        service->showScene(m_scene, false);
}

// Puts the page back in the overview without touching the current tree, so the next opening can
// return to it.
void puiStateInGameBookSkillTree::resetScreen()
{
    m_zoomed = false;
    if (Zendel::zdiGuiService* service = guiGuiService())
        service->setVisible(find("scn_top_info"), false);
    setSceneInt(false);
}

void puiStateInGameBookSkillTree::onMessage(const guiMessage& message)
{
    if (message.kind == kSkillLearnt)
    {
        // A learnt skill changes both the points left and the points spent in the tree, so the
        // label and the rank are both rewritten. The message still goes on to the base afterwards.
        refreshPointsLabel();
        refreshTopInfo();
    }
    puiState::onMessage(message);
}

// The target decides first: a valid "to" zooms in, whatever "from" is. Only without one does a
// valid "from" zoom out, and with neither the overview plays. zoomOut therefore relies on kNoTree
// lying outside the range of tree indices.
void puiStateInGameBookSkillTree::playTreeAnimation(int32_t from, int32_t to)
{
    Zendel::zdiGuiService* service = guiGuiService();
    if (!service)
        return;
    // The animation's name is written on the stack.
    char name[64];
    if (to >= 0 && to < puiSkillTreeCount)
        std::snprintf(name, sizeof(name), "ZoomTree%s", puiSkillTreeAnimSuffix(to));
    else if (from >= 0 && from < puiSkillTreeCount)
        std::snprintf(name, sizeof(name), "UnzoomTree%s", puiSkillTreeAnimSuffix(from));
    else
        std::snprintf(name, sizeof(name), "MainAllTrees");
    service->playAnimation(find("scn_skilltrees"), name, 1.0f);
}

// Sets the button in "grp_controls_plat", a different one from the button load registers under
// "grp_controls_pc". A null key hides it and sets "#EMPTY"; a scene without that group is left
// alone.
void puiStateInGameBookSkillTree::setValidateText(const char* key)
{
    Zendel::zdiGuiService* service = guiGuiService();
    const Zendel::zdiGuiHandle plat = find("grp_controls_plat");
    const Zendel::zdiGuiHandle validate = service && plat ? service->findControlDeep("but_choice_validate", plat) : 0;
    if (!validate)
        return;
    service->setVisible(validate, key != nullptr);
    service->setText(validate, key ? key : "#EMPTY", 0);
}

// Makes a tree current without zooming. The index is stored before the refreshes because
// refreshTopInfo and the info panel work from m_currentTree. A negative index is let through and
// leaves no gate focused.
void puiStateInGameBookSkillTree::selectTree(int32_t index)
{
    if (index >= puiSkillTreeCount && index != m_currentTree)
        return;
    bool unfocused = false;
    for (int32_t i = 0; i < puiSkillTreeCount; ++i)
        if (i != index && m_gates[i].isFocused())
        {
            m_gates[i].setFocused(false);
            unfocused = true;
        }
    if (index >= 0 && index < puiSkillTreeCount)
        m_gates[index].setFocused(true);
    m_currentTree = index;
    // The sound plays only when another gate lost the focus, so choosing the current tree again is
    // silent.
    if (unfocused)
        stateInGameBookSkillTreePlaySound("ui_ingame_book_focus");
    refreshTopInfo();
    setValidateText("#GUI_CONTROL_OK");
    if (m_infoPanel)
        m_infoPanel->showTree(m_currentTree);
}

// Enters the current tree. The gates and the stick leave the selection alone until m_zoomed is
// cleared, except that activating another gate zooms out first.
void puiStateInGameBookSkillTree::zoomIn()
{
    if (m_currentTree < 0 || m_currentTree >= puiSkillTreeCount)
        return;
    playTreeAnimation(kNoTree, m_currentTree);
    stateInGameBookSkillTreePlaySound("ui_ingame_book_skill_tree_in");
    if (m_treeViews[m_currentTree])
        m_treeViews[m_currentTree]->setActive(true);
    m_zoomed = true;
    if (Zendel::zdiGuiService* service = guiGuiService())
        service->setVisible(find("scn_top_info"), true);
}

// Undoes zoomIn but does not restore the validate text or the info panel, which may still describe
// an item. Callers follow it with selectTree, which sets both for a tree.
void puiStateInGameBookSkillTree::zoomOut()
{
    if (m_currentTree >= 0 && m_currentTree < puiSkillTreeCount && m_treeViews[m_currentTree])
        m_treeViews[m_currentTree]->setActive(false);
    playTreeAnimation(m_currentTree, kNoTree);
    stateInGameBookSkillTreePlaySound("ui_ingame_book_skill_tree_out");
    m_zoomed = false;
    if (Zendel::zdiGuiService* service = guiGuiService())
        service->setVisible(find("scn_top_info"), false);
}

// Lets a tree view ask to be entered. The view is matched to its index and selected first, because
// zoomIn always enters the current tree; when already zoomed the request is ignored.
void puiStateInGameBookSkillTree::zoomToView(puiStateInGameBookSkillTreeView* view)
{
    if (m_zoomed)
        return;
    for (int32_t i = 0; i < puiSkillTreeCount; ++i)
        if (m_treeViews[i] == view && i != m_currentTree)
            selectTree(i);
    zoomIn();
}

void puiStateInGameBookSkillTree::clearAllItemFocus()
{
    for (puiStateInGameBookSkillTreeView* view : m_treeViews)
        if (view)
            view->setFocus(puiStateInGameBookSkillTreeView::kNoFocus);
}

void puiStateInGameBookSkillTree::showItem(pgmSkillTreeItem* item)
{
    if (m_infoPanel)
        m_infoPanel->showItem(item);
    pgmGCoSkillTreeController* tree = puiControlledSkillTree();
    // A null item still reaches the info panel above, but the validate text keeps its last value.
    if (!item || !tree)
        return;
    // The key stays null when the item cannot be unlocked or has no further step, and
    // setValidateText then hides the button. An available item offers buying; one at level 1 or 2
    // offers an upgrade.
    const char* key = nullptr;
    if (tree->canUnlockItem(item))
        switch (tree->getItemStatus(item))
        {
        case pgmGCoSkillTreeController::STATUS_AVAILABLE:
            key = "#GUI_SKILL_TREE_BUTTON_BUY_SKILL";
            break;
        case pgmGCoSkillTreeController::STATUS_LEVEL_1:
        case pgmGCoSkillTreeController::STATUS_LEVEL_2:
            key = "#GUI_SKILL_TREE_BUTTON_UPGRADE_SKILL";
            break;
        default:
            break;
        }
    setValidateText(key);
}

void puiStateInGameBookSkillTree::refreshGates()
{
    pgmGCoSkillTreeController* tree = puiControlledSkillTree();
    // Without a controlled character's skill tree each gate is disabled.
    for (int32_t i = 0; i < puiSkillTreeCount; ++i)
        m_gates[i].setEnabled(tree && tree->isPageAvailable(puiSkillTreeIndexToType(i)));
}

void puiStateInGameBookSkillTree::refreshPointsLabel()
{
    // Composed on the stack from the host's text read in place.
    bool found = false;
    const char16_t* label = puiHostText("#GUI_AVAILABLE_POINTS", found);
    const pgmCharacterState* state = puiControlledCharacterState();
    // Without a controlled character the label keeps its old text and the book is not told.
    if (!hasControlledCharacter() || !state)
        return;
    puiComposedText text;
    text.add(found ? label : u"<Erro loc : points >");
    // With 3 points left the label reads as the localised text followed by " : 3".
    text.add(u" : ");
    text.addInt(state->getSkillPointsLeft());
    m_pointsLabel.setTextWide(text.shown());
    if (Zendel::zdiGuiService* service = guiGuiService())
        service->setHighlight(m_pointsLabel.getHandle(), kStateInGameBookSkillTreeHighlight,
                              state->hasNewSkillPoints());
    sendToBook(puiStateInGameBookMenus::kRefreshHighlights);
}

void puiStateInGameBookSkillTree::refreshTopInfo()
{
    Zendel::zdiGuiService* service = guiGuiService();
    pgmGCoSkillTreeController* tree = puiControlledSkillTree();
    const Zendel::zdiGuiHandle top = find("scn_top_info");
    if (!service || !tree || !top)
        return;
    const int32_t type = puiSkillTreeIndexToType(m_currentTree);
    const auto inTop = [&](const char* name) { return service->findControlDeep(name, top); };
    // The texts are composed on the stack from the host's own.
    const char* nameKey = puiSkillTreeNameKey(type);
    puiComposedText name;
    name.add(puiSkillTreeHostText(nameKey));
    // A tree type with no name key clears the label through a null text instead of showing an
    // empty composition.
    service->setTextWide(inTop("lab_skill_tree"), nameKey ? name.shown() : nullptr);
    for (int32_t i = 0; i < puiSkillTreeCount; ++i)
        service->setVisible(inTop(kTopIcons[i]), i == m_currentTree);
    const int32_t points = tree->getPointsSpent(type);
    // The rank is worked out from the points spent in this tree, not from the points still
    // available, and it indexes both the rank names and the thresholds.
    const int32_t rank = puiSkillTreeRankOf(points);
    puiComposedText text;
    text.add(puiSkillTreeHostText("#GUI_SKILL_TREE_CURRENT_RANK"));
    text.add(u" : ");
    text.add(puiSkillTreeHostText(puiSkillTreeRankKey[rank]));
    service->setTextWide(inTop("lab_cur_rank"), text.shown());
    const Zendel::zdiGuiHandle next = inTop("lab_next_rank");
    // Tested before the rank, so a locked tree says so whatever its points. An open tree at the
    // last rank has no next one and hides the label; this also keeps rank + 1 below inside the
    // tables.
    if (!tree->isPageAvailable(type))
    {
        service->setVisible(next, true);
        service->setText(next, "#GUI_SKILL_TREE_LOCKED", 0);
    }
    else if (rank == puiSkillTreeRankCount - 1)
        service->setVisible(next, false);
    else
    {
        service->setVisible(next, true);
        // An int32_t in decimal takes at most 11 characters, as in -2147483648, plus the
        // terminator, so 16 is enough.
        char16_t pointsText[16];
        char16_t thresholdText[16];
        CommonCore::zdUniString::formatInt(pointsText, 16, points);
        CommonCore::zdUniString::formatInt(thresholdText, 16, puiSkillTreeRankThreshold[rank + 1]);
        // The order is what the text's value tags refer to: next rank's name, points spent, points
        // needed. At rank 1 the name and the threshold come from entry 2. The two buffers must
        // outlive the composition, since only pointers are kept here.
        const char16_t* const values[] = {puiSkillTreeHostText(puiSkillTreeRankKey[rank + 1]), pointsText,
                                          thresholdText};
        puiComposedText nextText;
        puiComposeValueTags(nextText, puiSkillTreeHostText("#GUI_SKILL_TREE_NEXT_RANK"), values, 3);
        service->setTextWide(next, nextText.shown());
    }
}

// Gates, validate and back, from the mouse or from onInput, all end here. A gate takes two steps:
// with tree 2 current, activating gate 0 only selects it, and activating it again zooms in.
// Activating the current gate while zoomed does nothing.
void puiStateInGameBookSkillTree::onControlActivated(int32_t controlId)
{
    if (controlId >= 0 && controlId < puiSkillTreeCount)
    {
        if (controlId != m_currentTree)
        {
            if (m_zoomed)
                zoomOut();
            selectTree(controlId);
        }
        else if (!m_zoomed)
            zoomIn();
    }
    else if (controlId == kValidateId)
    {
        // Validate depends on the level: in the overview it enters the tree, and when zoomed it
        // asks the active view to learn its focused item.
        if (!m_zoomed)
            zoomIn();
        else if (m_currentTree >= 0 && m_currentTree < puiSkillTreeCount && m_treeViews[m_currentTree])
            m_treeViews[m_currentTree]->onControlActivated(puiStateInGameBookSkillTreeView::kLearnFocused);
    }
    else if (controlId == kBackId)
    {
        if (m_zoomed)
        {
            zoomOut();
            // Selecting the same tree again brings back the tree's description and the OK text in
            // place of those of the last item.
            selectTree(m_currentTree);
        }
        else if (guiMessagesPool* pool = guiMessagesPool::getInstance())
            pool->postMessage(kInGameRoot, kLeaveBook, 0, 0, 0);
    }
}

void puiStateInGameBookSkillTree::onInput(const gcoFrameData* frame)
{
    // The stick is read first, so a validate in the same frame acts on the gate just chosen.
    navigateGates(frame);
    if (puiIsCommandPressed(kStateInGameBookSkillTreeMenuValidate))
        onControlActivated(kValidateId);
    // In the overview the book's own cancel closes the book; zoomed, cancel
    // only zooms out and is not seen by the book.
    if (m_zoomed && puiIsCommandPressed(kStateInGameBookSkillTreeMenuCancel))
    {
        onControlActivated(kBackId);
        // The command is released here because the book reads it too and would close on the same
        // press.
        if (Zendel::zdiInputService* input = stateInGameBookSkillTreeInputService())
            input->setKeyState(kStateInGameBookSkillTreeMenuCancel, false);
    }
}

// The stick chooses the gate most nearly in its direction (within 60
// degrees).
void puiStateInGameBookSkillTree::navigateGates(const gcoFrameData* frame)
{
    float x = 0.0f;
    float y = 0.0f;
    // The stick is tested last, so while zoomed it is not read at all and the navigation delay
    // stays untouched.
    if (m_zoomed || m_currentTree < 0 || m_currentTree >= puiSkillTreeCount ||
        !puiSkillTreeStickDirection(frame, m_navigationDelay, x, y))
        return;
    float from[3] = {};
    m_gates[m_currentTree].getValue(from);
    int32_t best = -1;
    float bestDot = kStateInGameBookSkillTreeMinDot;
    for (int32_t i = 0; i < puiSkillTreeCount; ++i)
    {
        if (i == m_currentTree)
            continue;
        float to[3] = {};
        m_gates[i].getValue(to);
        const float dx = to[0] - from[0];
        // The vertical axis is turned over to match the stick's: a gate with a smaller y counts as
        // up.
        const float dy = -(to[1] - from[1]);
        const float dz = to[2] - from[2];
        // Depth counts in the length but not in the dot product, so a gate at another depth scores
        // a little lower.
        const float length = std::sqrt(dx * dx + dy * dy + dz * dz);
        // A gate at the same position has no direction, and dividing by its length would give no
        // usable score.
        if (length <= 0.0f)
            continue;
        // From (100, 0) to a gate at (200, 50), dx is 100, dy is -50 and the length about 112. A
        // stick held at (1, 0) scores about 0.89, which beats the 0.5 limit.
        const float dot = (dx * x + dy * y) / length;
        // The strict comparison keeps the lower index when two gates score the same.
        if (dot > bestDot)
        {
            bestDot = dot;
            best = i;
        }
    }
    // With no gate near enough to the stick's direction the selection stays as it is.
    if (best >= 0)
        selectTree(best);
}
} // namespace ZendelGame
