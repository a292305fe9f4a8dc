/*
 * Plays the credits roll from a prepared list of lines. On opening, buildLines turns the library's
 * pages into m_lines, whose texts share the buffer m_lineUnits; updateOpen then counts m_delay
 * down, and showNextLine hands the next line to the next label slot and sets the new delay. The up
 * and down commands change that same m_delay, so they move the moment the next line starts. The
 * slots found in load are kept between openings, while the lines are dropped on closing.
 */
#include "Play/PlayGUI/puiStateOutgameMenuCredits.h"

#include "Common/CommonCore/zdStringUtil.h"
#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameCore/gcoWorldHelpers.h"
#include "Game/GameGUI/guiGuiService.h"
#include "Game/GameGUI/guiMessagesPool.h"
#include "Game/GameGUI/guiSoundCue.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGUI/puiCommandInput.h"
#include "Play/PlayGUI/puiComposedText.h"
#include "Play/PlayGUI/puiLocalizeText.h"
#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayLibrary/General/pliLibraryCredits.h"
#include "Play/PlayMain/pmaMixerSnapshotManager.h"

#include <cstdio>
#include <cstring>

namespace ZendelGame
{
gcoGameObjectDefinition puiStateOutgameMenuCredits::s_classDefinition;
const char* puiStateOutgameMenuCredits::getRegisteredName() { return "puiStateOutgameMenuCredits"; }
[[maybe_unused]] static const bool s_registeredPuiStateOutgameMenuCredits =
    puiStateOutgameMenuCredits::s_classDefinition.initAbstract(&puiState::s_classDefinition,
                                                               sizeof(puiStateOutgameMenuCredits),
                                                               &puiStateOutgameMenuCredits::getRegisteredName);

namespace
{
constexpr int32_t kStateOutgameMenuCreditsSwitchScreen = 9;
constexpr int32_t kStateOutgameMenuCreditsOptionsMenu = 15;
constexpr int32_t kStateOutgameMenuCreditsMenuMixerState = 11;
constexpr int32_t kStateOutgameMenuCreditsMenuCancel = 53;
constexpr int32_t kStateOutgameMenuCreditsMenuFocusUp = 54;
constexpr int32_t kStateOutgameMenuCreditsMenuFocusDown = 55;
constexpr int32_t kStateOutgameMenuCreditsMenuBack = 111;
constexpr uint32_t kLabelFlag = 0x400;

constexpr const char* kHeaderVisual = "XuiLabel_themed";
constexpr const char* kTextVisual = "XuiLabel_big_left_center_enable_focus";
constexpr const char* kListVisual = "XuiLabel_normal_left_center_enable";
// Waits before the next line, in the unit of the frame's durations. A list line of normal height
// waits 0.3 * 1 + 0.15 = 0.45, a little less than a text line.
constexpr float kHeaderDelay = 1.5f;
constexpr float kTextDelay = 0.5f;
constexpr float kListDelayPerHeight = 0.3f;
constexpr float kListDelayBase = 0.15f;
constexpr float kBeforeHeaderDelay = 1.0f;
// The longest key of a page's text that is looked up.
constexpr uint32_t kStateOutgameMenuCreditsMaxKeyLength = 255;

bool isBreak(char16_t c) { return c == u'\r' || c == u'\n'; }

float stateOutgameMenuCreditsGameStep(const gcoFrameData* frame) { return frame ? frame->durations[0] : 0.0f; }
} // namespace

puiStateOutgameMenuCredits::puiStateOutgameMenuCredits() : puiState("puiStateOutgameMenuCredits", kId) {}

// Looks the controls up once and keeps their handles. A slot that is not found keeps a 0 handle,
// which later steps test before use, so a scene with fewer labels still runs.
void puiStateOutgameMenuCredits::load()
{
    // The roll is built when the screen opens, in play: in this room.
    m_lines.reserve(kLineRoom);
    m_lineUnits.reserve(kUnitRoom);
    Zendel::zdiGuiService* service = loadOwnScene(kSceneFile);
    if (!service)
        return;
    m_frame.setHandle(service->findControlDeep("scn_outgame_menu_credits", m_scene));
    m_shadeUp.setHandle(service->findControlDeep("img_outgame_menu_credits_shade_up", m_scene));
    m_shadeDown.setHandle(service->findControlDeep("img_outgame_menu_credits_shade_down", m_scene));
    // The shades get order 3, the platform group and background 1 and the labels 2, which puts the
    // rolling text between them.
    for (const guiControlItem* shade : {&m_shadeUp, &m_shadeDown})
        if (shade->isValid())
            service->setDisplayOrder(shade->getHandle(), 3);
    for (const char* name : {"grp_outgame_menu_credits_controls_plat", "grp_background"})
        if (const Zendel::zdiGuiHandle control = service->findControlDeep(name, m_scene))
            service->setDisplayOrder(control, 1);
    if (const Zendel::zdiGuiHandle back = service->findControlDeep("but_outgame_menu_button_back", m_scene))
        registerControl(back, kBack);
    m_textGroup = service->findControlDeep("grp_credits_text", m_scene);
    for (int32_t i = 0; i < kSlotCount; ++i)
    {
        char name[24];
        std::snprintf(name, sizeof(name), "ctrl_credit%d", i);
        puiCreditLabel& slot = m_slots[i];
        // The control is shown and hidden, its content control carries the scroll animations, and
        // the label inside takes text and look. Each lookup is skipped when the one before gave 0.
        slot.control = m_textGroup ? service->findControl(name, m_textGroup) : 0;
        slot.visual = slot.control ? service->getContentControl(slot.control) : 0;
        slot.label = slot.visual ? service->findControl("lab_credit", slot.visual) : 0;
        if (slot.control)
            service->setDisplayOrder(slot.control, 2);
    }
    resetScreen();
    guiState::load();
}

// Appends one line and a terminated copy of its text. It stores an offset, not a pointer, because
// the buffer may move when it grows; buildLines sets the pointers once all lines are in. If room
// cannot be had, the line is left out and the earlier ones stay.
void puiStateOutgameMenuCredits::addLine(const char16_t* text, uint32_t length, int32_t kind)
{
    // Twice the room when it runs out, so that a long roll grows a few times.
    const int64_t needed = int64_t(m_lineUnits.getCount()) + length + 1;
    if (needed > m_lineUnits.getCapacity())
    {
        // With 8000 units stored, a line of 300 needs 8301, more than the first 8192, so 16602 are
        // reserved. Above 0x3FFFFFFF doubling would leave the int32_t range, so just the needed
        // amount is asked for.
        const int64_t room = needed > 0x3FFFFFFF ? needed : 2 * needed;
        if (needed > 0x7FFFFFFF || !m_lineUnits.reserve(static_cast<int32_t>(room)))
            return;
    }
    // Checked before any unit is copied, so a failure leaves no text without a line.
    if (!m_lines.reserveForPush())
        return;
    Line line;
    line.kind = kind;
    line.text.start = static_cast<uint32_t>(m_lineUnits.getCount());
    line.text.length = length;
    for (uint32_t i = 0; i < length; ++i)
        m_lineUnits.pushBack(text[i]);
    m_lineUnits.pushBack(u'\0');
    m_lines.pushBack(line);
}

void puiStateOutgameMenuCredits::buildLines()
{
    m_lines.clear();
    m_lineUnits.clear();
    const pliLibraryCredits* credits = pliLibraryCredits::getCurrent();
    if (!credits)
        return;
    for (const pliLibraryCreditsPageItem& page : credits->pages)
    {
        // The header as it stands, widened unit by unit on the stack.
        puiComposedText header;
        header.addNarrow(page.creditsHeader.get());
        // An empty header still makes a line: showNextLine gives it the look of a text line but
        // the delay of a header.
        addLine(header.shown(), header.len(), Header);

        // The page's text: one key a line.
        const char* text = page.creditsText.get();
        while (text && *text)
        {
            const char* end = std::strchr(text, '\n');
            const uint32_t keyLength =
                end ? static_cast<uint32_t>(end - text) : static_cast<uint32_t>(std::strlen(text));
            // Blank rows and overlong keys are skipped whole, which also keeps the copies below
            // inside their arrays.
            if (keyLength > 0 && keyLength <= kStateOutgameMenuCreditsMaxKeyLength)
            {
                char key[kStateOutgameMenuCreditsMaxKeyLength + 1];
                std::memcpy(key, text, keyLength);
                key[keyLength] = 0;
                // The length test comes first so that the comparison cannot start before the
                // array. "TEAM_LIST" has 9 characters: the comparison starts at index 4 and finds
                // the ending.
                const int32_t kind = keyLength >= 5 && std::strcmp(key + keyLength - 5, "_LIST") == 0 ? List : Text;
                // The key localised on the stack (puiLocalizeText: "@NULL" stays).
                char16_t wideKey[kStateOutgameMenuCreditsMaxKeyLength + 1];
                // The cast to unsigned char stops bytes from 0x80 up being sign-extended where
                // char is signed. The loop takes the terminator along.
                for (uint32_t i = 0; i <= keyLength; ++i)
                    wideKey[i] = static_cast<char16_t>(static_cast<unsigned char>(key[i]));
                puiComposedText localised;
                if (std::strcmp(key, "@NULL") == 0)
                    localised.add(wideKey, keyLength);
                else
                    puiComposeLocalized(localised, wideKey, keyLength);
                // Split at line breaks; a pair of break characters is one break.
                const char16_t* at = localised.shown();
                while (true)
                {
                    uint32_t n = 0;
                    while (at[n] && !isBreak(at[n]))
                        ++n;
                    addLine(at, n, kind);
                    if (!at[n])
                        break;
                    at += n + 1;
                    // Only two different break characters count as a pair: "a\r\nb" gives "a" and
                    // "b", while "a\n\nb" gives "a", an empty line and "b".
                    if (isBreak(*at) && *at != at[-1])
                        ++at;
                    if (!*at)
                        break;
                }
            }
            text = end ? end + 1 : nullptr;
        }
    }
    // The texts stay where they are until the lines are built again.
    for (Line& line : m_lines)
        line.text.units = m_lineUnits.getItems() + line.text.start;
}

// A delay of 0 lets the first line start on the first updateOpen. The lines have to be built again
// here because resetScreen empties them.
void puiStateOutgameMenuCredits::startOpen()
{
    puiState::startOpen();
    setVisible(true);
    m_delay = 0.0f;
    m_nextLine = 0;
    m_nextSlot = 0;
    if (Zendel::zdiGuiService* service = guiGuiService(); service && m_scene)
        service->playAnimation(m_scene, "Open", 1.0f);
    if (pmaMixerSnapshotManager* mixer = pmaMixerSnapshotManager::getInstance())
        mixer->activateState(kStateOutgameMenuCreditsMenuMixerState, "menu");
    buildLines();
}

void puiStateOutgameMenuCredits::updateOpening(const gcoFrameData*) { nextTransitionPhase(); }

void puiStateOutgameMenuCredits::onOpened()
{
    if (Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface(); host && host->isFadeActive())
    {
        uint32_t black[3] = {0, 0, 0};
        host->fadeScreen(0.0f, 0.5f, 0.5f, true, false, black);
    }
    puiStateTop* top = puiStateTop::getInstance();
    // Requested only while no menu pause is counted, so this screen does not add a second one.
    if (top && top->getMenuPauseCount() < 1)
        top->requestMenuPause(true, true, 0);
    puiState::onOpened();
}

bool puiStateOutgameMenuCredits::anyLabelAnimating() const
{
    Zendel::zdiGuiService* service = guiGuiService();
    if (!service)
        return false;
    for (const puiCreditLabel& slot : m_slots)
        if (slot.visual && service->isAnimationPlaying(slot.visual))
            return true;
    return false;
}

void puiStateOutgameMenuCredits::updateOpen(const gcoFrameData* frame)
{
    m_delay -= stateOutgameMenuCreditsGameStep(frame);
    // The due line must start before the check below, or the first frame would find no label
    // moving and leave. Running out of lines does not end the roll: labels already started finish
    // first. Delays must stay shorter than a label's animation, since a moment without a moving
    // label ends the screen.
    if (m_delay <= 0.0f)
        showNextLine();
    if (!anyLabelAnimating())
        leave();
    puiState::updateOpen(frame);
}

// Starts one line and sets the wait for the one after it. Line and slot advance even when the slot
// has no control, so a missing label loses its line but does not stop the roll.
void puiStateOutgameMenuCredits::showNextLine()
{
    if (m_nextLine >= m_lines.getCount())
        return;
    Zendel::zdiGuiService* service = guiGuiService();
    m_delay = 0.0f;
    const Line& line = m_lines[m_nextLine];
    puiCreditLabel& slot = m_slots[m_nextSlot];
    ++m_nextLine;
    // Slot 33 is followed by slot 0, so the 35th line takes over the label of the first.
    m_nextSlot = (m_nextSlot + 1) % kSlotCount;

    const char16_t* text = line.text.c_str() ? line.text.c_str() : u"";
    // One leading space is dropped before the look is chosen, so a header of a single space counts
    // as empty.
    if (text[0] == u' ')
        ++text;
    const char* visual = line.kind == Header ? (text[0] ? kHeaderVisual : kTextVisual)
                         : line.kind == List ? kListVisual
                                             : kTextVisual;
    if (service && slot.control)
    {
        service->setVisible(slot.control, true);
        if (slot.label)
        {
            service->setVisual(slot.label, visual);
            service->setTextWide(slot.label, text);
            service->setFlags(slot.label, kLabelFlag, 0, 0);
            if (const Zendel::zdiGuiHandle above = service->getParentControl(slot.label))
                service->setFlags(above, kLabelFlag, 0, 0);
        }
        slot.ending = false;
        if (slot.visual)
            service->playAnimation(slot.visual, "Start_Credits", 1.0f);
    }

    // The pause ahead of a header belongs to the wait of the line before it: a text line followed
    // by a header waits 1.0 + 0.5 = 1.5.
    if (m_nextLine < m_lines.getCount() && m_lines[m_nextLine].kind == Header)
        m_delay += kBeforeHeaderDelay;
    if (line.kind == Header)
        m_delay += kHeaderDelay;
    else if (line.kind == Text)
        m_delay += kTextDelay;
    else
    {
        // A list line's delay follows its height: wrapped lines take longer.
        float ratio = 1.0f;
        if (service && slot.label)
        {
            // Measured after text and look are set, so the height is that of this line. At twice
            // the base height the wait is 0.3 * 2 + 0.15 = 0.75; a base of 0 keeps the ratio at 1
            // and avoids the division.
            const float base = service->getBaseHeight(slot.label);
            if (base > 0.0f)
                ratio = service->getHeight(slot.label) / base;
        }
        m_delay += kListDelayPerHeight * ratio + kListDelayBase;
    }
}

// Works against the countdown in updateOpen, which takes off one step a frame. With a step of
// 0.02, up adds 0.04 and the delay grows by 0.02; down takes another 0.02 and it shrinks by 0.04.
// Labels already moving keep their speed.
void puiStateOutgameMenuCredits::onInput(const gcoFrameData* frame)
{
    if (puiIsCommandPressed(kStateOutgameMenuCreditsMenuCancel) ||
        puiIsCommandPressed(kStateOutgameMenuCreditsMenuBack))
    {
        onControlActivated(kBack);
        return;
    }
    // Up holds the roll back, down runs it at twice the speed.
    if (puiIsCommandPressed(kStateOutgameMenuCreditsMenuFocusUp))
        m_delay += 2.0f * stateOutgameMenuCreditsGameStep(frame);
    else if (puiIsCommandPressed(kStateOutgameMenuCreditsMenuFocusDown))
        m_delay -= stateOutgameMenuCreditsGameStep(frame);
}

void puiStateOutgameMenuCredits::onControlActivated(int32_t controlId)
{
    if (controlId != kBack)
        return;
    guiSoundCue("ui_outgame_back", "bk_ui.pgz").play(0);
    leave();
}

// Reached by the back command and by the end of the roll. Only the branch with a world requests
// the close here; otherwise the change of screen is left to the receiver of the message.
void puiStateOutgameMenuCredits::leave()
{
    if (gcoWorldHelpers::hasCurrentWorld())
    {
        requestClose();
        if (puiStateTop* top = puiStateTop::getInstance())
            top->endGame();
    }
    else if (guiMessagesPool* pool = guiMessagesPool::getInstance())
        pool->postMessage(puiStateTop::kId, kStateOutgameMenuCreditsSwitchScreen, kStateOutgameMenuCreditsOptionsMenu,
                          0, 0);
}

void puiStateOutgameMenuCredits::startClose()
{
    puiState::startClose();
    if (Zendel::zdiGuiService* service = guiGuiService(); service && m_scene)
        service->playAnimation(m_scene, "Close", 1.0f);
}

// Waits for the scene's "Close" first, then for the labels. Without the service there is nothing
// to wait for, and closing moves on at once.
void puiStateOutgameMenuCredits::updateClosing(const gcoFrameData*)
{
    Zendel::zdiGuiService* service = guiGuiService();
    if (!service)
    {
        nextTransitionPhase();
        return;
    }
    if (m_scene && service->isAnimationPlaying(m_scene))
        return;
    bool animating = false;
    for (puiCreditLabel& slot : m_slots)
    {
        if (!slot.visual || !service->isAnimationPlaying(slot.visual))
            continue;
        animating = true;
        // The flag starts "End_Credits" once per label; without it the animation would be started
        // again on each frame that finds it playing.
        if (!slot.ending && service->isVisible(slot.visual))
        {
            service->playAnimation(slot.visual, "End_Credits", 1.0f);
            slot.ending = true;
        }
    }
    if (!animating)
        nextTransitionPhase();
}

void puiStateOutgameMenuCredits::onClosed()
{
    puiState::onClosed();
    resetScreen();
}

// Also run by load, after the slots are found, so that the labels start hidden. The old units stay
// in m_lineUnits until buildLines clears them, but no line refers to them any more.
void puiStateOutgameMenuCredits::resetScreen()
{
    Zendel::zdiGuiService* service = guiGuiService();
    for (puiCreditLabel& slot : m_slots)
    {
        if (!service || !slot.control)
            continue;
        service->setVisible(slot.control, false);
        if (slot.label)
            service->setTextWide(slot.label, u" ");
        slot.ending = false;
    }
    guiState::resetScreen();
    setVisible(false);
    m_lines.clear();
}
} // namespace ZendelGame
