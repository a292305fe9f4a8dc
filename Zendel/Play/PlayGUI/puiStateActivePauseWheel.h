#pragma once
// puiStateActivePauseWheel: the radial wheel of the tactical pause, the
// common part of the skill wheel and the orders wheel. Its scene is a
// control of the pause's scene; it holds twelve slots round "scn_wheel"
// (sector 0 up, then clockwise every 30 degrees), an arrow that turns to the
// selected sector, three description labels and the switch to the other
// wheel. The stick (or, with keyboard and mouse, the pointer over the wheel)
// chooses the sector; a selection survives closing and reopening.

#include "Game/GameGUI/guiControlItem.h"
#include "Play/PlayGUI/puiState.h"

namespace ZendelGame
{
class puiStateActivePauseWheel : public puiState
{
    GCO_DECLARE_CLASS()

public:
    static constexpr int32_t kSlotCount = 12;
    static constexpr int32_t kLabelCount = 3;
    // The control id of "but_switch"; the slots are registered as 0 to 11.
    static constexpr int32_t kSwitchControl = 13;
    // What the switch asks of the pause (state 88).
    static constexpr int32_t kPauseId = 88;
    static constexpr int32_t kSwitchWheelMessage = 21;
    // The wheel's drawn size and the stick's dead zone.
    static constexpr float kWheelSize = 309.0f;
    static constexpr float kDeadZone = 0.5f;

    puiStateActivePauseWheel(const char* name, int32_t id);

    void load() override;
    void onControlActivated(int32_t controlId) override;
    void startOpen() override;
    void updateOpening(const gcoFrameData* frame) override;
    void onOpened() override;
    void updateOpen(const gcoFrameData* frame) override;
    void startClose() override;
    void updateClosing(const gcoFrameData* frame) override;
    void onClosed() override;
    void onInput(const gcoFrameData* frame) override;

    // Whether a point (interface coordinates) lies over the wheel's parts.
    virtual bool isPointOverWheel(float x, float y) = 0;
    // Turns a sector into the one the wheel may select (-1: none).
    virtual void filterSector(int32_t& sector);
    // Shows what the selected slot stands for.
    virtual void refreshDescription();

    // The sector of a direction (y up), before filtering; -1 in the dead zone.
    static int32_t sectorOfDirection(float x, float y);
    // The sector's angle in radians, counter-clockwise from the right.
    static float sectorAngle(int32_t sector);

    // Chooses by a direction (y up); in the dead zone the selection stays.
    void selectByDirection(float x, float y, bool silent);
    // Selects the sector (-1: none). Unless silent, nothing happens for the
    // sector already selected, and the focus sound plays.
    void setSelection(int32_t sector, bool silent);
    int32_t getSelection() const { return m_selection; }
    const float* getCentre() const { return m_centre; }
    float getWheelScale() const { return m_wheelScale; }
    const guiControlItem& getSlot(int32_t slot) const { return m_controls[slot]; }
    const guiControlItem& getArrow() const { return m_controls[kArrow]; }
    const guiControlItem& getLabel(int32_t label) const { return m_controls[kFirstLabel + label]; }

protected:
    // Sets a description label: shown or hidden (label 0 also the separator),
    // its visual and its text (a "#" key or a wide text).
    void setLabel(int32_t label, bool shown, const char* visual, const char* key);
    void setLabelWide(int32_t label, bool shown, const char* visual, const char16_t* text);
    // True when the point lies strictly inside the named control of the scene.
    bool isPointInControl(float x, float y, const char* name) const;
    // The pointer's position in interface coordinates; false without a pointer.
    static bool getPointerPosition(float& x, float& y);

    static constexpr int32_t kFirstLabel = 12;
    static constexpr int32_t kArrow = 15;

    int32_t m_selection = -1;
    guiControlItem m_separator;
    // The twelve slots, the three labels, the arrow.
    guiControlItem m_controls[16];
    float m_arrowRest[3] = {0.0f, 0.0f, 0.0f};
    bool m_keepSelection = true;
    bool m_snapArrow = true;
    float m_pivot[3] = {38.0f, 128.0f, 0.0f};
    float m_wheelScale = 1.0f;
    float m_centre[3] = {0.0f, 0.0f, 0.0f};
    float m_wheelPosition[3] = {0.0f, 0.0f, 0.0f};
    int32_t m_pointer[2] = {0, 0};

private:
    void computeCentre();
    // Each a frame's selection; true when the pointer chose.
    bool selectByPointer();
    void selectByStick();
};
} // namespace ZendelGame
