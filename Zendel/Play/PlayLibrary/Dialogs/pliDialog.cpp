/*
 * Finds who speaks in a dialogue and which node a link stands for. A speaker tag is first looked
 * up in the dialogue's description, and the entry found there then picks an enabled character of
 * the world. Links are walked from the root by child indices, and the text lookup goes through
 * that walk before it reads the node as a line.
 */
#include "Play/PlayLibrary/Dialogs/pliDialog.h"

#include "Common/CommonCore/zdStringUtil.h"
#include "Game/GameCore/gcoGameActorClassIterator.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/Dialogs/pliDialogNodeLink.h"
#include "Play/PlayLibrary/Dialogs/pliDialogNodeText.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliDialog, "dialog")

namespace
{
// Speaker tags and actor names are written by hand in several tools: they
// compare without regard to case.
bool dialogEqualsNoCase(const char* a, const char* b)
{
    if (!a || !b)
        return a == b;
    for (; *a && *b; ++a, ++b)
    {
        if (CommonCore::zdStringUtil::toLower(*a) != CommonCore::zdStringUtil::toLower(*b))
            return false;
    }
    // The loop stops at the end of the shorter string, so "guard" and "guards" differ here: one is
    // at its terminator, the other at 's'.
    return *a == *b;
}

bool dialogIsEmpty(const char* text) { return !text || !text[0]; }
} // namespace

const pliDialogDescSpeaker* pliDialog::findSpeaker(const pliDialog* dialog, const char* tag)
{
    if (!dialog || !tag)
        return nullptr;
    const auto& speakers = dialog->description->speakers;
    for (uint32_t i = 0; i < speakers.getCount(); ++i)
    {
        if (dialogEqualsNoCase(speakers[i].tag.get(), tag))
            return &speakers[i];
    }
    return nullptr;
}

pgmGAcCharacter* pliDialog::findSpeakerCharacter(const char* tag, Zendel::zdiWorld* world, const pliDialog* dialog)
{
    if (dialogIsEmpty(tag))
        return nullptr;
    const pliDialogDescSpeaker* speaker = findSpeaker(dialog, tag);
    if (!speaker)
        return nullptr;
    const char* instance = speaker->instance.get();
    for (gcoGameActorClassIterator it(world, &pgmGAcCharacter::s_classDefinition); it.get(); it.next())
    {
        pgmGAcCharacter* character = pgmGAcCharacter::fromActor(it.get());
        if (!character || !character->isEnabled())
            continue;
        // A speaker with an instance is matched by that name alone; the tag is not tried as a
        // second choice.
        if (!dialogIsEmpty(instance))
        {
            if (dialogEqualsNoCase(character->getName(), instance))
                return character;
            continue;
        }
        const pliCharacter* definition = character->getCharacterElement();
        if (definition && dialogEqualsNoCase(definition->getTag(), speaker->tag.get()))
            return character;
    }
    return nullptr;
}

const pliDialogNode* pliDialog::resolveLink(const pliDialogNode* root, const pliDialogNode* node,
                                            const pliDialogNode** parent, int32_t* index)
{
    if (!node)
        return nullptr;
    if (!pliDialogNodeLink::fromNode(node))
        return node;
    CommonCore::zdVector<int32_t> path;
    pliDialogNodeLink::parsePath(node, path, true);
    const pliDialogNode* current = root;
    // The path {1, 0} goes to the root's child 1, then to that node's child 0, and leaves parent
    // at child 1 and index at 0. An empty path yields the root with both untouched. A step out of
    // range returns null, while parent and index keep the last step that succeeded. A target that
    // is itself a link is returned as it is.
    for (int32_t step : path)
    {
        if (!current || step < 0 || static_cast<uint32_t>(step) >= current->getChildCount())
            return nullptr;
        if (parent)
            *parent = current;
        if (index)
            *index = step;
        current = current->getChild(static_cast<uint32_t>(step));
    }
    return current;
}

const pliDialogNodeText* pliDialog::resolveTextNode(const pliDialog* dialog, const pliDialogNode* node)
{
    if (!dialog || !node)
        return nullptr;
    return pliDialogNodeText::fromNode(resolveLink(dialog, node));
}
} // namespace ZendelGame
