/*
 * Looks up dialogues in the loaded library, finds the definitions behind their speakers and
 * gathers the resources a dialogue needs. Collection is done by two separate recursive walks over
 * the node tree, one for the sound banks of stages and cutscenes, the other for cutscenes, speaker
 * actions and voice banks. Both follow the dialogues launched by a line's commands and share the
 * same kind of visit chain, created anew by the public call that starts the walk. A further walk
 * prepares voice events for the editor, and the listings hand out names straight from the
 * library's records.
 */
#include "Play/PlayLibrary/Dialogs/pliDialogLibrary.h"

#include "Common/CommonCore/zdFileName.h"
#include "Common/CommonCore/zdLibElementMetadata.h"
#include "Common/CommonCore/zdResourceHandler.h"
#include "Common/CommonCore/zdStringUtil.h"
#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCinematic/gciCutMiscHelper.h"
#include "Game/GameCore/gcoGameActorClassIterator.h"
#include "Game/GameCore/gcoSynchronousLoadingProxy.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/World/pgmGAcInteractiveObject.h"
#include "Play/PlayGame/World/pgmGAcSpawnCharacter.h"
#include "Play/PlayGame/World/pgmGAcSpawnCompanion.h"
#include "Play/PlayLibrary/Characters/pliCompanion.h"
#include "Play/PlayLibrary/Actions/pliActionLibrary.h"
#include "Play/PlayLibrary/Dialogs/pliDialogNodeAlternative.h"
#include "Play/PlayLibrary/Dialogs/pliDialogNodeLink.h"
#include "Play/PlayLibrary/Dialogs/pliDialogNodeProposition.h"
#include "Play/PlayLibrary/Dialogs/pliDialogNodeText.h"
#include "Play/PlayLibrary/General/pliElementFields.h"
#include "Play/PlayLibrary/Descriptions/pliFormatString.h"
#include "Play/PlayLibrary/Characters/pliGameActor.h"

#include <cstdio>

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliDialogLibrary, "pliDialogLibrary")

namespace
{
bool dialogLibraryIsEmpty(const char* text) { return !text || !text[0]; }

// The dialogues a collection is inside of, innermost last. A dialogue on
// the chain is not entered again, which ends circles of launches; the bound
// ends chains longer than any real data.
struct VisitChain
{
    // With 64 dialogues on the chain the next push is refused, so that launch is skipped and the
    // walk goes on with the remaining nodes.
    static constexpr uint32_t kMaxDepth = 64;
    const pliDialog* dialogs[kMaxDepth] = {};
    uint32_t count = 0;

