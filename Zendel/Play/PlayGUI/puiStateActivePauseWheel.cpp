/*
 * Turns a stick or pointer direction into one of twelve slots and shows the choice by focus, arrow
 * and sound. Both input paths end in selectByDirection, which picks the sector, lets the derived
 * wheel filter it, places the arrow and leaves the focus to setSelection. All of this works on the
 * controls and the arrow's rest position that load stores. Pointer directions are measured from
 * m_centre, which computeCentre derives from the arrow's parents and the scale set in startOpen,
 * and which updateOpen refreshes when the wheel moves.
 */
#include "Play/PlayGUI/puiStateActivePauseWheel.h"

#include "Common/CommonCore/zdWholeNumber.h"
#include "Game/GameGUI/guiMessagesPool.h"
#include "Interfaces/zdiDeviceService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayCore/pcoInputManager.h"
#include "Play/PlayGUI/puiLocalizeText.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>

namespace ZendelGame
{
gcoGameObjectDefinition puiStateActivePauseWheel::s_classDefinition;
const char* puiStateActivePauseWheel::getRegisteredName() { return "puiStateActivePauseWheel"; }
[[maybe_unused]] static const bool s_registeredPuiStateActivePauseWheel =
    puiStateActivePauseWheel::s_classDefinition.initAbstract(
        &puiState::s_classDefinition, sizeof(puiStateActivePauseWheel), &puiStateActivePauseWheel::getRegisteredName);

namespace
{
// Input commands of the stick's raw axes.
constexpr int32_t kMenuRawY = 85;
constexpr int32_t kMenuRawX = 86;
// The wheel and its parts are drawn above the pause's own scene.
constexpr int32_t kWheelOrder = 3;
constexpr int32_t kArrowOrder = 4;
constexpr float kStateActivePauseWheelPi = std::numbers::pi_v<float>;
} // namespace

puiStateActivePauseWheel::puiStateActivePauseWheel(const char* name, int32_t id) : puiState(name, id) {}

// The cosines of 45 and 75 degrees are borders between sectors, so each sector reaches 15 degrees
// to either side of its own angle. For (0.6, 0.8) the length is 1, ny is outside the side band and
// nx lies between 0.259 and 0.707, which gives sector 1.
int32_t puiStateActivePauseWheel::sectorOfDirection(float x, float y)
{
    // The dead zone is a square, since each axis is tested alone: (0.4, 0.4) is inside, (0.6, 0)
    // is not. Past this test the length is above 0.5, so the divisions below cannot be by zero.
    if (std::fabs(x) <= kDeadZone && std::fabs(y) <= kDeadZone)
        return -1;
    const float length = std::sqrt(x * x + y * y);
    const float nx = x / length, ny = y / length;
    const float c45 = std::cos(kStateActivePauseWheelPi / 4.0f),
                c75 = std::cos(5.0f * kStateActivePauseWheelPi / 12.0f);
    // The side band has to go first: the later tests look at nx alone, and the sign of ny only
    // tells an upper sector from a lower one.
    if (-c75 < ny && ny < c75)
        return nx > 0.0f ? 3 : 9;
    const bool upper = ny > 0.0f;
    if (nx > c45)
        return upper ? 2 : 4;
    if (nx > c75)
        return upper ? 1 : 5;
    if (nx > -c75)
        return upper ? 0 : 6;
    if (nx > -c45)
        return upper ? 11 : 7;
    // Outside the side sectors nx is never below -cos 15 degrees.
    return upper ? 10 : 8;
}

float puiStateActivePauseWheel::sectorAngle(int32_t sector)
{
    // 90 degrees less 30 per sector, kept within one turn.
    const float angle = kStateActivePauseWheelPi / 2.0f - static_cast<float>(sector) * kStateActivePauseWheelPi / 6.0f;
    // Sector 4 gives 90 - 120 = -30 degrees, which becomes 330.
    return angle < 0.0f ? angle + 2.0f * kStateActivePauseWheelPi : angle;
}

void puiStateActivePauseWheel::load()
{
    if (Zendel::zdiGuiService* service = guiGuiService(); service && m_scene)
    {
        service->setDisplayOrder(m_scene, kWheelOrder);
        m_separator.setHandle(service->findControlDeep("img_separator", service->findControlDeep("scn_desc", m_scene)));
        char name[32];
        for (int32_t slot = 0; slot < kSlotCount; ++slot)
        {
            std::snprintf(name, sizeof(name), "but_wheel_slot_%d", slot);
            m_controls[slot].setHandle(service->findControlDeep(name, m_scene));
            // Slot numbers serve both as control ids and as indexes into m_controls. That match
            // ends at 11: id 13 is the switch, while index 13 is a label, and labels are not
            // registered.
            registerControl(m_controls[slot].getHandle(), slot);
        }
        for (int32_t label = 0; label < kLabelCount; ++label)
        {
            std::snprintf(name, sizeof(name), "lab_desc_%d", label);
            m_controls[kFirstLabel + label].setHandle(service->findControlDeep(name, m_scene));
        }
        guiControlItem& arrow = m_controls[kArrow];
        arrow.setHandle(service->findControlDeep("img_arrow", m_scene));
        // Read before the arrow is ever moved: selectByDirection places it from this rest position
        // each time, so its shifts do not add up.
        arrow.getValue(m_arrowRest);
        service->setDisplayOrder(arrow.getHandle(), kArrowOrder);
        service->setDisplayOrder(service->findControlDeep("scn_buttons", m_scene), kArrowOrder);
        registerControlByName("but_switch", service->findControlDeep("scn_footer_pc", m_scene), kSwitchControl);
    }
    guiState::load();
}

void puiStateActivePauseWheel::filterSector(int32_t&) {}

void puiStateActivePauseWheel::refreshDescription() {}

void puiStateActivePauseWheel::startOpen()
{
    guiState::startOpen();
    if (Zendel::zdiGuiService* service = guiGuiService(); service && m_scene)
    {
        service->setVisible(m_scene, true);
        service->playAnimation(m_scene, "Show", 1.0f);
        const Zendel::zdiGuiHandle wheel = service->findControlDeep("scn_wheel", m_scene);
        service->setSize(wheel, kWheelSize, kWheelSize);
        const float base = service->getBaseHeight(wheel);
        // A base height of 618 would give a scale of 0.5. Without a usable base the scale is 1,
        // which avoids a division by zero.
        m_wheelScale = base > 0.0f ? kWheelSize / base : 1.0f;
    }
    if (m_keepSelection && m_selection == -1)
        m_selection = 0;
    // A zero direction lies in the dead zone and so reselects the kept sector, or -1 if none is
    // kept. Being silent, it runs through setSelection even for the same sector, which restores
    // focus and description without a sound.
    selectByDirection(0.0f, 0.0f, true);
}

void puiStateActivePauseWheel::updateOpening(const gcoFrameData*)
{
    Zendel::zdiGuiService* service = guiGuiService();
    if (!service || !service->isAnimationPlaying(m_scene))
        nextTransitionPhase();
}

void puiStateActivePauseWheel::onOpened()
{
    puiState::onOpened();
    computeCentre();
}

void puiStateActivePauseWheel::updateOpen(const gcoFrameData* frame)
{
    if (Zendel::zdiGuiService* service = guiGuiService())
    {
        float rect[3] = {0.0f, 0.0f, 0.0f};
        service->getControlRect(service->findControlDeep("scn_wheel", m_scene), rect);
        // The distance is taken from the last position used, not from the last frame's, so a slow
        // drift still counts once it exceeds one unit in total.
        const float dx = rect[0] - m_wheelPosition[0], dy = rect[1] - m_wheelPosition[1],
                    dz = rect[2] - m_wheelPosition[2];
        // The wheel moved (its opening animation, a new layout): the centre
        // the pointer is measured from moves with it.
        if (dx * dx + dy * dy + dz * dz > 1.0f)
        {
            computeCentre();
            std::memcpy(m_wheelPosition, rect, sizeof(m_wheelPosition));
        }
    }
    puiState::updateOpen(frame);
}

void puiStateActivePauseWheel::startClose()
{
    puiState::startClose();
    if (Zendel::zdiGuiService* service = guiGuiService())
        service->playAnimation(m_scene, "Hide", 1.0f);
}

void puiStateActivePauseWheel::updateClosing(const gcoFrameData*) { nextTransitionPhase(); }

void puiStateActivePauseWheel::onClosed()
{
    puiState::onClosed();
    if (Zendel::zdiGuiService* service = guiGuiService())
        service->setVisible(m_scene, false);
}

// Activated slots are ignored here. A derived wheel that overrides this must pass the switch on,
// or the button stops working.
void puiStateActivePauseWheel::onControlActivated(int32_t controlId)
{
    if (controlId != kSwitchControl)
        return;
    if (guiMessagesPool* pool = guiMessagesPool::getInstance())
        pool->sendMessage(kPauseId, kSwitchWheelMessage, 0, 0, 0);
}

// The centre in interface coordinates: the arrow's pivot, carried up through
// the controls above the arrow to "scn_wheel", which is drawn scaled.
void puiStateActivePauseWheel::computeCentre()
{
    Zendel::zdiGuiService* service = guiGuiService();
    for (int i = 0; i < 3; ++i)
        m_centre[i] = m_arrowRest[i] + m_pivot[i];
    if (!service)
        return;
    for (Zendel::zdiGuiHandle control = service->getParentControl(m_controls[kArrow].getHandle());
         control && control != m_scene; control = service->getParentControl(control))
    {
        float position[3] = {0.0f, 0.0f, 0.0f};
        if (std::strcmp(service->getControlIdentifier(control), "scn_wheel") == 0)
        {
            // The sum so far is in the wheel's unscaled units, so it is scaled before the wheel's
            // position is added: a sum of 200 at scale 0.5 with the wheel at 400 gives 500. The
            // walk ends here because this rectangle is already in interface coordinates, as
            // isPointInControl also assumes.
            service->getControlRect(control, position);
            for (int i = 0; i < 3; ++i)
                m_centre[i] = m_centre[i] * m_wheelScale + position[i];
            return;
        }
        service->getPosition(control, position);
        for (int i = 0; i < 3; ++i)
            m_centre[i] += position[i];
    }
}

void puiStateActivePauseWheel::onInput(const gcoFrameData*)
{
    // The pointer chooses only in a frame in which it has moved over the wheel; otherwise the
    // stick is read, so a resting mouse does not block it.
    if (puiIsPcMouseMode() && selectByPointer())
        return;
    selectByStick();
}

bool puiStateActivePauseWheel::getPointerPosition(float& x, float& y)
{
    Zendel::zdiDeviceService* devices = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getDeviceService);
    Zendel::zdiPointerDevice* device = devices ? devices->getDevice(Zendel::zdiDevicePointer, 0) : nullptr;
    Zendel::zdiPointer* pointer = device ? device->getPointer() : nullptr;
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    if (!pointer || !host)
        return false;
    int32_t px = 0, py = 0;
    pointer->getPosition(px, py);
    float point[2] = {static_cast<float>(px), static_cast<float>(py)};
    host->screenToGui(point);
    x = point[0];
    y = point[1];
    return true;
}

