/*
 * Runs one skill tree's drawing: it ties the scene's skill buttons to the character's skills,
 * moves a focus among them and learns the focused one. load gives each button a slot, and the slot
 * number is at once its control id, its focus index and the key to its skill. A learning goes from
 * onControlActivated to requestLearn, which opens a confirmation box, and on through onMessage to
 * learnPending when the answer is yes. m_pendingItem and m_confirmBoxId carry the request across
 * that wait and are cleared together once it is answered. Visuals are refreshed on opening and
 * after a learning.
 */
#include "Play/PlayGUI/puiStateInGameBookSkillTreeView.h"

#include "Common/CommonCore/zdString.h"
#include "Game/GameGUI/guiGuiService.h"
#include "Game/GameGUI/guiMessagesPool.h"
#include "Game/GameGUI/guiSoundCue.h"
#include "Play/PlayGUI/puiMessageBoxDesc.h"
#include "Play/PlayGUI/puiSkillTreeRules.h"
#include "Play/PlayGUI/puiStateInGameBookMenus.h"
#include "Play/PlayGUI/puiStateInGameBookSkillTree.h"
#include "Play/PlayGUI/puiStateMessageBox.h"
#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Skills/pgmGCoSkillTreeController.h"
#include "Play/PlayGame/Skills/pgmSkillTree.h"
#include "Play/PlayGame/Skills/pgmSkillTreeItem.h"
#include "Play/PlayLibrary/Skills/pliSkillTree.h"
#include "Play/PlayMain/pmaGameManager.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace ZendelGame
{
gcoGameObjectDefinition puiStateInGameBookSkillTreeView::s_classDefinition;
const char* puiStateInGameBookSkillTreeView::getRegisteredName() { return "puiStateInGameBookSkillTreeView"; }
// Must stay below s_classDefinition, which has to be constructed before this initialiser registers
// the class with it.
[[maybe_unused]] static const bool s_registeredPuiStateInGameBookSkillTreeView =
    puiStateInGameBookSkillTreeView::s_classDefinition.initAbstract(
        &puiStateInGameBookPage::s_classDefinition, sizeof(puiStateInGameBookSkillTreeView),
        &puiStateInGameBookSkillTreeView::getRegisteredName);

namespace
{
constexpr const char* kStateInGameBookSkillTreeViewBank = "bk_ui.pgz";
constexpr int32_t kStateInGameBookSkillTreeViewOkCancelLayout = 2;
constexpr int32_t kStateInGameBookSkillTreeViewAnswerOk = 1;
// Achievements: a first skill learnt, a whole tree learnt.
constexpr uint32_t kFirstSkillAchievement = 5;
constexpr uint32_t kFullTreeAchievement = 9;
// The markers of the ranks show these numbers, each twice the one before
// (they are labels of the drawing, not the ranks' thresholds).
constexpr int32_t kMarkerNumbers[puiStateInGameBookSkillTreeView::kMarkerCount] = {4, 8, 16};
// The prefixes cut from a control's name to get its item's name, and from
// the item's name to get its link's suffix.
constexpr size_t kButtonPrefixLength = 4;
constexpr size_t kSkillPrefixLength = 6;
// Multiplies every score alike, so it lifts very small numbers without changing which skill wins.
constexpr float kScoreScale = 100000.0f;
// The cosine of 60 degrees; a skill exactly on that limit is refused.
constexpr float kStateInGameBookSkillTreeViewMinDot = 0.5f;

void stateInGameBookSkillTreeViewPlaySound(const char* cue)
{
    guiSoundCue(cue, kStateInGameBookSkillTreeViewBank).play(0);
}
} // namespace

// The scene is a group handed over by the creator, so load only searches inside it. The page may
// be null and is tested wherever it is used.
puiStateInGameBookSkillTreeView::puiStateInGameBookSkillTreeView(puiStateInGameBookSkillTree* page, int32_t id,
                                                                 Zendel::zdiGuiHandle group)
    : puiStateInGameBookPage("puiStateInGameBookSkillTreeView", id), m_page(page)
{
    m_scene = group;
}

// Accepts any index, including kNoFocus and slots left without a skill, and answers null for them.
// setFocus relies on this to clear the info panel.
pgmSkillTreeItem* puiStateInGameBookSkillTreeView::itemStateOf(int32_t index) const
{
    if (index < 0 || index >= kItemCount || m_items[index].getSkillName().isEmpty())
        return nullptr;
    return puiFindSkillTreeItemState(puiControlledSkillTree(), m_items[index].getSkillName().c_str());
}

void puiStateInGameBookSkillTreeView::load()
{
    Zendel::zdiGuiService* service = guiGuiService();
    setSceneInt(false);
    if (service && m_scene)
    {
        const Zendel::zdiGuiHandle items = service->findControlDeep("scn_skill_tree_items", m_scene);
        service->setDisplayOrder(items, 4);
        // The scene's skills in their order; a tree has room for twelve and
        // further ones are left as the scene draws them.
        int32_t count = 0;
        for (Zendel::zdiGuiHandle child = service->firstChild(items); child && count < kItemCount;
             child = service->nextChild(child))
        {
            // Children that are not skill buttons are passed over without using up a slot, so the
            // slots stay contiguous from 0.
            const char* name = service->getControlName(child);
            if (!name || !std::strstr(name, "but_skill") || std::strlen(name) < kButtonPrefixLength)
                continue;
            puiControlSkillTreeItem& item = m_items[count];
            item.setHandle(child);
            item.setSkillName(name + kButtonPrefixLength);
            // Registering the slot number as the control id is what lets onControlActivated use
            // the id directly as an index.
            registerControl(item.getHandle(), count);
            const char* skill = item.getSkillName().c_str();
            CommonCore::zdString link("ctl_skill_link_");
            // A button named "but_skill_3" gives the skill "skill_3", and cutting six more
            // characters leaves "3", so its link is "ctl_skill_link_3". A name too short to have a
            // suffix adds nothing.
            link += std::strlen(skill) > kSkillPrefixLength ? skill + kSkillPrefixLength : "";
            item.setLinkControl(service->findControlDeep(link.c_str(), m_scene));
            ++count;
        }
        char name[64];
        for (int32_t i = 0; i < kMarkerCount; ++i)
        {
            std::snprintf(name, sizeof(name), "ctrl_skilltree_points_level_%i", i + 1);
            m_levelMarkers[i].setHandle(service->findControl(name, m_scene));
            m_levelMarkers[i].setTextWide(puiSkillTreeNumber(kMarkerNumbers[i]).c_str());
        }
        for (int32_t i = 0; i < kArcCount; ++i)
        {
            std::snprintf(name, sizeof(name), "ctl_skilltree_arc_%i", i + 1);
            m_arcs[i].setHandle(service->findControlDeep(name, m_scene));
        }
    }
    guiState::load();
}

void puiStateInGameBookSkillTreeView::startOpen()
{
    guiState::startOpen();
    // The reset comes first because it switches the scene off; the items are then redrawn while it
    // is off, and the scene is switched on with them up to date.
    resetScreen();
    refreshItems();
    setSceneInt(true);
}

void puiStateInGameBookSkillTreeView::updateOpen(const gcoFrameData* frame)
{
    puiState::updateOpen(frame);
    // Cleared after one update, so that a later refresh does not play the arc's lighting up again.
    m_justLearnt = false;
}

void puiStateInGameBookSkillTreeView::updateClosing(const gcoFrameData*)
{
    // There is no closing animation to wait for, so the phase is passed on in the same call.
    setSceneInt(false);
    nextTransitionPhase();
}

void puiStateInGameBookSkillTreeView::resetScreen()
{
    setSceneInt(false);
    m_navigationDelay = 0.0f;
    m_focusIndex = 0;
    m_active = false;
}

// Turning the view off drops the focus, which also empties the info panel through setFocus.
// Turning it on keeps a slot chosen beforehand, such as the one onControlActivated stores before
// zooming, and otherwise takes the last slot.
void puiStateInGameBookSkillTreeView::setActive(bool active)
{
    if (!active)
        m_focusIndex = kNoFocus;
    else if (m_focusIndex == kNoFocus)
        m_focusIndex = kItemCount - 1;
    setFocus(m_focusIndex);
    m_active = active;
}

// The single place where the focus moves: it keeps m_focusIndex, the items' focused state and the
// info panel in step. Setting m_focusIndex elsewhere changes none of the visuals.
void puiStateInGameBookSkillTreeView::setFocus(int32_t index)
{
    bool unfocused = false;
    for (int32_t i = 0; i < kItemCount; ++i)
        if (i != index && m_items[i].isFocused())
        {
            m_items[i].setFocused(false);
            unfocused = true;
        }
    // The sound needs a focus that really moved: it is silent when no other item of this view had
    // it, and when the focus is only dropped.
    if (unfocused && index != kNoFocus)
        stateInGameBookSkillTreeViewPlaySound("ui_ingame_book_focus");
    // Has to run before the new item is focused below, or the clearing could take that focus away
    // again.
    if (index >= 0 && m_page)
        m_page->clearAllItemFocus();
    m_focusIndex = index;
    if (index >= 0 && index < kItemCount)
        m_items[index].setFocused(true);
    if (m_page)
        m_page->showItem(itemStateOf(index));
}

void puiStateInGameBookSkillTreeView::refreshItems()
{
    pgmGCoSkillTreeController* tree = puiControlledSkillTree();
    for (puiControlSkillTreeItem& item : m_items)
    {
        pgmSkillTreeItem* state =
            item.getSkillName().isEmpty() ? nullptr : puiFindSkillTreeItemState(tree, item.getSkillName().c_str());
        if (!state)
            continue;
        int32_t status = tree->getItemStatus(state);
        const bool canUnlock = tree->canUnlockItem(state);
        // A skill neither learnt nor open to learning is drawn with status 0, whatever lower
        // status the tree gave it.
        if (status < 2 && !canUnlock)
            status = 0;
        const pgmSkillTree* page = state->getPage();
        const pgmSkillTreeItem* prerequisite = tree->findPrerequisite(state);
        // The link lights up when both conditions it stands for are met: enough points in the tree
        // and the prerequisite learnt. A skill without a prerequisite never has a lit link.
        const bool linkLit = page && page->getPointsSpent() >= tree->getPointsRequired(state) && prerequisite &&
                             tree->getItemStatus(prerequisite) >= 2;
        const char* icon =
            pliSkillTreeItem::findIcon(page ? page->getTreeDefinition() : nullptr, state->getDefinition());
        item.refreshVisual(status, linkLit, icon ? icon : "");
        // playErrorFeedback reads this enabled state back to choose between its two animations.
        item.setEnabled(canUnlock && status >= 2);
    }
    refreshArcs();
}

// The arcs (and the rank markers beside them) light up as the points spent
// in the tree reach each rank; the one a learning has just reached lights up
// with its own animation.
void puiStateInGameBookSkillTreeView::refreshArcs()
{
    Zendel::zdiGuiService* service = guiGuiService();
    pgmGCoSkillTreeController* tree = puiControlledSkillTree();
    // The view does not store which tree it shows; it finds out through the skill in slot 0.
    // Without a skill there, the arcs are left untouched.
    const pgmSkillTreeItem* first = itemStateOf(0);
    const pgmSkillTree* page = first ? first->getPage() : nullptr;
    if (!service || !tree || !page)
        return;
    const int32_t points = page->getPointsSpent();
    const bool available = tree->isPageAvailable(page->getType());
    for (int32_t i = 0; i < kArcCount; ++i)
    {
        if (!m_arcs[i].isValid())
            continue;
        const int32_t threshold = puiSkillTreeRankThreshold[i];
        // The order of the tests matters, as a locked tree must win over the points. Taking a
        // threshold of 10 as an example, 9 points give "Disable", the learning that brings them to
        // 10 gives "DisableToNormal", and a later refresh at 10 gives "Normal".
        const char* name = !available                            ? "Disable"
                           : m_justLearnt && points == threshold ? "DisableToNormal"
                           : points < threshold                  ? "Disable"
                                                                 : "Normal";
        // The first arc has no marker; marker i - 1 goes with arc i and plays the same animation.
        if (i > 0)
            service->playAnimationLooped(m_levelMarkers[i - 1].getHandle(), name, 1.0f);
        service->playAnimationLooped(m_arcs[i].getHandle(), name, 1.0f);
    }
}

void puiStateInGameBookSkillTreeView::onControlActivated(int32_t controlId)
{
    // Slots run from 0 to kItemCount - 1. The id kItemCount itself is ignored, and those above it,
    // up to kLearnFocused, go straight to learning the focused skill.
    if (controlId < 0 || controlId > kLearnFocused || controlId == kItemCount)
        return;
    if (controlId < kItemCount)
    {
        // While the view is not active, activating a skill only asks the page to zoom here. The
        // slot is stored first so that setActive can start from it.
        if (!m_active)
        {
            m_focusIndex = controlId;
            if (m_page)
                m_page->zoomToView(this);
            return;
        }
        // The first activation of a skill moves the focus to it and the second asks to learn it,
        // so the player sees its description before being asked.
        if (controlId != m_focusIndex)
        {
            setFocus(controlId);
            return;
        }
    }
    if (pgmSkillTreeItem* item = itemStateOf(m_focusIndex))
        requestLearn(item);
}

// Only asks the question; nothing is learnt or paid until the answer reaches onMessage.
void puiStateInGameBookSkillTreeView::requestLearn(pgmSkillTreeItem* item)
{
    pgmGCoSkillTreeController* tree = puiControlledSkillTree();
    if (!puiCanLearnSkillItem(tree, puiControlledCharacterState(), item))
    {
        playErrorFeedback(m_focusIndex);
        return;
    }
    // A skill learnt already is upgraded: its first level not learnt yet.
    bool upgrade = false;
    if (item->isUnlocked())
    {
        item = findNextLevel(item);
        upgrade = true;
    }
    // Reached with null when every level is learnt, in which case no box is opened.
    if (!item || item->isUnlocked())
        return;
    // Holds the level to be learnt, which for an upgrade differs from the item under the focus.
    m_pendingItem = item;
    stateInGameBookSkillTreeViewPlaySound("ui_ingame_book_valid");
    puiMessageBoxDesc question("ui_outgame_valid", "ui_outgame_back");
    question.title.setKey("");
    question.text.setKey(upgrade ? "#GUI_BOOK_SKILLTREE_UNLOCK_UPGRADE" : "#GUI_BOOK_SKILLTREE_UNLOCK_SKILL");
    question.validateSound = guiSoundCue("ui_ingame_book_skill_add_valid", kStateInGameBookSkillTreeViewBank);
    puiStateTop* top = puiStateTop::getInstance();
    m_confirmBoxId = top ? top->showMessageBox(kStateInGameBookSkillTreeViewOkCancelLayout, question, getId()) : 0;
    // An id of 0 means that no box was opened, so no answer will come and the request is dropped.
    if (m_confirmBoxId == 0)
        m_pendingItem = nullptr;
}

// The first level of the item's chain that is not learnt; null when all are.
pgmSkillTreeItem* puiStateInGameBookSkillTreeView::findNextLevel(const pgmSkillTreeItem* item) const
{
    pgmGCoSkillTreeController* tree = puiControlledSkillTree();
    if (!tree || !item)
        return nullptr;
    CommonCore::zdVector<pliSkillTreeItem*> chain;
    tree->collectLevelChain(item, chain);
    pgmSkillTreeItem* next = nullptr;
    // Walks from the end to the start and overwrites next each time, so the lowest missing level
    // remains. With level 1 learnt and 2 and 3 missing, it holds 3, then 2, and returns 2. Levels
    // the tree has no state for are passed over.
    for (int32_t i = static_cast<int32_t>(chain.getCount()) - 1; i >= 0; --i)
        if (pgmSkillTreeItem* level = tree->findItemState(chain[static_cast<uint32_t>(i)]);
            level && !level->isUnlocked())
            next = level;
    return next;
}

void puiStateInGameBookSkillTreeView::playErrorFeedback(int32_t index)
{
    Zendel::zdiGuiService* service = guiGuiService();
    if (service && index >= 0 && index < kItemCount)
        service->playAnimationLooped(m_items[index].getHandle(),
                                     m_items[index].isEnabled() ? "ErrorFocus" : "ErrorFocusDisable", 1.0f);
    stateInGameBookSkillTreeViewPlaySound("ui_ingame_error");
}

void puiStateInGameBookSkillTreeView::onMessage(const guiMessage& message)
{
    // The box id is compared so that answers to other message boxes are left alone; the test
    // against 0 keeps a message carrying 0 from matching when no question is open.
    if (message.kind == puiStateMessageBox::kAnswerKind && m_confirmBoxId != 0 && message.param3 == m_confirmBoxId)
    {
        if (message.param1 == kStateInGameBookSkillTreeViewAnswerOk)
        {
            learnPending();
            if (m_page)
                m_page->showItem(itemStateOf(m_focusIndex));
        }
        // Any answer to this box ends the request, a refusal included, and the message still goes
        // on to the base class.
        m_confirmBoxId = 0;
        m_pendingItem = nullptr;
    }
    puiState::onMessage(message);
}

void puiStateInGameBookSkillTreeView::learnPending()
{
    pgmGCoSkillTreeController* tree = puiControlledSkillTree();
    pgmCharacterState* state = puiControlledCharacterState();
    // The point is checked again: a skill is never learnt without the point
    // it costs.
    if (!tree || !state || !m_pendingItem || state->getSkillPointsLeft() <= 0 ||
        !tree->unlockItemByName(m_pendingItem->getName().c_str()))
        return;
    // The unlocking is the last condition above, so it is tried only with a point available, and
    // the point is spent only when it succeeded.
    state->spendSkillPoint();
    // Must be set before refreshItems, whose refreshArcs reads it to animate a rank just reached.
    m_justLearnt = true;
    refreshItems();
    checkAchievements();
    if (guiMessagesPool* pool = guiMessagesPool::getInstance())
    {
        pool->sendMessage(puiStateInGameBookMenus::kId, puiStateInGameBookMenus::kRefreshHighlights, 0, 0, 0);
        pool->postMessage(puiStateInGameBookSkillTree::kId, puiStateInGameBookSkillTree::kSkillLearnt, 0, 0, 0);
    }
}

void puiStateInGameBookSkillTreeView::checkAchievements()
{
    pmaGameManager* game = pmaGameManager::getInstance();
    pgmGCoSkillTreeController* tree = puiControlledSkillTree();
    if (!game || !tree)
        return;
    // Needs no test of its own, because learnPending gets here only after a skill was unlocked.
    game->unlockAchievement(kFirstSkillAchievement);
    // Trees are numbered from 1 here, and the first complete one ends the search.
    for (int32_t number = 1; number <= tree->getPageCount(); ++number)
    {
        const pgmSkillTree* page = tree->getPageTree(number);
        if (!page || !page->getTreeDefinition())
            continue;
        bool complete = true;
        for (const pgmSkillTreeItem* item : page->getItems())
            complete = complete && item && item->isUnlocked();
        if (complete)
        {
            game->unlockAchievement(kFullTreeAchievement);
            return;
        }
    }
}

void puiStateInGameBookSkillTreeView::onInput(const gcoFrameData* frame)
{
    if (m_active)
        navigateItems(frame);
}

// The stick moves the focus to the skill that lies most nearly in its
// direction (within 60 degrees), nearer ones first.
void puiStateInGameBookSkillTreeView::navigateItems(const gcoFrameData* frame)
{
    float x = 0.0f;
    float y = 0.0f;
    if (!puiSkillTreeStickDirection(frame, m_navigationDelay, x, y))
        return;
    // Without a valid focus the search starts from the origin of the coordinates.
    float from[3] = {};
    if (m_focusIndex >= 0 && m_focusIndex < kItemCount)
        m_items[m_focusIndex].getValue(from);
    int32_t best = kNoFocus;
    float bestScore = 0.0f;
    for (int32_t i = 0; i < kItemCount; ++i)
    {
        // A slot the scene gives no skill is never chosen.
        if (i == m_focusIndex || !m_items[i].getControlHandle())
            continue;
        float to[3] = {};
        m_items[i].getValue(to);
        const float vx = to[0] - from[0];
        const float vy = to[1] - from[1];
        const float distance = std::sqrt(vx * vx + vy * vy);
        // Leaves out an item at the very same place, which has no direction and would divide by
        // zero.
        if (distance <= 0.0f)
            continue;
        // The vertical part is negated because heights grow downwards in the scene and upwards on
        // the stick. For a stick direction of length 1 the result is the cosine of the angle
        // between the two.
        const float dot = (vx / distance) * x + (-vy / distance) * y;
        if (dot <= kStateInGameBookSkillTreeViewMinDot)
            continue;
        // Distance weighs heavily: a skill straight ahead at 100 scores 1 / 1000000 * 100000 =
        // 0.1, while one at 50 with a cosine of 0.8 scores 0.4096 / 125000 * 100000, about 0.33,
        // and wins.
        const float score = dot * dot * dot * dot / (distance * distance * distance) * kScoreScale;
        if (score > bestScore)
        {
            bestScore = score;
            best = i;
        }
    }
    // With no skill in that direction the focus stays where it is.
    if (best != kNoFocus)
        setFocus(best);
}
} // namespace ZendelGame