    bool contains(const pliDialog* dialog) const
    {
        for (uint32_t i = 0; i < count; ++i)
        {
            if (dialogs[i] == dialog)
                return true;
        }
        return false;
    }
    // False means nothing was added, so the caller must then leave out the pop as well.
    bool push(const pliDialog* dialog)
    {
        if (!dialog || count == kMaxDepth || contains(dialog))
            return false;
        dialogs[count++] = dialog;
        return true;
    }
    // Must match a push that returned true: count is unsigned and would wrap round below zero.
    void pop() { --count; }
};

// Node depth bound of the tree walks (trees come from files).
constexpr uint32_t kMaxNodeDepth = 256;

// The dialogue a line's command launches: LaunchDialog names it by charName
// and dialogName, LaunchTrade by nextCharName and nextDialogName.
bool launchedDialog(const pliCommandActionLibItem* action, const char*& characterName, const char*& dialogName)
{
    // Looked up once, at the first call, and kept; the metadata has to be registered by then,
    // since a null kind matches no command.
    static const CommonCore::zdLibElementMetadata* const kinds[2] = {
        CommonCore::zdLibElementMetadata::findByName("pliComAction_LaunchDialog"),
        CommonCore::zdLibElementMetadata::findByName("pliComAction_LaunchTrade")};
    // Row i belongs to kinds[i], so both tables must keep the same order: a LaunchTrade command
    // matches at i = 1 and is read through nextCharName and nextDialogName.
    static const char* const fields[2][2] = {{"charName", "dialogName"}, {"nextCharName", "nextDialogName"}};
    for (int i = 0; i < 2; ++i)
    {
        if (action && kinds[i] && action->isKindOf(kinds[i]))
        {
            characterName = pliElementFields::readText(action, fields[i][0]);
            dialogName = pliElementFields::readText(action, fields[i][1]);
            // True tells only that the command is a launch; the names may still be empty, which
            // the callers leave to the lookup to reject. On false both outputs are untouched, so
            // callers set them to null first.
            return true;
        }
    }
    return false;
}

// Null for a command of another kind, which addBankOf ignores, so the caller need not test the
// kind itself.
const char* launchedCutscene(const pliCommandActionLibItem* action)
{
    const CommonCore::zdLibElementMetadata* kind =
        CommonCore::zdLibElementMetadata::findByName("pliComAction_LaunchCutscene");
    return action && kind && action->isKindOf(kind) ? pliElementFields::readText(action, "name") : nullptr;
}

// The sound bank of a scene or cutscene file: its base name with ".pgz".
void addBankOf(CommonCore::zdResourceHandler& handler, const char* file)
{
    // The base name holds at most 255 characters; with the 4 of ".pgz" and the terminator that
    // makes 260, so the 264 bytes of bank cannot cut it short.
    char base[256];
    char bank[264];
    if (dialogLibraryIsEmpty(file) || !CommonCore::zdStringUtil::getFileNameWithoutExtension(file, base, sizeof base))
        return;
    if (std::snprintf(bank, sizeof bank, "%s.pgz", base) > 0)
        handler.addResource(bank);
}

// Declared ahead because this walk and visitLaunchedDialog call each other.
void visitDialogNode(CommonCore::zdResourceHandler& handler, const pliDialogNode* node, const pliDialog* root,
                     VisitChain& chain, uint32_t depth);

void visitLaunchedDialog(CommonCore::zdResourceHandler& handler, const char* characterName, const char* dialogName,
                         const pliDialog* root, VisitChain& chain)
{
    if (dialogLibraryIsEmpty(characterName) || dialogLibraryIsEmpty(dialogName))
        return;
    const pliDialog* launched = pliDialogLibrary::findDialog(characterName, dialogName);
    // The push comes last because it changes the chain: a return on either earlier test leaves
    // nothing to pop.
    if (!launched || launched == root || !chain.push(launched))
        return;
    // The launched dialogue becomes the root of its own walk, so its nodes use its own stage file,
    // and the node depth starts again at 0. The chain, not the depth, bounds launches within
    // launches.
    visitDialogNode(handler, launched, launched, chain, 0);
    // Taken off again so that a later line can launch the same dialogue: the chain bars only the
    // dialogues on the current path, not every one seen before.
    chain.pop();
}

void visitDialogNode(CommonCore::zdResourceHandler& handler, const pliDialogNode* node, const pliDialog* root,
                     VisitChain& chain, uint32_t depth)
{
    // Depths 0 to 256 are visited; anything deeper is dropped along with its subtree.
    if (!node || depth > kMaxNodeDepth)
        return;
    // root is the dialogue this node belongs to, which after a launch is not the one the
    // collection began with.
    addBankOf(handler, root->description->stageFile.get());
    if (const pliDialogNodeText* line = pliDialogNodeText::fromNode(node))
    {
        addBankOf(handler, line->cutscene.get());
        for (uint32_t i = 0; i < line->actions.getCount(); ++i)
        {
            const pliCommandActionLibItem* action = line->actions[i];
            const char* characterName = nullptr;
            const char* dialogName = nullptr;
            // A launch command takes this branch even if its names are empty; any other command is
            // asked for a cutscene name.
            if (launchedDialog(action, characterName, dialogName))
                visitLaunchedDialog(handler, characterName, dialogName, root, chain);
            else
                addBankOf(handler, launchedCutscene(action));
        }
    }
    // Links are not followed: the walk starts at the dialogue's root, so a link's target is met at
    // its own place in the tree.
    for (uint32_t i = 0; i < node->getChildCount(); ++i)
        visitDialogNode(handler, node->getChild(i), root, chain, depth + 1);
}

// Declared ahead because visitSpeakerNode calls it for launched dialogues, and it calls
// visitSpeakerNode in turn.
void collectSpeakers(CommonCore::zdResourceHandler& handler, Zendel::zdiWorld* world, const char* characterName,
                     const char* dialogName, const pliDialog* excluded, VisitChain& chain);

void collectActions(CommonCore::zdResourceHandler& handler, const pliGameActor* definition,
                    std::initializer_list<const char*> actions)
{
    for (const char* action : actions)
    {
        // A speaker may leave its idle, listen or talk action empty, and a line its talk action;
        // such entries are skipped here for both callers.
        if (!dialogLibraryIsEmpty(action))
            pliActionLibrary::collectActionResources(handler, definition, action);
    }
}

void visitSpeakerNode(CommonCore::zdResourceHandler& handler, Zendel::zdiWorld* world, const pliDialogNode* node,
                      const pliDialog* dialog, VisitChain& chain, uint32_t depth)
{
    if (!node || depth > kMaxNodeDepth)
        return;
    // The stage's cutscene, at every node like the speakers' actions.
    const char* stage = dialog->description->stageFile.get();
    if (!dialogLibraryIsEmpty(stage))
        gciCutMiscHelper::collectCutsceneResources(&handler, world, stage);
    const auto& speakers = dialog->description->speakers;
    for (uint32_t i = 0; i < speakers.getCount(); ++i)
    {
        const pliDialogDescSpeaker& speaker = speakers[i];
        // A speaker without a definition adds no actions and does not stop the others.
        if (const pliGameActor* definition =
                pliDialogLibrary::findSpeakerDefinition(world, speaker.tag.get(), speaker.instance.get()))
            collectActions(handler, definition, {speaker.idle.get(), speaker.listen.get(), speaker.talk.get()});
    }
    if (const pliDialogNodeText* line = pliDialogNodeText::fromNode(node))
    {
        if (!dialogLibraryIsEmpty(line->cutscene.get()))
            gciCutMiscHelper::collectCutsceneResources(&handler, world, line->cutscene.get());
        for (uint32_t i = 0; i < line->actions.getCount(); ++i)
        {
            const char* characterName = nullptr;
            const char* dialogName = nullptr;
            // The current dialogue is passed as the excluded one, so a line that launches its own
            // dialogue does not walk it again and only has its voice bank asked for.
            if (launchedDialog(line->actions[i], characterName, dialogName))
                collectSpeakers(handler, world, characterName, dialogName, dialog, chain);
        }
        // The line's speaker tag is matched without regard to case, but findSpeakerDefinition
        // compares names exactly. That is why the tag as spelled in the description is passed on,
        // not the spelling used by the line.
        const pliDialogDescSpeaker* speaker = pliDialog::findSpeaker(dialog, line->speaker.get());
        const pliGameActor* definition =
            speaker ? pliDialogLibrary::findSpeakerDefinition(world, speaker->tag.get(), speaker->instance.get())
                    : nullptr;
        if (definition)
            collectActions(handler, definition, {line->talk.get()});
    }
    for (uint32_t i = 0; i < node->getChildCount(); ++i)
        visitSpeakerNode(handler, world, node->getChild(i), dialog, chain, depth + 1);
}

void collectSpeakers(CommonCore::zdResourceHandler& handler, Zendel::zdiWorld* world, const char* characterName,
                     const char* dialogName, const pliDialog* excluded, VisitChain& chain)
{
    const pliDialog* dialog = pliDialogLibrary::findDialog(characterName, dialogName);
    if (!dialog)
        return;
    // Only the walk depends on this test. An excluded dialogue, or one already on the chain, still
    // goes on to its voice bank below.
    if (dialog != excluded && chain.push(dialog))
    {
        visitSpeakerNode(handler, world, dialog, dialog, chain, 0);
        chain.pop();
    }
    CommonCore::zdFileName bank;
    pliDialogLibrary::getVoiceBankFileName(characterName, dialogName, bank);
    Zendel::zdiResourceService* resources = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getResourceService);
    const char* bankName = bank;
    // The name is only built from the two names, so the host is asked whether such a file exists;
    // a dialogue without recorded voices adds nothing.
    if (!dialogLibraryIsEmpty(bankName) && resources && resources->fileExists(bankName))
        handler.addResource(bankName);
}