bool puiStateActivePauseWheel::selectByPointer()
{
    float x = 0.0f, y = 0.0f;
    if (!getPointerPosition(x, y))
    {
        selectByDirection(0.0f, 0.0f, false);
        return false;
    }
    // Whole units are compared, so movement within one unit counts as resting.
    const int32_t px = CommonCore::truncateToInt32(x), py = CommonCore::truncateToInt32(y);
    if (!isPointInControl(x, y, "scn_wheel") || (px == m_pointer[0] && py == m_pointer[1]))
        return false;
    m_pointer[0] = px;
    m_pointer[1] = py;
    // Interface y grows downwards while directions have y up, hence the minus: with the centre at
    // (500, 300), a pointer at (500, 200) gives (0, 100) and sector 0.
    selectByDirection(x - m_centre[0], -(y - m_centre[1]), false);
    return true;
}

void puiStateActivePauseWheel::selectByStick()
{
    pcoInputManager* inputs = pcoInputManager::getInstanceGuarded();
    Zendel::zdiPlayerInput* input = inputs ? inputs->getPlayerInput() : nullptr;
    if (!input)
    {
        selectByDirection(0.0f, 0.0f, false);
        return;
    }
    selectByDirection(pcoInputManager::getCommandValue(input, kMenuRawX, 0),
                      pcoInputManager::getCommandValue(input, kMenuRawY, 0), false);
}

