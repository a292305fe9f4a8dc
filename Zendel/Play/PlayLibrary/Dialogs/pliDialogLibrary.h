#pragma once
// pliDialogLibrary: the root record of the dialogue library
// ("library_dialog.zli"): the characters by name, each with its dialogues
// by name. The lookups read the library now loaded and answer null, 0 or
// nothing while none is, for null or empty names and for unknown ones; names
// are matched exactly. Found records point into the library image and are
// valid until it is reloaded.
//
// Resource collection follows the dialogues that lines launch (LaunchDialog
// and LaunchTrade commands); a dialogue already on the current chain of
// visits is not visited again, so dialogues that launch each other in a
// circle end the collection.

#include "Play/PlayLibrary/Dialogs/pliDialogCharacter.h"

namespace CommonCore
{
class zdFileName;
class zdResourceHandler;
} // namespace CommonCore

namespace ZendelGame
{
struct pliGameActor;

#define pliDialogLibrary_FIELDS(F) F(0, characters, zdLibHashMap<zdLibArray<pliDialogCharacter>>)
ZD_LIB_PLAIN_TYPE(pliDialogLibrary, 32);
struct pliDialogLibrary : pliDialogLibrary_Base
{
    static constexpr const char* kFileName = "library_dialog.zli";
    // Longest voice-bank name kept; a longer one is left empty.
    static constexpr uint32_t kMaxBankNameLength = 64;

    static pliDialogLibrary* getLoaded();

    static pliDialogCharacter* findCharacter(const char* characterName);
    static pliDialog* findDialog(const char* characterName, const char* dialogName);
    // The dialogue's presentation type, 0 when it is not found.
    static int32_t getDialogType(const char* characterName, const char* dialogName);

    // The game-actor definition that plays a speaker: without instance, the
    // one named like the tag; else the definition of the first character
    // spawn of the world whose actor name is the instance, else of the
    // first companion spawn whose companion has that actor name (the
    // companion's definition), else of the first interactive object of that
    // engine name (its tag's definition): the first match decides, even when
    // its definition is missing; else the instance, then the tag, as
    // definition names. Names compare exactly here.
    static pliGameActor* findSpeakerDefinition(Zendel::zdiWorld* world, const char* tag, const char* instance);

    // "bk_voices_<character>_<dialog>.pgz" in lower case; empty when longer
    // than 64 characters. Nothing when a name is null.
    static void getVoiceBankFileName(const char* characterName, const char* dialogName, CommonCore::zdFileName& out);
    // The same name written into a room of the caller's (a stack buffer of
    // kVoiceBankRoom bytes), so that a line can be voiced without a host
    // block. False, with an empty room, when there is no name.
    static constexpr uint32_t kVoiceBankRoom = 65;
    static bool writeVoiceBankFileName(const char* characterName, const char* dialogName, char* room,
                                       uint32_t roomSize);

    // The sound banks of the dialogue's stage file and of the cutscenes its
    // lines play, with those of the dialogues they launch. Nothing for an
    // unknown dialogue or the excluded one.
    static void collectDialogResources(CommonCore::zdResourceHandler& handler, const char* characterName,
                                       const char* dialogName, const pliDialog* excluded);
    // The resources of the stage's cutscene and of the speakers' actions at
    // every node, those of the lines' cutscenes and own talk actions, those
    // of the launched dialogues, and the dialogue's voice bank when the host
    // has the file (added even for the excluded dialogue).
    static void collectSpeakerResources(CommonCore::zdResourceHandler& handler, Zendel::zdiWorld* world,
                                        const char* characterName, const char* dialogName, const pliDialog* excluded);

    // Editor only (nothing in the game): for every dialogue whose voice bank
    // the host has, the bank is loaded at once and the voice event of each
    // proposition and alternative with a text is asked of the host, so the
    // editor plays lines without waiting.
    static void prepareAllVoiceEvents();

    // --- listings for the host's editor. With an array (room for the count
    // given by a call without one), fills it; the count is written either way.
    static uint32_t listCharacterNames(uint32_t& count, const char** names);
    static uint32_t listDialogNames(const char* characterName, uint32_t& count, const char** names);
    // Per first-level node: a line's text sample, a link's path, else null.
    static uint32_t listFirstLevelTexts(const char* characterName, const char* dialogName, uint32_t& count,
                                        const char** texts);
};
} // namespace ZendelGame