// The editor hears a line's voice at once: its bank loaded now, and the
// event of each proposition and alternative that has a text asked of the
// host, which prepares it.
void prepareVoiceEvents(Zendel::zdiZendelInterface& host, const char* bank, const pliDialogNode* node, uint32_t depth)
{
    // A node that is not a line ends its branch: its children are not visited either.
    const pliDialogNodeText* line = pliDialogNodeText::fromNode(node);
    if (!line || depth > kMaxNodeDepth)
        return;
    gcoSynchronousLoadingProxy loader;
    loader.addResource(bank);
    const char* text = line->text.get();
    // Lines of other kinds ask for no event, but the walk still goes on to their children.
    const bool offered = node->isKindOf(pliDialogNodeAlternative::getStaticMetadata()) ||
                         node->isKindOf(pliDialogNodeProposition::getStaticMetadata());
    bool found = false;
    // The event is named by the text key without its first character, so "#abc" asks for "abc".
    // The test for an empty key comes first and keeps text + 1 inside the string. The answer is
    // dropped, as the call is made for the preparing it causes.
    if (offered && !dialogLibraryIsEmpty(text) && host.getLocalizedText(text, found) && found)
        host.hasSoundEvent(bank, text + 1);
    for (uint32_t i = 0; i < node->getChildCount(); ++i)
        prepareVoiceEvents(host, bank, node->getChild(i), depth + 1);
}

