/*
 * Answers yes/no questions about a dialogue tree without changing it. hasCutsceneOrActions and
 * hasActionOfKind each hand a test to one shared depth-first search, anyLine, which ends at the
 * first line that passes. firstChildIsChoice does no search: it looks at one child and resolves it
 * through the dialogue.
 */
#include "Play/PlayLibrary/Dialogs/pliDialogNode.h"

#include "Play/PlayLibrary/Dialogs/pliDialog.h"
#include "Play/PlayLibrary/Dialogs/pliDialogNodeChoice.h"
#include "Play/PlayLibrary/Dialogs/pliDialogNodeText.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliDialogNode, "Node")

namespace
{
// Children of a tree come from a library file: the walks stop at this depth
// rather than trust it to be shallow.
constexpr uint32_t kMaxDepth = 256;

// Tests the node before its children. The callers start at depth 0, so depths 0 to 256 are
// searched and anything deeper counts as no match.
template <typename Test> bool anyLine(const pliDialogNode* node, Test&& test, uint32_t depth)
{
    if (!node || depth > kMaxDepth)
        return false;
    // A node that is not a line skips the test, but its children are still searched.
    if (const pliDialogNodeText* line = pliDialogNodeText::fromNode(node); line && test(*line))
        return true;
    for (uint32_t i = 0; i < node->getChildCount(); ++i)
    {
        if (anyLine(node->getChild(i), test, depth + 1))
            return true;
    }
    return false;
}
} // namespace

bool pliDialogNode::firstChildIsChoice(const pliDialogNode* node, const pliDialog* dialog)
{
    const pliDialogNode* first = node ? node->getChild(0) : nullptr;
    if (!first)
        return false;
    // The link is resolved before the kind is tested, because a link node is not itself a Choice.
    const pliDialogNode* target = pliDialog::resolveLink(dialog, first);
    return target && target->isKindOf(pliDialogNodeChoice::getStaticMetadata());
}

bool pliDialogNode::hasCutsceneOrActions(const pliDialogNode* node)
{
    return anyLine(
        node, [](const pliDialogNodeText& line) { return !line.cutscene.isEmpty() || line.actions.getCount() != 0; },
        0);
}

bool pliDialogNode::hasActionOfKind(const pliDialogNode* node, const CommonCore::zdLibElementMetadata* kind)
{
    if (!kind)
        return false;
    return anyLine(
        node,
        [kind](const pliDialogNodeText& line)
        {
            pliCommandActionLibItem::Range range = pliCommandActionLibItem::Range::of(line.actions);
            return pliCommandActionLibItem::findFirstOfKind(range, kind) != nullptr;
        },
        0);
}
} // namespace ZendelGame
