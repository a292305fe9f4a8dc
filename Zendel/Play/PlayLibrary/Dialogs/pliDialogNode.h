#pragma once
// pliDialogNode: a node of a dialogue tree. Its children are the nodes that
// may follow it, in order: lines (pliDialogNodeText and its kinds) or links
// (pliDialogNodeLink) that stand for a node elsewhere in the same dialogue.
// The dialogue itself (pliDialog) is the root node.
//
// The walks below go down the children only: links are not followed, so a
// tree whose links lead back up is walked once.

#include "Common/CommonCore/zdLibDeclare.h"

namespace ZendelGame
{
struct pliDialog;

#define pliDialogNode_FIELDS(F) F(4, childNodes, zdLibPtrArray<pliDialogNode>)
ZD_LIB_VIRTUAL_TYPE(pliDialogNode, 12);
struct pliDialogNode : pliDialogNode_Base
{
    uint32_t getChildCount() const { return childNodes.getCount(); }
    pliDialogNode* getChild(uint32_t index) const
    {
        return index < childNodes.getCount() ? childNodes[index] : nullptr;
    }

    // Whether the node waits for the player's pick: its first child is a
    // Choice, or a link (resolved in the dialogue) to one. False for null,
    // a node without children or a null dialogue under a link.
    static bool firstChildIsChoice(const pliDialogNode* node, const pliDialog* dialog);
    // Whether a line of the subtree plays a cutscene or holds a command (a
    // running dialogue at such a node cannot be saved).
    static bool hasCutsceneOrActions(const pliDialogNode* node);
    // Whether a line of the subtree holds a command of that kind (or a kind
    // derived from it).
    static bool hasActionOfKind(const pliDialogNode* node, const CommonCore::zdLibElementMetadata* kind);
};
} // namespace ZendelGame