// Made for two calls: with three records, a call with a null array just sets count to 3, and a
// second call with an array fills out[0] to out[2]. The array's size is not checked, so it must
// have room for all entries, and the library must not be reloaded between the calls.
template <typename Name> uint32_t listInto(uint32_t available, uint32_t& count, const char** out, Name&& nameAt)
{
    count = available;
    if (out)
    {
        for (uint32_t i = 0; i < available; ++i)
            out[i] = nameAt(i);
    }
    return count;
}
} // namespace

pliDialogLibrary* pliDialogLibrary::getLoaded()
{
    // Asked for at each call and not stored, so a reloaded library is picked up by the next
    // lookup.
    return static_cast<pliDialogLibrary*>(getStaticMetadata()->getCurrentInstance());
}

pliDialogCharacter* pliDialogLibrary::findCharacter(const char* characterName)
{
    pliDialogLibrary* library = dialogLibraryIsEmpty(characterName) ? nullptr : getLoaded();
    return library ? library->characters.findRecord(characterName) : nullptr;
}

pliDialog* pliDialogLibrary::findDialog(const char* characterName, const char* dialogName)
{
    // An unknown character comes back as null, which the character's own lookup accepts and
    // answers with null.
    return pliDialogCharacter::findDialog(findCharacter(characterName), dialogName);
}

int32_t pliDialogLibrary::getDialogType(const char* characterName, const char* dialogName)
{
    const pliDialog* dialog = findDialog(characterName, dialogName);
    return dialog ? static_cast<int32_t>(dialog->description->dialogType.m_value) : 0;
}

