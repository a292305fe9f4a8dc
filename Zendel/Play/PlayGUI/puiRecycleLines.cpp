/*
 * Fills message box lines with recycling yields, the item's name as main text and a number as
 * secondary text. puiAddRecycleChanceLines writes chances into a box the caller owns, while
 * puiShowRecycleResults builds its own box with the counts given and shows it through puiStateTop.
 * Both take names from puiItemPublicName.
 */
#include "Play/PlayGUI/puiRecycleLines.h"

#include "Common/CommonCore/zdStringUtil.h"
#include "Play/PlayGUI/puiComposedText.h"
#include "Play/PlayGUI/puiLocalizeText.h"
#include "Play/PlayGUI/puiMessageBoxDesc.h"
#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayLibrary/Items/pliItemDesc.h"

namespace ZendelGame
{
namespace
{
constexpr int32_t kRecycleLinesOkOnlyLayout = 1;

int32_t lineCount(const CommonCore::zdVector<pgmCraftOutput>& yields)
{
    // Caps the loops at the box's ten lines: of 12 yields the first 10 are shown, and the last
    // index used is 2 * 9 + 1 = 19 of 20.
    return yields.getCount() < puiMessageBoxDesc::kLineCount ? yields.getCount() : puiMessageBoxDesc::kLineCount;
}

void recycleLinesSetNumber(puiMessageBoxText& text, uint32_t value, const char16_t* suffix)
{
    CommonCore::zdUniString number(u"");
    number.appendInt(static_cast<int>(value));
    number.append(suffix);
    // setWide copies the text, which is needed because number ends with this call.
    text.setWide(number.c_str());
}
} // namespace

void puiItemPublicName(const pliItemDesc* item, CommonCore::zdUniString& out)
{
    const char* key = item ? pliItemDesc::getPublicNameKey(item) : nullptr;
    bool found = false;
    // found stays false without a key, so a missing item ends as an empty text and a key the host
    // does not know is shown raw.
    out = key ? puiGetLocalizedText(key, found) : CommonCore::zdUniString(u"");
    if (!found)
        CommonCore::zdStringUtil::toUniString(key ? key : "", out);
}

// Makes the same choice as puiItemPublicName, but reads the host's text in place instead of
// through a string of its own.
void puiComposeItemPublicName(puiComposedText& out, const pliItemDesc* item)
{
    const char* key = item ? pliItemDesc::getPublicNameKey(item) : nullptr;
    bool found = false;
    const char16_t* text = key ? puiHostText(key, found) : nullptr;
    if (found)
        out.add(text);
    else
        out.addNarrow(key);
}

void puiAddRecycleChanceLines(puiMessageBoxDesc& box, const CommonCore::zdVector<pgmCraftOutput>& yields)
{
    for (int32_t i = 0; i < lineCount(yields); ++i)
    {
        CommonCore::zdUniString name;
        puiItemPublicName(yields[i].key.getBaseItem(), name);
        // A count of 1 is left out; a count of 3 with a chance of 25 reads "name (3)" and "25%".
        if (yields[i].count != 1)
        {
            name.append(u" (");
            name.appendInt(static_cast<int>(yields[i].count));
            name.append(u")");
        }
        box.lines[2 * i].setWide(name.c_str());
        recycleLinesSetNumber(box.lines[2 * i + 1], yields[i].chance, u"%");
    }
}

int32_t puiShowRecycleResults(const CommonCore::zdVector<pgmCraftOutput>& given, int32_t replyId)
{
    puiStateTop* top = puiStateTop::getInstance();
    // Without the top state no box is shown and the answer is 0.
    if (!top)
        return 0;
    puiMessageBoxDesc box("ui_outgame_valid", "ui_outgame_back");
    box.title.setKey("#GUI_BOOK_CRAFT_TITLE_RECYCLING");
    box.text.setKey(given.isEmpty() ? "#GUI_BOOK_CRAFT_NO_RECYCLING_RESULT" : "#GUI_BOOK_CRAFT_RECYCLE_DONE");
    for (int32_t i = 0; i < lineCount(given); ++i)
    {
        CommonCore::zdUniString name;
        puiItemPublicName(given[i].key.getBaseItem(), name);
        box.lines[2 * i].setWide(name.c_str());
        recycleLinesSetNumber(box.lines[2 * i + 1], given[i].count, u"");
    }
    // The box is local, but its keys are literals, so the pointers setKey stored stay valid after
    // the return.
    return top->showMessageBox(kRecycleLinesOkOnlyLayout, box, replyId);
}
} // namespace ZendelGame
