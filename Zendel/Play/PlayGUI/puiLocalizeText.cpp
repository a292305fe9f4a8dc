/*
 * Turns keys and tags into shown text and sets it on controls. In-place functions compose into a
 * puiComposedText while reading the old string, then store the result back; the compose variants
 * add to a buffer the caller holds. Key lookups go to the host's localization service, and a key
 * without a text is generally shown as it stands. Control helpers go through guiGuiService and do
 * nothing when it is missing.
 */
#include "Play/PlayGUI/puiLocalizeText.h"

#include "Game/GameCore/gcoLocalizedText.h"
#include "Game/GameGUI/guiGuiService.h"
#include "Game/GameGUI/guiSoundCue.h"
#include "Interfaces/zdiLocalizationService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGUI/puiComposedText.h"
#include "Play/PlayGUI/puiReplaceValueTags.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/Descriptions/pliDescriptionTagLibrary.h"
#include "Play/PlayLibrary/Dialogs/pliDialog.h"
#include "Play/PlayLibrary/Dialogs/pliDialogNodeText.h"
#include "Play/PlayLibrary/Items/pliItemDesc.h"
#include "Play/PlayLibrary/Items/pliItemId.h"

#include <cstdio>

namespace ZendelGame
{
namespace
{
// A missing service or a null key counts as no text, so callers fall back to the plain key.
bool hostHasText(const char* key)
{
    Zendel::zdiLocalizationService* texts = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getLocalizationService);
    return texts && key && texts->hasLocalizedText(key);
}

// Only ASCII letters are folded, which is enough for the tags compared here.
char16_t localizeTextUpper(char16_t c) { return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c; }

// Whether the text at `at` begins with the tag, without regard to case.
bool matchesTag(const char16_t* at, const char16_t* tag)
{
    // The text's end is tested first, so a text shorter than the tag fails without reading past
    // its terminator. Nothing is tested after the tag: "@RECIPE" also matches the start of
    // "@RECIPES".
    for (; *tag; ++at, ++tag)
        if (!*at || localizeTextUpper(*at) != localizeTextUpper(*tag))
            return false;
    return true;
}

// Ends a key at white space, the listed punctuation, curly quotes, an ellipsis or an ideographic
// full stop. Underscores and digits are not listed, so "#GUI_OK." gives the key "#GUI_OK". Neither
// is '#', so "#A#B" is read as one key.
bool isKeyEnd(char16_t c)
{
    static const char16_t punctuation[] = u"!\"%'(),.:;=?[]{|}";
    for (const char16_t* p = punctuation; *p; ++p)
        if (c == *p)
            return true;
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == 0x00A0 || (c >= 0x2018 && c <= 0x201A) ||
           (c >= 0x201C && c <= 0x201E) || c == 0x2026 || c == 0x3002;
}

// Null for a missing service or another platform number; the caller then looks up the plain key
// only.
const char* platformSuffix()
{
    Zendel::zdiGuiService* service = guiGuiService();
    switch (service ? service->getPlatform() : -1)
    {
    case 0:
        return "_PC";
    case 1:
        return "_PS3";
    case 2:
        return "_X360";
    default:
        return nullptr;
    }
}

// Adds text to out with every tag replaced by value.
void composeSingleTag(puiComposedText& out, const char16_t* text, const char16_t* tag, const char16_t* value)
{
    const uint32_t tagLength = CommonCore::zdUniString::textLength(tag);
    const uint32_t valueLength = CommonCore::zdUniString::textLength(value);
    for (const char16_t* cursor = text; cursor && *cursor;)
    {
        // The inserted value is not scanned again, so a value that contains the tag itself cannot
        // make the loop run on.
        if (*cursor == u'@' && matchesTag(cursor, tag))
        {
            out.add(value, valueLength);
            cursor += tagLength;
        }
        else
            out.add(*cursor++);
    }
}

uint32_t replaceSingleTag(CommonCore::zdUniString& text, const char16_t* tag, const CommonCore::zdUniString& value)
{
    if (text.isEmpty())
        return 0;
    // An external text is left unchanged and only its length is answered.
    if (text.isExternal())
        return text.len();
    puiComposedText result;
    composeSingleTag(result, text.c_str(), tag, value.c_str());
    result.storeIn(text);
    return text.len();
}

} // namespace