// For tag "smith" and instance "smith_02", a character spawn with actor name "smith_02" and tag
// "blacksmith" gives the definition "blacksmith". If no spawn or object of the world has that
// name, the definition "smith_02" is tried, then "smith". The three searches must stay in this
// order, since the first match ends the lookup.
pliGameActor* pliDialogLibrary::findSpeakerDefinition(Zendel::zdiWorld* world, const char* tag, const char* instance)
{
    if (dialogLibraryIsEmpty(instance))
        return pliGameActor::findByName(tag);
    // The spawn that names its actor so decides, even without definition.
    for (gcoGameActorClassIterator it(world, &pgmGAcSpawnCharacter::s_classDefinition); it.get(); it.next())
    {
        auto* spawn = gcoInstanceAs<pgmGAcSpawnCharacter>(it.get());
        if (spawn && CommonCore::zdStringUtil::isEqual(spawn->getActorName().c_str(), instance))
            return pliGameActor::findByName(spawn->getTag().c_str());
    }
    for (gcoGameActorClassIterator it(world, &pgmGAcSpawnCompanion::s_classDefinition); it.get(); it.next())
    {
        auto* spawn = gcoInstanceAs<pgmGAcSpawnCompanion>(it.get());
        // The actor name is kept on the companion's definition and not on the spawn, so a spawn
        // without one cannot match.
        const pliCompanion* companion = spawn ? spawn->getCompanionDefinition() : nullptr;
        if (companion && CommonCore::zdStringUtil::isEqual(companion->actorName.get(), instance))
            return pliGameActor::findByName(companion->getCharacterTag());
    }
    for (gcoGameActorClassIterator it(world, &pgmGAcInteractiveObject::s_classDefinition); it.get(); it.next())
    {
        auto* object = gcoInstanceAs<pgmGAcInteractiveObject>(it.get());
        // Objects are compared by their own name, while the definition comes from their tag.
        if (object && CommonCore::zdStringUtil::isEqual(object->getName(), instance))
            return pliGameActor::findByName(object->getTag().c_str());
    }
    if (pliGameActor* definition = pliGameActor::findByName(instance))
        return definition;
    return dialogLibraryIsEmpty(tag) ? nullptr : pliGameActor::findByName(tag);
}

void pliDialogLibrary::getVoiceBankFileName(const char* characterName, const char* dialogName,
                                            CommonCore::zdFileName& out)
{
    // With a null name, out keeps what it held before; the callers here pass a fresh, empty one.
    if (!characterName || !dialogName)
        return;
    char bank[kVoiceBankRoom];
    writeVoiceBankFileName(characterName, dialogName, bank, sizeof bank);
    out.set(bank);
}

bool pliDialogLibrary::writeVoiceBankFileName(const char* characterName, const char* dialogName, char* room,
                                              uint32_t roomSize)
{
    // Ties the 65 bytes promised to callers, 64 characters and the terminator, to the buffer used
    // for formatting below; changing one size without the other stops the build.
    static_assert(kVoiceBankRoom == kPliStringSize, "the name is formatted to the library's text size");
    if (!room || roomSize == 0)
        return false;
    // Emptied before the names are checked, so a caller that ignores the result still reads a
    // terminated string.
    room[0] = '\0';
    if (!characterName || !dialogName)
        return false;
    char bank[kPliStringSize];
    // The fixed parts take 15 characters, 10 for "bk_voices_", 1 for "_" and 4 for ".pgz", which
    // leaves 49 of the 64 for both names together. "Anna" and "Intro" end up as
    // "bk_voices_anna_intro.pgz" once lowered.
    pliFormatString(bank, sizeof bank, "bk_voices_%s_%s.pgz", characterName, dialogName);
    CommonCore::zdStringUtil::toLower(bank);
    return CommonCore::zdFileName::storeIn(bank, room, roomSize);
}

