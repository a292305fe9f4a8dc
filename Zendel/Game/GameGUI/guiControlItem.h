#pragma once
// guiControlItem: one control of a host scene, by its handle. The item turns
// the interface's notions (enabled, focused, pressed, selected, highlighted,
// activated) into the control's visual state, read from the host, mapped and
// written back (nothing is cached: two items on one control, and the host's
// own changes, are always seen). States: 0 normal, 1 highlighted, 2 focused,
// 3 activated from focused, 4 pressed, 5 enabled, 6 disabled, 7 disabled and
// highlighted, 8 disabled and focused, 9 activated; 0-5 count as enabled.

#include "Interfaces/zdiGuiService.h"

namespace ZendelGame
{
class guiControlItem
{
public:
    guiControlItem() = default;
    explicit guiControlItem(Zendel::zdiGuiHandle handle) : m_handle(handle) {}
    guiControlItem(const guiControlItem&) = default;
    guiControlItem& operator=(const guiControlItem&) = default;
    virtual ~guiControlItem() = default;

    virtual void onUpdate() {}
    virtual bool isEnabled() const;
    virtual void setEnabled(bool on);
    virtual bool isValid() const { return m_handle != 0; }
    virtual void setFocused(bool on);
    virtual void setPressed(bool on);
    virtual void setSelected(bool on);
    virtual bool isFocused() const;
    virtual void setHighlighted(bool on);
    virtual void setValue(int32_t value);
    virtual void activate();
    virtual void setHandle(Zendel::zdiGuiHandle handle) { m_handle = handle; }
    virtual void getValue(float position[3]) const;
    virtual void playAnimation(const char* name);
    virtual bool isAnimationPlaying() const;

    Zendel::zdiGuiHandle getHandle() const { return m_handle; }
    int32_t getState() const;

    // One GUI service call each.
    void setVisible(bool visible);
    void setPosition(const float position[3]);
    float getWidth() const;
    float getHeight() const;
    void setSize(float width, float height);
    void setText(const char* textOrKey, int32_t flags = 0);
    void setTextWide(const char16_t* text);
    Zendel::zdiGuiHandle getContentControl() const;
    void setProgressPercent(float percent);
    void setProgressPercentSecondary(float percent);
    void setProgressMode(int32_t mode);

    // Both factors at least 0: the size times them.
    void scaleSize(float sx, float sy);
    // The size grown by the offsets, applied only when both stay at least 0.
    void growSize(float dx, float dy);
    void moveBy(float dx, float dy, float dz);
    // The pointer enters (0) or leaves (2) the control.
    void onPointerEvent(int32_t eventKind);

private:
    void writeState(int32_t state);

    Zendel::zdiGuiHandle m_handle = 0;
};
} // namespace ZendelGame
