/*
 * Operates one GUI control through its handle, asking for the GUI service anew on each call, so
 * the state lives in the service and not here. The state methods read a number with getState, map
 * it to another and send it back with writeState. States 0 to 5 count as enabled, and 0, 1 and 2
 * have the disabled counterparts 6, 7 and 8. Without a service, writes do nothing and getters fall
 * back to zero values. The remaining methods forward to the service, some after adjusting the size
 * or position they read first.
 */
#include "Game/GameGUI/guiControlItem.h"

#include "Game/GameGUI/guiGuiService.h"
#include "Interfaces/zdiZendelInterface.h"

namespace ZendelGame
{
namespace
{
// Anything outside 0 to 5 is treated as disabled, including 9, which activate can write.
bool enabledState(int32_t state) { return state >= 0 && state <= 5; }

// The focus mapping that setFocused and setSelected share; -1 leaves the
// state alone.
int32_t focusMapped(int32_t state, bool on)
{
    // State 4 is what setPressed(true) writes; focus changes leave a pressed control as it is
    // until the press ends.
    if (state == 4)
        return -1;
    // Keeps the control on its side of the enabled split: focusing takes 1 to 2 but 7 to 8, and
    // unfocusing gives 0 or 6.
    if (enabledState(state))
        return on ? 2 : 0;
    return on ? 8 : 6;
}
} // namespace

int32_t guiControlItem::getState() const
{
    // Without a service the answer is 0, which the other methods read as enabled and unfocused.
    Zendel::zdiGuiService* service = guiGuiService();
    return service ? service->getControlState(m_handle) : 0;
}

void guiControlItem::writeState(int32_t state)
{
    if (Zendel::zdiGuiService* service = guiGuiService())
        service->setControlState(m_handle, state);
}

bool guiControlItem::isEnabled() const { return enabledState(getState()); }

void guiControlItem::setEnabled(bool on)
{
    // Moves between the counterparts 6 apart, so highlight and focus survive: a focused control
    // goes from 2 to 8 and back to 2. States 3, 4, 5 and 9 have no counterpart here and stay
    // unchanged, as does a control already on the requested side.
    const int32_t state = getState();
    if (state == 0 || state == 6)
        writeState(on ? 0 : 6);
    else if (state == 1 || state == 7)
        writeState(on ? 1 : 7);
    else if (state == 2 || state == 8)
        writeState(on ? 2 : 8);
}

void guiControlItem::setFocused(bool on)
{
    const int32_t mapped = focusMapped(getState(), on);
    if (mapped >= 0)
        writeState(mapped);
}

void guiControlItem::setPressed(bool on)
{
    // Disabled controls ignore presses. Release ends in 0 whatever came before, so a control that
    // was focused at 2 when pressed does not get its focus back.
    if (enabledState(getState()))
        writeState(on ? 4 : 0);
}

void guiControlItem::setSelected(bool on)
{
    // The mapping starts from the control state, but the result goes to the separate select state,
    // so the value getState reads is not written here.
    const int32_t mapped = focusMapped(getState(), on);
    Zendel::zdiGuiService* service = guiGuiService();
    if (mapped >= 0 && service)
        service->setControlSelectState(m_handle, mapped);
}

bool guiControlItem::isFocused() const
{
    const int32_t state = getState();
    return state == 2 || state == 8;
}

void guiControlItem::setHighlighted(bool on)
{
    // Only the pairs 0/1 and 6/7 take part. A focused control at 2 or 8 keeps its state when the
    // highlight goes on or off.
    const int32_t state = getState();
    int32_t next = state;
    if (state == 0 || state == 1)
        next = on ? 1 : 0;
    else if (state == 6 || state == 7)
        next = on ? 7 : 6;
    // Skips the service call when nothing changes, as with repeated calls using the same argument.
    if (next != state)
        writeState(next);
}

void guiControlItem::setValue(int32_t value)
{
    if (Zendel::zdiGuiService* service = guiGuiService())
        service->setControlValue(m_handle, value);
}

void guiControlItem::activate()
{
    const int32_t state = getState();
    if (state == 3)
        return;
    // Only a focused, enabled control reaches 3; every other state, disabled ones included, goes
    // to 9. A control already at 3 returned above, so a second call does not push it on to 9.
    writeState(state == 2 ? 3 : 9);
}

void guiControlItem::getValue(float position[3]) const
{
    // Zeroed first so the caller gets defined numbers when there is no service. What is read is
    // the control's position, not the number that setValue sends.
    position[0] = position[1] = position[2] = 0.0f;
    if (Zendel::zdiGuiService* service = guiGuiService())
        service->getPosition(m_handle, position);
}

void guiControlItem::playAnimation(const char* name)
{
    if (Zendel::zdiGuiService* service = guiGuiService())
        service->playAnimation(m_handle, name, 1.0f);
}

bool guiControlItem::isAnimationPlaying() const
{
    Zendel::zdiGuiService* service = guiGuiService();
    return service && service->isAnimationPlaying(m_handle);
}

void guiControlItem::setVisible(bool visible)
{
    if (Zendel::zdiGuiService* service = guiGuiService())
        service->setVisible(m_handle, visible);
}

void guiControlItem::setPosition(const float position[3])
{
    if (Zendel::zdiGuiService* service = guiGuiService())
        service->setPosition3(m_handle, position);
}

float guiControlItem::getWidth() const
{
    Zendel::zdiGuiService* service = guiGuiService();
    return service ? service->getWidth(m_handle) : 0.0f;
}

float guiControlItem::getHeight() const
{
    Zendel::zdiGuiService* service = guiGuiService();
    return service ? service->getHeight(m_handle) : 0.0f;
}

void guiControlItem::setSize(float width, float height)
{
    if (Zendel::zdiGuiService* service = guiGuiService())
        service->setSize(m_handle, width, height);
}

void guiControlItem::setText(const char* textOrKey, int32_t flags)
{
    if (Zendel::zdiGuiService* service = guiGuiService())
        service->setText(m_handle, textOrKey, flags);
}

void guiControlItem::setTextWide(const char16_t* text)
{
    if (Zendel::zdiGuiService* service = guiGuiService())
        service->setTextWide(m_handle, text);
}

Zendel::zdiGuiHandle guiControlItem::getContentControl() const
{
    Zendel::zdiGuiService* service = guiGuiService();
    return service ? service->getContentControl(m_handle) : 0;
}

void guiControlItem::setProgressPercent(float percent)
{
    if (Zendel::zdiGuiService* service = guiGuiService())
        service->setProgressPercent(m_handle, percent);
}

void guiControlItem::setProgressPercentSecondary(float percent)
{
    if (Zendel::zdiGuiService* service = guiGuiService())
        service->setProgressPercentSecondary(m_handle, percent);
}

void guiControlItem::setProgressMode(int32_t mode)
{
    if (Zendel::zdiGuiService* service = guiGuiService())
        service->setProgressMode(m_handle, mode);
}

void guiControlItem::scaleSize(float sx, float sy)
{
    Zendel::zdiGuiService* service = guiGuiService();
    // Negative factors are refused, while 0 is accepted and collapses that side to 0.
    if (!service || sx < 0.0f || sy < 0.0f)
        return;
    float size[2];
    service->getSize(m_handle, size);
    service->setSize(m_handle, size[0] * sx, size[1] * sy);
}

void guiControlItem::growSize(float dx, float dy)
{
    Zendel::zdiGuiService* service = guiGuiService();
    if (!service)
        return;
    float size[2];
    service->getSize(m_handle, size);
    const float width = size[0] + dx;
    const float height = size[1] + dy;
    // Both sides must stay at 0 or more, or neither changes: growing 100 by 20 with dx 10 and dy
    // -30 gives a height of -10, so the width stays 100 too.
    if (width >= 0.0f && height >= 0.0f)
        service->setSize(m_handle, width, height);
}

void guiControlItem::moveBy(float dx, float dy, float dz)
{
    Zendel::zdiGuiService* service = guiGuiService();
    if (!service)
        return;
    float position[3];
    service->getPosition(m_handle, position);
    // The offsets add to the position just read, so repeated calls accumulate, unlike setPosition,
    // which replaces it.
    position[0] += dx;
    position[1] += dy;
    position[2] += dz;
    service->setPosition3(m_handle, position);
}

void guiControlItem::onPointerEvent(int32_t eventKind)
{
    // Kinds other than 0 and 2 are ignored. As setHighlighted leaves focused and pressed states
    // alone, a pointer event does not disturb them.
    if (eventKind == 0)
        setHighlighted(true);
    else if (eventKind == 2)
        setHighlighted(false);
}
} // namespace ZendelGame
