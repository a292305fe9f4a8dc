#pragma once
// pliDialog: a dialogue: the root node of its tree (its children are the
// first-level nodes), keyed by its name within its character, with the
// description of its stage and speakers.

#include "Play/PlayLibrary/Dialogs/pliDialogDescription.h"
#include "Play/PlayLibrary/Dialogs/pliDialogNode.h"

namespace Zendel
{
class zdiWorld;
}

namespace ZendelGame
{
class pgmGAcCharacter;
struct pliDialogNodeText;

#define pliDialog_FIELDS(F)                                                                                            \
    F(12, name, zdLibHashEntry)                                                                                        \
    F(32, description, zdLibSubElement<pliDialogDescription>)
ZD_LIB_DERIVED_TYPE(pliDialog, pliDialogNode, 52);
struct pliDialog : pliDialog_Base
{
    // The key follows the node's children rather than the type word.
    static constexpr uint32_t kLibKeyOffset = 12;

    const char* getName() const { return name.getName(); }

    // The first speaker whose tag equals `tag` without regard to case, or null.
    static const pliDialogDescSpeaker* findSpeaker(const pliDialog* dialog, const char* tag);
    // The enabled character of the world that plays the speaker of that tag:
    // the first whose engine name is the speaker's instance (without regard
    // to case), or without instance, whose character definition is named
    // like the tag. Null when none.
    static pgmGAcCharacter* findSpeakerCharacter(const char* tag, Zendel::zdiWorld* world, const pliDialog* dialog);

    // The node a link points to, resolved from the root; any other node
    // itself; null for null or a path leaving the tree. With a path of more
    // than the root, parent and index receive the last step taken.
    static const pliDialogNode* resolveLink(const pliDialogNode* root, const pliDialogNode* node,
                                            const pliDialogNode** parent = nullptr, int32_t* index = nullptr);
    // The node read as a line (a link followed first), or null.
    static const pliDialogNodeText* resolveTextNode(const pliDialog* dialog, const pliDialogNode* node);
};
} // namespace ZendelGame