void puiLocalizeText(CommonCore::zdUniString& text)
{
    if (text.isEmpty() || text.isEqual(u"@NULL") || text.isExternal())
        return;
    puiComposedText result;
    puiComposeLocalized(result, text.c_str(), text.len());
    result.storeIn(text);
}

void puiComposeLocalized(puiComposedText& result, const char16_t* text, uint32_t length)
{
    if (!text)
        return;
    const char* suffix = platformSuffix();
    const char16_t* cursor = text;
    const char16_t* const stop = text + length;
    // Both limits are needed: the length may cut the text short, and a terminator may come before
    // it.
    while (cursor < stop && *cursor)
    {
        if (*cursor == u'@')
        {
            // The units after '@' are copied unexamined, so a '#' among them does not start a key.
            // "@NULL" takes 5 units; anything else takes up to 4, so "@ACTOR" goes out as "@ACT"
            // and its last two letters follow one by one. The length is tested first because
            // matchesTag does not know about stop.
            const uint32_t span = stop - cursor >= 5 && matchesTag(cursor, u"@NULL") ? 5 : 4;
            for (uint32_t i = 0; i < span && cursor < stop && *cursor; ++i)
                result.add(*cursor++);
            continue;
        }
        if (*cursor != u'#')
        {
            result.add(*cursor++);
            continue;
        }
        // The search starts after the '#', but the key is taken from cursor, so the '#' is part of
        // what the host is asked for.
        const char16_t* end = cursor + 1;
        while (end < stop && *end && !isKeyEnd(*end))
            ++end;
        // The key in narrow form (keys are ASCII; longer ones are left as they are).
        char key[256];
        const uint32_t keyLength = static_cast<uint32_t>(end - cursor);
        // The limit leaves room in both 256-byte buffers: 199 characters, the longest suffix (5)
        // and the terminator make 205.
        bool ascii = keyLength < 200;
        for (uint32_t i = 0; ascii && i < keyLength; ++i)
        {
            ascii = cursor[i] < 0x80;
            key[i] = static_cast<char>(cursor[i]);
        }
        if (ascii)
        {
            key[keyLength] = 0;
            if (suffix)
            {
                // On platform 0, "#GUI_OK" is first tried as "#GUI_OK_PC". When the host has that
                // text the variant replaces the key, terminator included (i <= n); otherwise the
                // plain key is looked up.
                char variant[256];
                uint32_t n = 0;
                for (; n < keyLength; ++n)
                    variant[n] = key[n];
                for (const char* s = suffix; *s; ++s)
                    variant[n++] = *s;
                variant[n] = 0;
                if (hostHasText(variant))
                    for (uint32_t i = 0; i <= n; ++i)
                        key[i] = variant[i];
            }
            bool found = false;
            // The host's text is added without another pass, so a '#' key inside it is not
            // resolved. When nothing is found, control falls through and the key itself is added.
            if (const char16_t* localised = puiHostText(key, found); found)
            {
                result.add(localised, CommonCore::zdUniString::textLength(localised));
                cursor = end;
                continue;
            }
        }
        result.add(cursor, keyLength);
        cursor = end;
    }
}

const char16_t* puiHostText(const char* key, bool& found) { return gcoHostLocalizedText(key, found); }

