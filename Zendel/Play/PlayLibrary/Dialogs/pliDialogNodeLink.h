#pragma once
// pliDialogNodeLink: a node that stands in its parent's children for another
// node of the same dialogue. `link` is a path from the dialogue root: decimal
// numbers separated by "/", the first standing for the root (read, not used),
// each following one the 1-based position of a child ("1/2/1": the first
// child of the root's second child). Its own children are never walked.

#include "Common/CommonCore/zdVector.h"
#include "Play/PlayLibrary/Dialogs/pliDialogNode.h"

namespace ZendelGame
{
#define pliDialogNodeLink_FIELDS(F) F(12, link, zdLibString, Required)
ZD_LIB_DERIVED_TYPE(pliDialogNodeLink, pliDialogNode, 16);
struct pliDialogNodeLink : pliDialogNodeLink_Base
{
    // The node when it is a link, else null.
    static const pliDialogNodeLink* fromNode(const pliDialogNode* node);

    // Appends the path's child indices (0-based) to `path`; with skipFirst
    // the first number (the root) is read but not appended. Parsing stops at
    // the first part that is not a number; the numbers before it stay.
    // Nothing for a node that is not a link or an empty path.
    static void parsePath(const pliDialogNode* node, CommonCore::zdVector<int32_t>& path, bool skipFirst);
};
} // namespace ZendelGame