void puiStateActivePauseWheel::selectByDirection(float x, float y, bool silent)
{
    int32_t sector = sectorOfDirection(x, y);
    if (sector == -1)
    {
        // Without m_keepSelection the dead zone clears the selection instead of holding it.
        setSelection(m_keepSelection ? m_selection : -1, silent);
        return;
    }
    guiControlItem& arrow = m_controls[kArrow];
    arrow.setVisible(true);
    // The derived wheel may change the sector or reject it with -1. A snapped arrow follows the
    // filtered sector, a free one the raw direction.
    filterSector(sector);
    Zendel::zdiGuiService* service = guiGuiService();
    if (sector != -1 && service)
    {
        // Rotation alone would not keep the arrow on its pivot, so it is also shifted. For an
        // arrow 76 by 56, x0 is 0 and y0 is 100: when snapped, sector 0 leaves it at rest, while
        // sector 3 moves it by 100 in both x and y and turns it by -90 degrees.
        const float x0 = m_pivot[0] - service->getWidth(arrow.getHandle()) * 0.5f;
        const float y0 = m_pivot[1] - service->getHeight(arrow.getHandle()) * 0.5f;
        const float length = std::sqrt(x * x + y * y);
        const float nx = x / length, ny = y / length;
        float angle = sectorAngle(sector);
        if (!m_snapArrow)
        {
            // acos only covers 0 to 180 degrees, so a downward direction is mirrored: (0, -1)
            // gives 90, then 270. The clamp keeps a rounding error in nx from yielding NaN.
            angle = std::acos(std::fmax(-1.0f, std::fmin(1.0f, nx)));
            if (ny < 0.0f)
                angle = 2.0f * kStateActivePauseWheelPi - angle;
        }
        const float s = std::sin(angle), c = std::cos(angle);
        const float position[3] = {m_arrowRest[0] + x0 + x0 * s + y0 * c, m_arrowRest[1] + y0 - x0 * c - y0 * s, 0.0f};
        service->setPosition3(arrow.getHandle(), position);
        service->setRotation(arrow.getHandle(), angle - kStateActivePauseWheelPi / 2.0f);
    }
    setSelection(sector, silent);
}

