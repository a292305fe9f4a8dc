#pragma once
// guiListFocusController: the selectable controls of a screen (menu buttons,
// list rows, grid cells) as a list with one focused item. The focus moves up,
// down, left and right through a grid of `columns` items per row (row-major),
// skipping items that cannot take it, optionally wrapping at the edges; the
// pointer's hover and clicks become highlights, focus and activations, and
// the owner state hears of each activated item (onControlActivated).

#include "Common/CommonCore/zdVector.h"
#include "Game/GameGUI/guiControlItem.h"
#include "Game/GameGUI/guiSoundCue.h"

namespace ZendelGame
{
struct gcoFrameData;
class guiState;

class guiListFocusController
{
public:
    struct Entry
    {
        guiControlItem item;
        int32_t id = 0;
    };

    explicit guiListFocusController(guiState* owner = nullptr);
    // A controller that is a member of its screen goes before the screen's
    // own teardown: the screen holding it forgets it, so it never reaches
    // a controller that is gone.
    virtual ~guiListFocusController();
    guiListFocusController(const guiListFocusController&) = delete;
    guiListFocusController& operator=(const guiListFocusController&) = delete;

    virtual void update(const gcoFrameData* frame);
    virtual bool onControlEvent(Zendel::zdiGuiHandle handle, const Zendel::zdiGuiControlEvent* event, int32_t extra);
    virtual bool containsControl(Zendel::zdiGuiHandle handle) const;
    virtual bool moveUp();
    virtual bool moveDown();
    virtual void setWrap(bool wrap) { m_wrap = wrap; }
    virtual void setEnabledOnly(bool enabledOnly) { m_enabledOnly = enabledOnly; }

    // --- items and focus
    bool addItem(const guiControlItem& item, int32_t id);
    // Room for n items, kept through clear: an owner that reserves when its
    // screen loads adds its items in play without asking for blocks.
    bool reserve(int32_t n) { return m_items.reserve(n); }
    void clear();
    int32_t getItemCount() const { return m_items.getCount(); }
    guiControlItem& getItem(int32_t index) { return m_items[index].item; }
    int32_t indexOfHandle(Zendel::zdiGuiHandle handle) const;
    const Entry* focusedItem() const { return m_items.at(m_focusIndex); }
    int32_t focusedId() const;
    int32_t getFocusIndex() const { return m_focusIndex; }
    void setActive(bool active, bool refresh);
    bool isActive() const { return m_active; }
    void setFocus(int32_t index);
    void moveFocusTo(int32_t index, bool silent);
    bool isFocusable(int32_t index) const;
    bool focusIfFocusable(int32_t index);
    bool focusByHandle(Zendel::zdiGuiHandle handle);
    bool focusFirstVisibleEnabled();
    bool focusFirstEnabled();
    void selectByHandle(Zendel::zdiGuiHandle handle);
    void resetFocus(bool fromEnd);
    void ensureFocus(bool fromEnd);
    void setAllFocused(bool flag);
    void clearFocusMarks();
    void clearHighlights();
    bool activateByHandle(Zendel::zdiGuiHandle handle);
    bool moveFocusLeft();
    bool moveFocusRight();

    // --- settings
    void setOwner(guiState* owner) { m_owner = owner; }
    guiState* getOwner() const { return m_owner; }
    void setColumns(int32_t columns) { m_columns = columns > 0 ? columns : 1; }
    int32_t getColumns() const { return m_columns; }
    bool getWrap() const { return m_wrap; }
    void setFocusOnHover(bool on) { m_focusOnHover = on; }
    void setActivateOnClick(bool on) { m_activateOnClick = on; }
    void setSoundOnClick(bool on) { m_soundOnClick = on; }
    void setUsePressedMark(bool on) { m_usePressedMark = on; }
    void setVerticalMoves(bool on) { m_verticalMoves = on; }
    void setMute(bool on) { m_mute = on; }
    void setFocusSound(const guiSoundCue& cue) { m_focusSound = cue; }

private:
    friend class guiState;
    // The screen whose focus controller this is (set by
    // guiState::setFocusController); the owner that hears activations may
    // differ or be none.
    guiState* m_heldBy = nullptr;

protected:
    void setFocusMark(int32_t index, bool on);
    void playFocusSound() const;
    // The moves' searches; start is the row or column walked first.
    bool searchVertical(bool up);
    bool searchHorizontal(bool right);

    guiState* m_owner = nullptr;
    CommonCore::zdVector<Entry> m_items;
    int32_t m_focusIndex = -1;
    int32_t m_columns = 1;
    bool m_active = false;
    bool m_wrap = false;
    bool m_enabledOnly = false;
    bool m_allFocused = false;
    bool m_focusOnHover = false;
    bool m_activateOnClick = true;
    bool m_soundOnClick = true;
    bool m_usePressedMark = false;
    bool m_verticalMoves = true;
    bool m_mute = false;
    guiSoundCue m_focusSound{"ui_outgame_focus"};
};
} // namespace ZendelGame
