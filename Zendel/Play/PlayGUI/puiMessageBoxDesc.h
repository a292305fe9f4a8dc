#pragma once
// puiMessageBoxDesc: what a message box shows, built on the caller's stack
// and copied into the box: a title, a text, ten lines of a main and a
// secondary text, the validate and back sounds and a width added to the box.
// A text is either a narrow key (normally "#..." that the host resolves) or a
// wide text already composed. A key is kept by pointer, not copied: keys are
// literals and library names, and the box reads them while it is filled, so
// that showing a box asks no block for its keys.

#include "Common/CommonCore/zdString.h"
#include "Common/CommonCore/zdUniString.h"
#include "Game/GameGUI/guiSoundCue.h"

namespace ZendelGame
{
class puiMessageBoxText
{
public:
    void setKey(const char* text)
    {
        isWide = 0;
        key = text ? text : "";
    }
    void setWide(const char16_t* text)
    {
        isWide = 1;
        m_wideView = nullptr;
        wideText.set(text);
    }
    // A wide text the caller keeps until the box has been filled (a text
    // composed on its stack, a string it owns): pointed at, not copied.
    void pointWide(const char16_t* text)
    {
        isWide = 1;
        m_wideView = text;
        wideText.clear();
    }
    // The wide text shown: the one pointed at, else the copy.
    const char16_t* wide() const { return m_wideView ? m_wideView : wideText.c_str(); }
    // Empty when the text selected holds nothing.
    bool isEmpty() const
    {
        if (!isWide)
            return key[0] == '\0';
        const char16_t* shown = wide();
        return !shown || !shown[0];
    }

    int32_t isWide = 0;
    const char* key = "";
    CommonCore::zdUniString wideText;

private:
    const char16_t* m_wideView = nullptr;
};

class puiMessageBoxDesc
{
public:
    static constexpr int32_t kLineCount = 10;

    puiMessageBoxDesc(const char* validateCue, const char* backCue)
        : validateSound(validateCue ? validateCue : ""), backSound(backCue ? backCue : "")
    {
    }

    puiMessageBoxText title;
    puiMessageBoxText text;
    // Line i: lines[2i] its main text, lines[2i + 1] its secondary text.
    puiMessageBoxText lines[2 * kLineCount];
    guiSoundCue validateSound;
    guiSoundCue backSound;
    float extraWidth = 0.0f;
};
} // namespace ZendelGame