void puiSetTextPcVariant(guiControlItem& control, const char* key)
{
    if (!key)
        return;
    // Keys are short; a longer one is shown as it is.
    char variant[256];
    // snprintf answers the length it wanted to write, so a result of 256 or more means the variant
    // was cut. A key of 252 characters still fits (252 + 3 + 1 = 256); from 253 on the plain key
    // is used.
    const int written = std::snprintf(variant, sizeof(variant), "%s_PC", key);
    const bool fits = written > 0 && static_cast<size_t>(written) < sizeof(variant);
    control.setText(fits && hostHasText(variant) ? variant : key, 0);
}

void puiSetKeyOrLiteral(guiControlItem& control, const char* text)
{
    // A null or empty text leaves the control as it was rather than clearing it.
    if (!text || !*text)
        return;
    if (hostHasText(text))
    {
        control.setText(text, 0);
        return;
    }
    CommonCore::zdUniString wide;
    puiAppendNarrow(wide, text);
    control.setTextWide(wide.c_str());
}

CommonCore::zdUniString puiGetLocalizedText(const char* key, bool& found)
{
    CommonCore::zdUniString text;
    found = gcoGetLocalizedText(key, text);
    return text;
}

CommonCore::zdUniString puiGetLocalizedText(const char* key)
{
    CommonCore::zdUniString text;
    gcoGetLocalizedText(key, text);
    if (!text.c_str())
        text.set(u"");
    return text;
}

void puiAppendNarrow(CommonCore::zdUniString& text, const char* narrow)
{
    // The step through unsigned char stops sign extension: byte 0xE9 becomes 0x00E9, not 0xFFE9
    // where char is signed.
    if (narrow)
        for (const char* c = narrow; *c; ++c)
            text.appendChar(static_cast<char16_t>(static_cast<unsigned char>(*c)));
}

void puiGetEntryText(guiControlItem& control, const pliItemId& id, const char16_t* appended)
{
    // An identifier that is not resolved, or has no first part, leaves the control untouched, and
    // appended is dropped too.
    const pliItemDesc* first = id.getKind() == pliItemId::RESOLVED ? id.getPart(0) : nullptr;
    if (!first)
        return;
    if (const char* key = pliItemDesc::getPublicNameKey(first))
        puiSetKeyOrLiteral(control, key);
    else
    {
        puiComposedText missing;
        missing.add(u"LOC MISS : \r\n");
        missing.addNarrow(id.getIdText());
        control.setTextWide(missing.shown());
    }
    Zendel::zdiGuiService* service = guiGuiService();
    if (!appended || !appended[0] || !service)
        return;
    // The text is read back from the control, so this must come after the name or the missing-text
    // notice has been set.
    puiComposedText text;
    text.add(service->getText(control.getHandle()));
    text.add(appended);
    control.setTextWide(text.shown());
}

bool puiGetSpeakerDisplayName(Zendel::zdiWorld* world, const pliDialog* dialogue, const pliDialogNodeText* line,
                              CommonCore::zdUniString& out)
{
    puiComposedText name;
    // The name is composed in a local buffer first, so out is written only on success.
    if (!puiComposeSpeakerDisplayName(name, world, dialogue, line))
        return false;
    name.storeIn(out);
    return true;
}

bool puiComposeSpeakerDisplayName(puiComposedText& out, Zendel::zdiWorld* world, const pliDialog* dialogue,
                                  const pliDialogNodeText* line)
{
    if (!world || !dialogue || !line)
        return false;
    // The lookup runs from the line's speaker to its character in the world, to that character's
    // element, to its description tag and so to the name key. Each link can be missing, and
    // nothing is added to out before all of them are found.
    const pgmGAcCharacter* speaker = pliDialog::findSpeakerCharacter(line->speaker.get(), world, dialogue);
    const pliCharacter* character = speaker ? speaker->getCharacterElement() : nullptr;
    if (!character)
        return false;
    const puiNameKey key(character->idDescTag.get());
    if (!key.get() || !key.get()[0])
        return false;
    out.addHostText(key.get());
    return true;
}

