/*
 * Walks the tree of one dialogue, holding its place as a path of child indices together with the
 * node and the key made from it. A step has two halves: advance finds the next path from a pending
 * jump, a picked choice or the conditions, and enterNode then follows a link and times the line.
 * Jumps and picks are only noted, and take effect at the next advance. setPath changes path, key
 * and node together so that they agree. The scratch path and key are shared working room whose
 * content does not outlive the operation using it. The preview methods at the end need a player in
 * active edition.
 */
#include "Play/PlayCinematic/pciDialogNodeWalker.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Common/CommonCore/zdFileName.h"
#include "Common/CommonCore/zdStringUtil.h"
#include "Interfaces/zdiLocalizationService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayCinematic/pciGacDialogPlayer.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Quests/pgmGCoObjectsStateController.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_Once.h"
#include "Play/PlayLibrary/Dialogs/pliDialogLibrary.h"
#include "Play/PlayLibrary/Dialogs/pliDialogNodeChoice.h"
#include "Play/PlayLibrary/Dialogs/pliDialogNodeLink.h"
#include "Play/PlayLibrary/Dialogs/pliDialogNodeProposition.h"
#include "Play/PlayLibrary/Dialogs/pliDialogNodeText.h"

#include <cstdlib>
#include <cstring>
#include <utility>