void pliDialogLibrary::collectDialogResources(CommonCore::zdResourceHandler& handler, const char* characterName,
                                              const char* dialogName, const pliDialog* excluded)
{
    const pliDialog* dialog = findDialog(characterName, dialogName);
    if (!dialog || dialog == excluded)
        return;
    VisitChain chain;
    // The starting dialogue goes on the chain first, so that if A launches B and B launches A, the
    // second launch is refused. The push cannot fail here, as the chain is empty and the dialogue
    // is not null, and no pop is needed because the chain ends with this call.
    chain.push(dialog);
    visitDialogNode(handler, dialog, dialog, chain, 0);
}

void pliDialogLibrary::collectSpeakerResources(CommonCore::zdResourceHandler& handler, Zendel::zdiWorld* world,
                                               const char* characterName, const char* dialogName,
                                               const pliDialog* excluded)
{
    // Handed over empty: collectSpeakers pushes the starting dialogue itself, and pushing it here
    // would make that push fail and skip the walk.
    VisitChain chain;
    collectSpeakers(handler, world, characterName, dialogName, excluded, chain);
}

void pliDialogLibrary::prepareAllVoiceEvents()
{
    const pliDialogLibrary* library = getLoaded();
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    Zendel::zdiResourceService* resources = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getResourceService);
    if (CommonCore::isGameMode() || !library || !host || !resources)
        return;
    const auto& characters = library->characters.getArray();
    for (uint32_t c = 0; c < characters.getCount(); ++c)
    {
        const pliDialogCharacter& character = characters[c];
        const auto& dialogs = character.dialogs.getArray();
        for (uint32_t d = 0; d < dialogs.getCount(); ++d)
        {
            const pliDialog& dialog = dialogs[d];
            CommonCore::zdFileName bank;
            getVoiceBankFileName(character.getName(), dialog.getName(), bank);
            const char* bankName = bank;
            if (dialogLibraryIsEmpty(bankName) || !resources->fileExists(bankName))
                continue;
            // Starts at the first-level nodes, because the dialogue itself is not a line and
            // prepareVoiceEvents stops at such a node.
            for (uint32_t i = 0; i < dialog.getChildCount(); ++i)
                prepareVoiceEvents(*host, bankName, dialog.getChild(i), 0);
        }
    }
}

uint32_t pliDialogLibrary::listCharacterNames(uint32_t& count, const char** names)
{
    const pliDialogLibrary* library = getLoaded();
    if (!library)
    {
        // No library counts as an empty list, so a caller that sizes its array by count gets zero.
        count = 0;
        return 0;
    }
    const auto& characters = library->characters.getArray();
    return listInto(characters.getCount(), count, names, [&](uint32_t i) { return characters[i].getName(); });
}

uint32_t pliDialogLibrary::listDialogNames(const char* characterName, uint32_t& count, const char** names)
{
    const pliDialogCharacter* character = findCharacter(characterName);
    if (!character)
        return 0;
    const auto& dialogs = character->dialogs.getArray();
    return listInto(dialogs.getCount(), count, names, [&](uint32_t i) { return dialogs[i].getName(); });
}

uint32_t pliDialogLibrary::listFirstLevelTexts(const char* characterName, const char* dialogName, uint32_t& count,
                                               const char** texts)
{
    const pliDialog* dialog = findDialog(characterName, dialogName);
    if (!dialog)
        return 0;
    // Each entry stands at the index of its child node, so a node that is neither line nor link
    // keeps its place as null, and readers of the array must allow for that.
    return listInto(dialog->getChildCount(), count, texts,
                    [&](uint32_t i) -> const char*
                    {
                        const pliDialogNode* node = dialog->getChild(i);
                        if (const pliDialogNodeText* line = pliDialogNodeText::fromNode(node))
                            return line->text_sample.get();
                        const pliDialogNodeLink* link = pliDialogNodeLink::fromNode(node);
                        return link ? link->link.get() : nullptr;
                    });
}
} // namespace ZendelGame