// Tries the stack buffer first and falls back to m_spill when that gives no key for a non-empty
// id. m_key may point into this object, which is why copying is deleted and why the pointer from
// get() must not outlive it.
puiNameKey::puiNameKey(const char* id)
{
    m_key = pliDescriptionTagLibrary::findPublicName(id, m_room, sizeof(m_room));
    if (m_key || !id || !id[0])
        return;
    pliDescriptionTagLibrary::getPublicName(id, m_spill);
    m_key = m_spill.c_str();
}

void puiComposeActorTag(puiComposedText& out, const char16_t* text, const char16_t* actor)
{
    composeSingleTag(out, text, u"@ACTOR", actor);
}

uint32_t puiReplaceActorTag(CommonCore::zdUniString& text, const CommonCore::zdUniString& actor)
{
    return replaceSingleTag(text, u"@ACTOR", actor);
}

uint32_t puiReplaceRecipeTag(CommonCore::zdUniString& text, const CommonCore::zdUniString& recipe)
{
    return replaceSingleTag(text, u"@RECIPE", recipe);
}

void puiComposeRecipeTag(puiComposedText& out, const char16_t* text, const char16_t* recipe)
{
    composeSingleTag(out, text, u"@RECIPE", recipe);
}

uint32_t puiReplaceRecipeTags(CommonCore::zdUniString& text,
                              const CommonCore::zdVector<CommonCore::zdUniString>& recipes)
{
    return puiReplaceNumberedTags(text, u"@RECIPE", recipes);
}

bool puiIsPcMouseMode()
{
    Zendel::zdiGuiService* service = guiGuiService();
    // Platform 0 is the one platformSuffix maps to "_PC". Without a service the answer is false.
    return service && service->getPlatform() == 0 && service->getInputDevice() == 0;
}

void puiDistributeControls(guiControlItem* items, int32_t count)
{
    Zendel::zdiGuiService* service = guiGuiService();
    if (!items || count <= 0 || !service)
        return;
    // Both outer edges are measured before the loop below, which resizes and moves the same
    // controls.
    float position[3];
    service->getPosition(items[0].getHandle(), position);
    const float left = position[0];
    float lastPosition[3];
    float lastSize[2];
    service->getPosition(items[count - 1].getHandle(), lastPosition);
    service->getSize(items[count - 1].getHandle(), lastSize);
    const float right = lastPosition[0] + lastSize[0];
    float widths = 0.0f;
    for (int32_t i = 0; i < count; ++i)
        widths += service->getTextLineWidth(items[i].getHandle(), 0);
    // The gap shares out what the texts leave free. With edges at 0 and 400 and widths of 50, 100
    // and 50, it is (400 - 0 - 200) / 2 = 100, which puts the controls at 0, 150 and 350. Texts
    // wider than the row give a negative gap and overlap. A single control gets 0, which avoids
    // dividing by zero.
    const float gap = count > 1 ? (right - left - widths) / static_cast<float>(count - 1) : 0.0f;
    float x = left;
    for (int32_t i = 0; i < count; ++i)
    {
        const Zendel::zdiGuiHandle handle = items[i].getHandle();
        const float width = service->getTextLineWidth(handle, 0);
        // Each control is narrowed or widened to its first text line, matching the widths summed
        // above; its height is kept.
        service->setSize(handle, width, service->getHeight(handle));
        float at[3];
        // The position is read first so that only x changes.
        service->getPosition(handle, at);
        at[0] = x;
        service->setPosition3(handle, at);
        x += width + gap;
    }
}

void puiPlayUISound(const char* cue) { guiSoundCue(cue).play(0); }

void puiPlayBackSound() { puiPlayUISound("ui_outgame_back"); }

void puiPlayBookOutSound() { puiPlayUISound("ui_ingame_book_out"); }

void puiPlayBookBackSound() { puiPlayUISound("ui_ingame_book_back"); }
} // namespace ZendelGame