namespace ZendelGame
{
namespace
{
bool dialogNodeWalkerIsChoice(const pliDialogNode* node)
{
    return node && node->isKindOf(pliDialogNodeChoice::getStaticMetadata());
}

bool isProposition(const pliDialogNode* node)
{
    return node && node->isKindOf(pliDialogNodeProposition::getStaticMetadata());
}

bool dialogNodeWalkerIsEmpty(const char* text) { return !text || !text[0]; }

// The localised text of a key counts its characters without the terminator.
uint32_t textLength(const char16_t* text)
{
    // Counts UTF-16 units, so a character stored as a surrogate pair counts as two; null counts as
    // zero.
    uint32_t n = 0;
    while (text && text[n])
        ++n;
    return n;
}

bool isNullText(const char16_t* text)
{
    static constexpr char16_t kNull[] = u"@NULL";
    // Six units are compared, the marker's five and its terminator, so a longer text that merely
    // begins with the marker is an ordinary text. A shorter text fails at its own terminator,
    // before anything past it is read.
    for (uint32_t i = 0; i < 6; ++i)
    {
        if (!text || text[i] != kNull[i])
            return false;
    }
    return true;
}
} // namespace

pciDialogNodeWalker::~pciDialogNodeWalker() = default;

void pciDialogNodeWalker::reset()
{
    // The dialogue, its names, the current path and the key stay; start replaces them.
    m_currentNode = nullptr;
    m_sentenceDuration = 0.0f;
    m_history.clear();
    m_pendingPath.clear();
    m_chosenIndex = -1;
    m_playFullDialog = false;
    m_pendingJump = false;
    m_ignoreConditions = false;
}

void pciDialogNodeWalker::emptyTextsAndPaths()
{
    // Only the content goes. The buffers stay with their strings and paths, which is what makes
    // them worth exchanging.
    for (CommonCore::zdString* textRoom : {&m_characterName, &m_dialogName, &m_currentKey, &m_scratchKey})
        textRoom->clear();
    for (Path* pathRoom : {&m_pendingPath, &m_scratchPath, &m_currentPath})
        pathRoom->clear();
}

void pciDialogNodeWalker::exchangeRoom(pciDialogNodeWalker& other)
{
    // Both sides are emptied first, so the swaps hand over buffers and no text or path of one
    // walker shows up in the other. Names, key and path are gone on both sides afterwards, so
    // start has to fill them again before they are used.
    emptyTextsAndPaths();
    other.emptyTextsAndPaths();
    std::swap(m_characterName, other.m_characterName);
    std::swap(m_dialogName, other.m_dialogName);
    std::swap(m_currentKey, other.m_currentKey);
    std::swap(m_scratchKey, other.m_scratchKey);
    std::swap(m_pendingPath, other.m_pendingPath);
    std::swap(m_scratchPath, other.m_scratchPath);
    std::swap(m_currentPath, other.m_currentPath);
}

bool pciDialogNodeWalker::reserveRoom(uint32_t chars, int32_t depth)
{
    bool done = true;
    for (CommonCore::zdString* textRoom : {&m_characterName, &m_dialogName, &m_currentKey, &m_scratchKey})
        done = (textRoom->getBufsize() > chars || textRoom->reserve(chars + 1)) && done;
    for (Path* pathRoom : {&m_pendingPath, &m_scratchPath, &m_currentPath})
        done = pathRoom->reserve(depth) && done;
    return done;
}

bool pciDialogNodeWalker::start(pciGacDialogPlayer* owner, const char* characterName, const char* dialogName)
{
    m_owner = owner;
    // The names are stored before they are tested, so they are those of the last request even when
    // it fails.
    m_characterName = characterName ? characterName : "";
    m_dialogName = dialogName ? dialogName : "";
    if (dialogNodeWalkerIsEmpty(characterName) || dialogNodeWalkerIsEmpty(dialogName))
        return false;
    const pliDialog* dialog = pliDialogLibrary::findDialog(characterName, dialogName);
    if (!dialog)
        return false;
    m_dialog = dialog;
    // The empty path is the root, so a started walker stands on the dialogue itself and the first
    // advance goes to a top node. A pending jump, a picked choice and the history are not touched
    // here; reset clears them.
    setPath(Path());
    return true;
}

void pciDialogNodeWalker::reloadDialog()
{
    const pliDialog* dialog = pliDialogLibrary::findDialog(getCharacterName(), getDialogName());
    if (!dialog)
    {
        // The old image is gone with the reload: nothing of it may be read.
        m_dialog = nullptr;
        m_currentNode = nullptr;
        return;
    }
    const bool hadNode = m_currentNode != nullptr;
    m_dialog = dialog;
    // Nodes belong to the image that was replaced, so the pointer is found again by its path,
    // which outlives the reload. If the new tree is shorter along that path, nodeAt gives the
    // deepest node it still reaches. A walker that had no node stays without one.
    m_currentNode = hadNode ? nodeAt(m_currentPath) : nullptr;
}

const pliDialogNode* pciDialogNodeWalker::getCurrentNode(bool resolveLink) const
{
    // With resolveLink the caller gets the node a link stands for, but the walker itself does not
    // move; enterNode does that.
    if (!resolveLink || !pliDialogNodeLink::fromNode(m_currentNode))
        return m_currentNode;
    return pliDialog::resolveTextNode(m_dialog, m_currentNode);
}

const pliDialogNodeText* pciDialogNodeWalker::getCurrentTextNode() const
{
    return pliDialogNodeText::fromNode(m_currentNode);
}

const pliDialogNode* pciDialogNodeWalker::getChild(int32_t index, bool resolveAsText) const
{
    if (!m_currentNode || index < 0)
        return nullptr;
    // resolveAsText looks through a link to its text node. Without it the link itself comes back,
    // which chooseChild and getChildKey need in order to find the target's path.
    const pliDialogNode* child = m_currentNode->getChild(static_cast<uint32_t>(index));
    return resolveAsText ? pliDialog::resolveTextNode(m_dialog, child) : child;
}

const pliDialogNodeText* pciDialogNodeWalker::getChoiceChild(int32_t index) const
{
    const pliDialogNode* child = getChild(index, true);
    // Null also when the child exists but is no choice, so this doubles as the test for whether an
    // index can be picked.
    return dialogNodeWalkerIsChoice(child) ? pliDialogNodeText::fromNode(child) : nullptr;
}

const pliDialogNode* pciDialogNodeWalker::parentNode() const
{
    // At the root the count passed is -1, which nodeAt takes as the whole path, so the root is
    // returned as its own parent. Callers therefore test for an empty path as well as for null.
    return nodeAt(m_currentPath, m_currentPath.getCount() - 1);
}

int32_t pciDialogNodeWalker::lastIndex() const { return m_currentPath.isEmpty() ? 0 : m_currentPath.back(); }

const pliDialogNode* pciDialogNodeWalker::nodeAt(const Path& path, int32_t n) const
{
    const pliDialogNode* node = m_dialog;
    // A negative or too large n means the whole path.
    if (n < 0 || n > path.getCount())
        n = path.getCount();
    for (int32_t i = 0; node && i < n; ++i)
    {
        // An index outside the tree ends the walk at the last node reached and does not give null.
        // With path 1, 7 and only three children under node 1, the result is node 1. Code that
        // must know whether the full path exists checks each index itself, as linkTargetPath and
        // isPathValid do.
        if (path[i] < 0 || static_cast<uint32_t>(path[i]) >= node->getChildCount())
            break;
        node = node->getChild(static_cast<uint32_t>(path[i]));
    }
    return node;
}

void pciDialogNodeWalker::makeKey(CommonCore::zdString& out, const char* characterName, const char* dialogName,
                                  const Path& path)
{
    // Keys are made for every node a dialogue walks and tests: the buffer
    // is kept and refilled, made larger only when this key may not fit it,
    // and then with room for a few levels deeper, so that walking down a
    // dialogue's branches does not grow it at every level.
    characterName = characterName ? characterName : "";
    dialogName = dialogName ? dialogName : "";
    constexpr uint32_t kIndexRoom = 12; // "_" and a signed 32-bit number
    // An upper limit, not the exact length: names of 3 and 5 characters with a path of two indices
    // give 3 + 1 + 5 + 1 + 24 = 34. A smaller buffer is then made 34 + 48 = 82, enough for four
    // more levels.
    const uint32_t bound = static_cast<uint32_t>(std::strlen(characterName) + 1 + std::strlen(dialogName) + 1) +
                           kIndexRoom * static_cast<uint32_t>(path.getCount());
    out.clear();
    if (out.getBufsize() < bound)
        out.reserve(bound + 4 * kIndexRoom);
    out += characterName;
    out += "_";
    out += dialogName;
    // The root's key is the two names alone; the path 2, 0 adds "_2_0" to it.
    for (int32_t index : path)
    {
        out += "_";
        out += index;
    }
}

void pciDialogNodeWalker::setPath(const Path& path)
{
    // Ignoring conditions lasts for one move: whichever way the path is set, the next test checks
    // them again.
    m_ignoreConditions = false;
    // The root's empty path keeps the room of the walker's path (copying a
    // vector without room would give it back).
    if (path.isEmpty())
        m_currentPath.clear();
    else if (&path != &m_currentPath)
        m_currentPath = path;
    // The key is made from the member path, after it was assigned, so key and node below come from
    // the same path.
    makeKey(m_currentKey, getCharacterName(), getDialogName(), m_currentPath);
    const pliDialogNode* old = m_currentNode;
    m_currentNode = nodeAt(m_currentPath);
    // The editor steps back through the nodes entered; the game keeps no history.
    if (!CommonCore::isGameMode() && m_currentNode != old)
        m_history.pushBack(m_currentPath);
}

bool pciDialogNodeWalker::linkTargetPath(const pliDialogNode* link, Path& out) const
{
    out.clear();
    pliDialogNodeLink::parsePath(link, out, true);
    const pliDialogNode* node = m_dialog;
    // Each index is checked, so a link with any index outside the tree is refused as a whole. out
    // still holds the parsed path then, and must not be used.
    for (int32_t index : out)
    {
        if (!node || index < 0 || static_cast<uint32_t>(index) >= node->getChildCount())
            return false;
        node = node->getChild(static_cast<uint32_t>(index));
    }
    return node != nullptr;
}

void pciDialogNodeWalker::getChildKey(CommonCore::zdString& out, int32_t index) const
{
    out = "";
    const pliDialogNode* child = getChild(index, false);
    if (!child)
        return;
    Path path;
    // A link has no key of its own here: it gets the key of the node it leads to, the one setPath
    // makes once the link is followed. out stays empty when there is no such child or the link
    // leads nowhere.
    if (pliDialogNodeLink::fromNode(child))
    {
        if (!linkTargetPath(child, path))
            return;
    }
    else
    {
        path = m_currentPath;
        path.pushBack(index);
    }
    makeKey(out, getCharacterName(), getDialogName(), path);
}

float pciDialogNodeWalker::sentenceDuration(const pliDialogNode* node) const
{
    const pliDialogNodeText* line = pliDialogNodeText::fromNode(node);
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    if (!line || !host)
        return -1.0f;
    const char* key = line->text.get();
    Zendel::zdiLocalizationService* texts = host->getLocalizationService();
    bool found = false;
    const char16_t* localized = texts ? texts->getLocalizedText(key, found) : nullptr;
    // The text is needed even for a voiced line: without it, or with the null marker, the result
    // is -1 before any sound is looked up.
    if (!localized || isNullText(localized))
        return -1.0f;

    char bank[pliDialogLibrary::kVoiceBankRoom];
    const bool named = pliDialogLibrary::writeVoiceBankFileName(getCharacterName(), getDialogName(), bank, sizeof bank);
    // The sound event's name is the text key without its first character. A key of one character
    // leaves an empty name, which the next test rejects.
    const char* event = dialogNodeWalkerIsEmpty(key) ? nullptr : key + 1;
    if (event && event[0] && named && host->hasSoundEvent(bank, event))
    {
        const float length = host->getSoundEventLength(bank, event);
        // A length this close to zero is not taken as a voice, and the line is timed by its text
        // instead.
        if (length > 0.002f)
            return length + kVoiceTail;
    }
    const float duration = static_cast<float>(textLength(localized)) * kSecondsPerCharacter;
    // Short texts are raised to the minimum, so a line of one or two words, or an empty one, does
    // not vanish at once.
    return duration < kMinTextDuration ? kMinTextDuration : duration;
}

const pliDialogNodeText* pciDialogNodeWalker::selectChoice(int32_t index)
{
    const pliDialogNodeText* choice = getChoiceChild(index);
    // A bad index changes nothing, so an earlier pick stays. The pick itself moves nothing:
    // advance consumes it.
    if (choice)
        m_chosenIndex = index;
    return choice;
}

bool pciDialogNodeWalker::isWaitingForChoice() const
{
    if (m_playFullDialog)
        return false;
    // Only the first child is looked at to tell a list of choices. A pick or a pending jump ends
    // the wait, as either gives advance somewhere to go; the full walk never waits.
    return pliDialogNode::firstChildIsChoice(m_currentNode, m_dialog) && m_chosenIndex == -1 && !m_pendingJump;
}

bool pciDialogNodeWalker::isPathValid(Zendel::zdiWorld* world, const Path& path) const
{
    if (!m_dialog)
        return false;
    // A path whose index leaves the tree names no node.
    const pliDialogNode* node = m_dialog;
    for (int32_t index : path)
    {
        if (index < 0 || static_cast<uint32_t>(index) >= node->getChildCount())
            return false;
        node = node->getChild(static_cast<uint32_t>(index));
        if (!node)
            return false;
    }
    if (pliDialogNodeLink::fromNode(node))
    {
        // The full walk goes through the tree by each node's own path, so a link's target is
        // reached there anyway and the link is passed over.
        if (m_playFullDialog)
            return false;
        node = pliDialog::resolveLink(m_dialog, node);
    }
    // This comes after the tree checks: ignoring conditions still does not make a path valid that
    // leaves the tree.
    if (m_ignoreConditions || m_playFullDialog)
        return true;
    // A node that carries no text, or a link that does not resolve to one, has no conditions to
    // check and is refused.
    if (!pliDialogNodeText::fromNode(node))
        return false;
    makeKey(m_scratchKey, getCharacterName(), getDialogName(), path);
    return pliDialogNodeText::checkConditions(m_owner, nullptr, node, m_scratchKey.c_str());
}

bool pciDialogNodeWalker::firstValidChild(Zendel::zdiWorld* world)
{
    if (!m_currentNode)
        return false;
    m_scratchPath = m_currentPath;
    // Adds one level whose index the loop then overwrites, so the path is copied once however many
    // children are tried.
    if (!m_scratchPath.pushBack(0))
        return false;
    const int32_t count = static_cast<int32_t>(m_currentNode->getChildCount());
    for (int32_t i = 0; i < count; ++i)
    {
        m_scratchPath.back() = i;
        if (isPathValid(world, m_scratchPath))
        {
            setPath(m_scratchPath);
            return true;
        }
    }
    return false;
}

bool pciDialogNodeWalker::nextValidSibling(Zendel::zdiWorld* world)
{
    const pliDialogNode* parent = parentNode();
    // The empty path has to be tested on its own, since parentNode gives the root, not null, for
    // it.
    if (m_currentPath.isEmpty() || !parent)
        return false;
    const int32_t count = static_cast<int32_t>(parent->getChildCount());
    const int32_t index = lastIndex();
    if (count == 0 || index >= count)
        return false;
    m_scratchPath = m_currentPath;
    // Only later siblings are tried, so a run of propositions moves forward and never returns to
    // one before it.
    for (int32_t i = index + 1; i < count; ++i)
    {
        m_scratchPath.back() = i;
        if (isPathValid(world, m_scratchPath))
        {
            setPath(m_scratchPath);
            return true;
        }
    }
    return false;
}

bool pciDialogNodeWalker::chooseChild(int32_t index)
{
    if (!getChoiceChild(index))
        return false;
    m_scratchPath = m_currentPath;
    m_scratchPath.pushBack(index);
    const pliDialogNode* raw = getChild(index, false);
    // The choice may be reached through a link. The path must then be the target's, so that the
    // key, and the state recorded under it, belong to the choice itself and not to the link.
    if (pliDialogNodeLink::fromNode(raw))
    {
        Path target;
        if (!linkTargetPath(raw, target))
            return false;
        m_scratchPath = target;
    }
    setPath(m_scratchPath);
    return true;
}

bool pciDialogNodeWalker::advance(Zendel::zdiWorld* world)
{
    if (!m_currentNode)
        return false;
    // A jump comes before everything else and its conditions are not tested. A pick made meanwhile
    // is left for enterNode to clear.
    if (m_pendingJump)
    {
        m_pendingJump = false;
        setPath(m_pendingPath);
        return true;
    }
    if (m_chosenIndex >= 0)
    {
        const int32_t chosen = m_chosenIndex;
        // Cleared before the choice is taken, so it is used once even when it fails.
        m_chosenIndex = -1;
        // Taking the choice makes it the current node, which is what recordLevelState reads, so
        // the order matters. The walk then goes on below: the choice is not stopped at, and the
        // step ends on what follows it.
        if (chooseChild(chosen))
            recordLevelState(world, 1);
    }
    if (m_playFullDialog)
    {
        // Depth first: children, then later siblings, then the later siblings of each ancestor.
        // From 1, 2 with neither children nor siblings left, the path becomes 1 and the next node
        // tried is 2.
        if (firstValidChild(world) || nextValidSibling(world))
            return true;
        // Up the tree until an ancestor has a next sibling.
        Path path = m_currentPath;
        while (!path.isEmpty())
        {
            path.popBack();
            if (path.isEmpty())
                break;
            Path saved = m_currentPath;
            // nextValidSibling works from the current path, so the ancestor's path is put there
            // for the call and the old one restored when nothing is found. At the end of the
            // dialogue the path is thus the one the step began with.
            m_currentPath = path;
            const bool found = nextValidSibling(world);
            if (found)
                return true;
            m_currentPath = saved;
        }
        return false;
    }
    const pliDialogNode* parent = parentNode();
    // Propositions at one level follow each other, and only the last leads to its children. Of
    // three, the first goes on to the second or third, whichever is valid first. While a later
    // sibling exists its result is final: if none is valid the step fails without trying the
    // children.
    if (isProposition(m_currentNode) && !m_currentPath.isEmpty() && parent &&
        lastIndex() + 1 < static_cast<int32_t>(parent->getChildCount()))
        return nextValidSibling(world);
    return firstValidChild(world);
}

void pciDialogNodeWalker::enterNode()
{
    // A pick counts for the node it was made on; kept, its index would select among the children
    // of the new node.
    m_chosenIndex = -1;
    if (pliDialogNodeLink::fromNode(m_currentNode))
    {
        // A link that leads nowhere keeps the old path.
        if (linkTargetPath(m_currentNode, m_scratchPath))
            setPath(m_scratchPath);
    }
    // Timed after the link was followed, so the duration is that of the line really reached. For a
    // node without text the previous duration stays.
    if (pliDialogNodeText::fromNode(m_currentNode))
        m_sentenceDuration = sentenceDuration(m_currentNode);
}

void pciDialogNodeWalker::jumpTo(const Path& path)
{
    if (dialogNodeWalkerIsChoice(nodeAt(path)) && !path.isEmpty())
    {
        // A choice is taken from its parent as if the player had picked it.
        Path parent = path;
        parent.popBack();
        // Only a choice directly below the current node can be picked by index. A choice
        // elsewhere, like any other node, becomes a pending jump and the walker lands on it.
        if (nodeAt(parent) == m_currentNode)
        {
            selectChoice(path.back());
            return;
        }
    }
    m_pendingPath = path;
    // The path is kept unchecked; advance sets it at the next step. A second jump before then
    // replaces the first.
    m_pendingJump = true;
}

bool pciDialogNodeWalker::goBack()
{
    int32_t count = m_history.getCount();
    // The last entry is the node the walker is on, so going back needs two. An empty path before
    // it is the root, which has no line to return to.
    if (count < 2 || m_history[count - 2].isEmpty())
        return false;
    Path path = m_history[count - 2];
    // Both entries go, the current node's and the target's, because setPath records the target
    // again when the jump is carried out.
    m_history.popBack();
    m_history.popBack();
    while (m_history.getCount() > 1)
    {
        const pliDialogNode* node = nodeAt(path);
        // Links and choices are no place to stop, since the walker passes through them; the search
        // goes further back while more than one entry is left.
        if (!pliDialogNodeLink::fromNode(node) && !dialogNodeWalkerIsChoice(node))
            break;
        count = m_history.getCount();
        path = m_history[count - 2];
        m_history.popBack();
    }
    jumpTo(path);
    return true;
}

bool pciDialogNodeWalker::recordLevelState(Zendel::zdiWorld* world, int32_t flag)
{
    // False only means that the names are missing. A line with nothing to record returns true, so
    // the result does not tell whether a state was stored.
    if (m_characterName.isEmpty() || m_dialogName.isEmpty())
        return false;
    const pliDialogNodeText* line = getCurrentTextNode();
    if (!line || line->conditions.getCount() == 0)
        return true;
    bool guarded = false;
    for (uint32_t i = 0; i < line->conditions.getCount() && !guarded; ++i)
    {
        const pliCommandCondition* condition = line->conditions[i];
        // Only a line with a Once condition needs to be remembered; one such condition among
        // several is enough.
        guarded = condition && condition->isKindOf(pliCommandCondition_Once::getStaticMetadata());
    }
    if (!guarded)
        return true;
    pgmGAcGameState* gameState = pgmGAcGameState::findInWorld(world);
    pgmGCoObjectsStateController* states = gameState ? gameState->getObjectsStateController() : nullptr;
    if (states)
    {
        CommonCore::zdFileName level;
        level.set(kDialogLevelName);
        // The state is filed under the dialogues' own level name and the key of the current node,
        // so this has to run while the walker still stands on that node.
        states->setObjectState(level, getKeyText(), flag != 0 ? 1 : 0, 0);
    }
    return true;
}

bool pciDialogNodeWalker::keyHasAccessibleChild(Zendel::zdiWorld* world, const char* key)
{
    if (!key || !m_dialog)
        return false;
    CommonCore::zdString prefix;
    prefix.format("%s_%s", getCharacterName(), getDialogName());
    CommonCore::zdString rest(key);
    if (!prefix.isEmpty())
        rest.replace(prefix.c_str(), "");
    Path path;
    const char* cursor = rest.c_str() ? rest.c_str() : "";
    while (*cursor)
    {
        const char* end = std::strchr(cursor, '_');
        const size_t length = end ? static_cast<size_t>(end - cursor) : std::strlen(cursor);
        // The separator in front leaves an empty piece, which is skipped and not read as index 0.
        if (length > 0)
        {
            CommonCore::zdString part(cursor, static_cast<uint32_t>(length));
            path.pushBack(std::atoi(part.c_str()));
        }
        cursor += length;
        if (*cursor == '_')
            ++cursor;
    }
    // Down from the root while the indices stay in range.
    Path reached;
    const pliDialogNode* node = m_dialog;
    for (int32_t index : path)
    {
        // A key deeper than the tree is cut at the last node that exists, and the children of that
        // node are tested.
        if (index < 0 || static_cast<uint32_t>(index) >= node->getChildCount() || !node->getChild(uint32_t(index)))
            break;
        node = node->getChild(static_cast<uint32_t>(index));
        reached.pushBack(index);
    }
    if (!node || node->getChildCount() == 0)
        return false;
    for (uint32_t i = 0; i < node->getChildCount(); ++i)
    {
        Path child = reached;
        child.pushBack(static_cast<int32_t>(i));
        // One valid child is enough. The walker's own place does not change, as isPathValid only
        // uses the scratch key.
        if (isPathValid(world, child))
            return true;
    }
    return false;
}

// --- the editor's preview

namespace
{
bool isEditing(const pciGacDialogPlayer* player) { return player && player->isActiveEdition(); }

const char* lineKey(const pliDialogNodeText* line) { return line && line->text.get() ? line->text.get() : nullptr; }
} // namespace

void pciDialogNodeWalker::listNextLines(const pciGacDialogPlayer* player, int32_t* count, const char** keys,
                                        const char16_t** texts) const
{
    // Outside active edition count is left untouched, so the caller has to give it a value first.
    if (!isEditing(player) || !count || !m_currentNode)
        return;
    const pliDialogNode* parent = parentNode();
    const bool nextProposition = isProposition(m_currentNode) && !m_currentPath.isEmpty() && parent &&
                                 lastIndex() + 1 < static_cast<int32_t>(parent->getChildCount());
    const int32_t children = static_cast<int32_t>(m_currentNode->getChildCount());
    // Without keys this is the counting call: it adds to count, so the caller starts from zero.
    // The second call passes arrays, and count is then their size and stays unchanged.
    if (!keys)
    {
        if (nextProposition)
            ++*count;
        // Propositions follow one another, so only the first of them can come next; any other
        // children are all offered. On a proposition with a later sibling and three propositions
        // below it, the count is 1 + 1 = 2.
        if (children > 0)
            *count += isProposition(pliDialog::resolveLink(m_dialog, m_currentNode->getChild(0))) ? 1 : children;
        return;
    }
    Zendel::zdiLocalizationService* localization =
        Zendel::zdiHostService(&Zendel::zdiZendelInterface::getLocalizationService);
    int32_t filled = 0;
    const auto add = [&](const pliDialogNode* node)
    {
        const pliDialogNode* target = pliDialog::resolveLink(m_dialog, node);
        const pliDialogNodeText* line =
            pliDialogNodeLink::fromNode(target) ? nullptr : pliDialogNodeText::fromNode(target);
        // A link that could not be resolved, or a node without text, takes no slot, so the filled
        // entries stay together at the front.
        if (!line || filled >= *count)
            return;
        keys[filled] = lineKey(line);
        if (texts)
        {
            bool found = false;
            texts[filled] = localization ? localization->getLocalizedText(lineKey(line), found) : nullptr;
        }
        ++filled;
    };
    if (nextProposition)
        add(parent->getChild(static_cast<uint32_t>(lastIndex() + 1)));
    // Stopping at count keeps to the number the counting call gave, so of several propositions
    // only the first is listed.
    for (int32_t i = 0; i < children && filled < *count; ++i)
        add(m_currentNode->getChild(static_cast<uint32_t>(i)));
}

void pciDialogNodeWalker::jumpToTopNode(const pciGacDialogPlayer* player, int32_t index)
{
    if (!isEditing(player))
        return;
    Path path;
    // A path of one index names a child of the root. The move waits for the next advance, as with
    // any jump.
    path.pushBack(index);
    jumpTo(path);
}

bool pciDialogNodeWalker::jumpToLine(const pciGacDialogPlayer* player, const char* textKey)
{
    if (!isEditing(player) || !m_currentNode || !textKey)
        return false;
    // The path of a node of `parent` at `index`: a link's target, else the node's own.
    const auto pathOf = [this](const Path& parentPath, int32_t index, const pliDialogNode* node, Path& out)
    {
        // A link is jumped to by its target's path; a target outside the tree makes the candidate
        // fail and the search go on.
        if (pliDialogNodeLink::fromNode(node))
            return linkTargetPath(node, out);
        out = parentPath;
        return out.pushBack(index);
    };
    const auto matches = [&](const pliDialogNode* node)
    {
        // The key compared is that of the text behind a link, so a line listed through a link is
        // found by the same key.
        const char* key = lineKey(pliDialog::resolveTextNode(m_dialog, node));
        return key && std::strcmp(key, textKey) == 0;
    };
    Path target;
    const pliDialogNode* parent = parentNode();
    // The next proposition is tried before the children, the order in which listNextLines gives
    // them, so when two lines share a key the first one listed is taken.
    if (isProposition(m_currentNode) && !m_currentPath.isEmpty() && parent)
    {
        const int32_t next = lastIndex() + 1;
        const pliDialogNode* sibling =
            next < static_cast<int32_t>(parent->getChildCount()) ? parent->getChild(uint32_t(next)) : nullptr;
        Path parentPath = m_currentPath;
        parentPath.popBack();
        if (sibling && matches(sibling) && pathOf(parentPath, next, sibling, target))
        {
            jumpTo(target);
            return true;
        }
    }
    for (uint32_t i = 0; i < m_currentNode->getChildCount(); ++i)
    {
        const pliDialogNode* child = m_currentNode->getChild(i);
        if (matches(child) && pathOf(m_currentPath, static_cast<int32_t>(i), child, target))
        {
            jumpTo(target);
            return true;
        }
    }
    return false;
}
} // namespace ZendelGame
