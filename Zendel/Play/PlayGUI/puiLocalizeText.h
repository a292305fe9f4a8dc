#pragma once
// The interface's text helpers: "#" keys inside a composed wide text replaced
// by the host's texts (with the platform's variant of a key first), the
// module's "@" tags filled, the "_PC" variant chosen in the PC mouse mode,
// and the fallback shown for an entry without a text ("LOC MISS : ").
// Also the interface's small helpers: the PC mouse mode test, the spacing of
// a row of controls and the sound cues of "bk_ui.pgz".

#include "Common/CommonCore/zdString.h"
#include "Common/CommonCore/zdUniString.h"
#include "Common/CommonCore/zdVector.h"
#include "Game/GameGUI/guiControlItem.h"

namespace Zendel
{
class zdiWorld;
}

namespace ZendelGame
{
class pliItemId;
class puiComposedText;
struct pliDialog;
struct pliDialogNodeText;

// Replaces every "#" key the host has a text for, in place; "@NULL" stays.
void puiLocalizeText(CommonCore::zdUniString& text);
// Adds the first length units of text (fewer when it ends earlier) to out
// with the same keys replaced, without a block of its own.
void puiComposeLocalized(puiComposedText& out, const char16_t* text, uint32_t length);
// key + "_PC" when the host has a text for it, else the key, given to the control.
void puiSetTextPcVariant(guiControlItem& control, const char* key);
// A key the host knows is set as a key; any other text is shown as it is.
void puiSetKeyOrLiteral(guiControlItem& control, const char* text);
CommonCore::zdUniString puiGetLocalizedText(const char* key, bool& found);
// The host's text of a key, empty (never null) when it has none.
CommonCore::zdUniString puiGetLocalizedText(const char* key);
// Appends a narrow text (an identifier, a number written out) byte by byte.
void puiAppendNarrow(CommonCore::zdUniString& text, const char* narrow);
// The display name of an item identifier's first part, or "LOC MISS : " and
// its id; appended (null or empty: nothing) is added after the control's
// text. The texts are composed on the stack.
void puiGetEntryText(guiControlItem& control, const pliItemId& id, const char16_t* appended);

// The display name of the actor that speaks a dialogue line in the world:
// the localised text of its character's description tag's display-name key.
// False (out untouched) when the speaker, its character or the key is missing.
bool puiGetSpeakerDisplayName(Zendel::zdiWorld* world, const pliDialog* dialogue, const pliDialogNodeText* line,
                              CommonCore::zdUniString& out);
// The same name added to out, the host's text read in place.
bool puiComposeSpeakerDisplayName(puiComposedText& out, Zendel::zdiWorld* world, const pliDialog* dialogue,
                                  const pliDialogNodeText* line);

// The display-name key of a description id (pliDescriptionTagLibrary::
// getPublicName), built on the stack; only a key longer than the room takes
// a block. Null for a null or empty id.
class puiNameKey
{
public:
    explicit puiNameKey(const char* id);
    puiNameKey(const puiNameKey&) = delete;
    puiNameKey& operator=(const puiNameKey&) = delete;
    const char* get() const { return m_key; }

private:
    char m_room[256];
    CommonCore::zdString m_spill;
    const char* m_key = nullptr;
};

// Tag replacement; each answers the text's length, 0 for an empty text.
// The host's text for the key, pointed at where the host keeps it (what
// gcoGetLocalizedText copies): for composing or showing at once, without a
// copy. Null without a localization service.
const char16_t* puiHostText(const char* key, bool& found);
uint32_t puiReplaceActorTag(CommonCore::zdUniString& text, const CommonCore::zdUniString& actor);
// Adds text to out with its "@ACTOR" tags replaced by actor (null texts add
// nothing).
void puiComposeActorTag(puiComposedText& out, const char16_t* text, const char16_t* actor);
uint32_t puiReplaceRecipeTag(CommonCore::zdUniString& text, const CommonCore::zdUniString& recipe);
// Adds text to out with its "@RECIPE" tags replaced by recipe (null texts
// add nothing).
void puiComposeRecipeTag(puiComposedText& out, const char16_t* text, const char16_t* recipe);
uint32_t puiReplaceRecipeTags(CommonCore::zdUniString& text,
                              const CommonCore::zdVector<CommonCore::zdUniString>& recipes);

// PC platform with keyboard and mouse.
bool puiIsPcMouseMode();
// Spaces a row of controls evenly between the first's left and the last's right edge.
void puiDistributeControls(guiControlItem* items, int32_t count);

void puiPlayUISound(const char* cue);
void puiPlayBackSound();
void puiPlayBookOutSound();
void puiPlayBookBackSound();
} // namespace ZendelGame