void puiStateActivePauseWheel::setSelection(int32_t sector, bool silent)
{
    if (!silent && sector == m_selection)
        return;
    // The old slot loses the focus before the new one gains it, so silently selecting the same
    // slot leaves it focused.
    if (m_selection >= 0 && m_selection < kSlotCount)
        m_controls[m_selection].setFocused(false);
    if (sector >= 0 && sector < kSlotCount)
        m_controls[sector].setFocused(true);
    else
        m_controls[kArrow].setVisible(false);
    m_selection = sector;
    if (!silent)
        puiPlayUISound("ui_ingame_active_pause_focus");
    // Called last because it takes no argument: an override has to read the new m_selection.
    refreshDescription();
}

void puiStateActivePauseWheel::setLabel(int32_t label, bool shown, const char* visual, const char* key)
{
    guiControlItem& control = m_controls[kFirstLabel + label];
    control.setVisible(shown);
    if (label == 0)
        m_separator.setVisible(shown);
    if (Zendel::zdiGuiService* service = guiGuiService())
        service->setVisual(control.getHandle(), visual);
    control.setText(key ? key : "", 0);
}

void puiStateActivePauseWheel::setLabelWide(int32_t label, bool shown, const char* visual, const char16_t* text)
{
    guiControlItem& control = m_controls[kFirstLabel + label];
    control.setVisible(shown);
    if (label == 0)
        m_separator.setVisible(shown);
    if (Zendel::zdiGuiService* service = guiGuiService())
        service->setVisual(control.getHandle(), visual);
    control.setTextWide(text ? text : u"");
}

bool puiStateActivePauseWheel::isPointInControl(float x, float y, const char* name) const
{
    Zendel::zdiGuiService* service = guiGuiService();
    const Zendel::zdiGuiHandle control = service ? service->findControlDeep(name, m_scene) : 0;
    if (!control)
        return false;
    float origin[3] = {0.0f, 0.0f, 0.0f};
    service->getControlRect(control, origin);
    const float width = service->getRectWidth(control), height = service->getRectHeight(control);
    return origin[0] < x && x < origin[0] + width && origin[1] < y && y < origin[1] + height;
}
} // namespace ZendelGame
