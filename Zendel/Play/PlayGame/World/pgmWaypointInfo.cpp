/*
 * Keeps a designer's text note as ASCII, saves it ahead of the waypoint's own part, and shows it
 * through the debug drawing alone. The constructor sets the colour and size that drawDebugDetails
 * uses for the panel, while drawDebug cuts the text into screen lines. Text from setInfoText is
 * made ASCII at once, and the property table at the end goes through the same setter. Both draw
 * methods return true even when there is no draw service and nothing can be drawn.
 */
#include "Play/PlayGame/World/pgmWaypointInfo.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Common/CommonCore/zdMatrix44.h"
#include "Common/CommonCore/zdStringUtil.h"
#include "Common/CommonCore/zdWholeNumber.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Interfaces/zdiArchive.h"
#include "Interfaces/zdiDebugDrawService.h"
#include "Interfaces/zdiZendelInterface.h"

#include <cmath>

namespace ZendelGame
{
using CommonCore::zdMatrix44;
using CommonCore::zdVec3;

namespace
{
// Where the note is printed and how far apart its lines are, in pixels.
constexpr float kTextLeft = 20.0f;
constexpr float kTextTop = 20.0f;
constexpr float kWaypointInfoLineStep = 20.0f;
constexpr float kWaypointInfoPi = 3.14159265358979f;
} // namespace

gcoGameObjectDefinition pgmWaypointInfo::s_classDefinition;

const char* pgmWaypointInfo::getRegisteredName() { return "WaypointInfo"; }

pgmWaypointInfo::pgmWaypointInfo(const char* label) : pgmWaypoint(label)
{
    // Set in the body because both members belong to pgmWaypoint and cannot stand in this class's
    // initialiser list.
    m_color = {255.0f, 0.0f, 255.0f};
    m_size = {60.0f, 60.0f, 60.0f};
}

gcoGameObject* pgmWaypointInfo::createWithArg(uintptr_t handle)
{
    return createAroundHandle<pgmWaypointInfo>(handle, "PlayGame\\pgmWaypointInfo.h", __LINE__);
}

[[maybe_unused]] static const bool s_waypointInfoRegistered = pgmWaypointInfo::s_classDefinition.initWithArgFactory(
    &pgmWaypoint::s_classDefinition, sizeof(pgmWaypointInfo), &pgmWaypointInfo::getRegisteredName,
    &pgmWaypointInfo::createWithArg);

void pgmWaypointInfo::setInfoText(const char* text)
{
    m_infoText = text ? text : "";
    CommonCore::zdStringUtil::toAscii(m_infoText);
}

bool pgmWaypointInfo::copyInto(gcoGameObject* target) const
{
    if (!pgmWaypoint::copyInto(target))
        return false;
    pgmWaypointInfo* other = gcoInstanceAs<pgmWaypointInfo>(target);
    // Copying onto itself counts as success without touching the string. A target that is a
    // waypoint but no info gives false, although its waypoint part has been copied by then.
    if (!other || other == this)
        return other != nullptr;
    return other->m_infoText.copy(m_infoText.c_str(), m_infoText.len());
}

bool pgmWaypointInfo::serialize(Zendel::zdiArchive& archive)
{
    {
        // The braces end the version object's life before the waypoint's part is serialized with
        // its own section.
        gcoArchiveVersion version(archive, 1, "WaypointInfo");
        archive.serializeString("InfoText", m_infoText);
    }
    // Texts typed in the editor may hold characters the game cannot print.
    if (!CommonCore::isGameMode())
        CommonCore::zdStringUtil::toAscii(m_infoText);
    return pgmWaypoint::serialize(archive);
}

bool pgmWaypointInfo::drawDebugDetails(const float* transform, uint32_t*)
{
    Zendel::zdiDebugDrawService* draw = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getDebugDrawService);
    if (!draw || !transform)
        return true;
    // Half a turn about the frame's own Y axis: the Y rotation on the left.
    zdMatrix44 frame;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            frame(r, c) = transform[r * 4 + c];
    // The cosine is -1 and the sine nearly 0, so the turn negates rows 0 and 2 of the frame and
    // leaves row 1 alone.
    const float cosine = std::cos(kWaypointInfoPi);
    const float sine = std::sin(kWaypointInfoPi);
    const float rotation[3][3] = {{cosine, 0.0f, -sine}, {0.0f, 1.0f, 0.0f}, {sine, 0.0f, cosine}};
    // Starting from a copy keeps row 3, which the loop below does not write.
    zdMatrix44 turned = frame;
    // Reads from frame, not from turned: row 2 needs the old row 0, which has been overwritten in
    // turned by then.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            turned(r, c) = rotation[r][0] * frame(0, c) + rotation[r][1] * frame(1, c) + rotation[r][2] * frame(2, c);
    const float w = m_size.x * 0.5f;
    const float h = m_size.y * 0.5f;
    const float corners[4][3] = {{-w, -h, 0.0f}, {w, -h, 0.0f}, {w, h, 0.0f}, {-w, h, 0.0f}};
    // The modulo joins corner 3 back to corner 0. With the size of 60 the corners lie at -30 and
    // 30.
    for (int i = 0; i < 4; ++i)
        draw->drawLineInFrame(&turned(0, 0), corners[i], corners[(i + 1) % 4], CommonCore::clampToByte(m_color.x),
                              CommonCore::clampToByte(m_color.y), CommonCore::clampToByte(m_color.z), 255, 0);
    return true;
}

bool pgmWaypointInfo::drawDebug(const float*, uint32_t*)
{
    Zendel::zdiDebugDrawService* draw = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getDebugDrawService);
    if (!draw)
        return true;
    if (m_infoText.isEmpty())
    {
        draw->drawScreenText(kTextLeft, kTextTop, 1.0f, 1.0f, 1.0f, 1.0f, "%s", "< WaypointInfo text not set >");
        return true;
    }
    const char* text = m_infoText.c_str();
    const uint32_t length = m_infoText.len();
    uint32_t p = 0;
    float y = kTextTop;
    while (p < length)
    {
        uint32_t end = length;
        uint32_t next = length;
        // With 250 characters and spaces at 97 and 180 only, the lines are 0 to 96, 98 to 179 and
        // 181 to 249; the last has 69 characters and is printed whole.
        if (length - p >= kLineLength)
        {
            // The last space from p + 100 (the end of the text when exactly
            // 100 remain) down to p + 1; without one the line is 100 long.
            end = p + kLineLength;
            next = end;
            // Stopping above p gives each line at least one character, so p moves on in every
            // pass. The test against length keeps i from being read when it stands at the end of
            // the text.
            for (uint32_t i = p + kLineLength; i > p; --i)
                if (i < length && text[i] == ' ')
                {
                    end = i;
                    // Skips the one space the line was cut at; a second space after it would open
                    // the next line.
                    next = i + 1;
                    break;
                }
        }
        if (end > p)
            draw->drawScreenText(kTextLeft, y, 1.0f, 1.0f, 1.0f, 1.0f, "%.*s", static_cast<int>(end - p), text + p);
        y += kWaypointInfoLineStep;
        p = next;
    }
    return true;
}

bool pgmWaypointInfo::getBounds(int32_t mode, float minimum[3], float maximum[3]) const
{
    const float half[3] = {m_size.x * 0.5f, m_size.y * 0.5f, m_size.z * 0.5f};
    for (int i = 0; i < 3; ++i)
    {
        // The corners are written in every mode, so the caller has defined values even when the
        // result is false.
        minimum[i] = mode == 0 ? -half[i] : 0.0f;
        maximum[i] = mode == 0 ? half[i] : 0.0f;
    }
    return mode == 0 || mode == 1;
}

// --- the property table "WaypointInfo"
namespace
{
// Hands out the object's own string, not a copy made here, so the pointer should not be kept past
// a change of the text.
bool getInfoTextProperty(const char** out, gcoGameObject** object, int32_t)
{
    const pgmWaypointInfo* info = gcoInstanceAs<pgmWaypointInfo>(object);
    if (!info || !out)
        return false;
    *out = info->getInfoText().c_str();
    return true;
}

bool setInfoTextProperty(gcoGameObject** object, const char* value, int32_t)
{
    pgmWaypointInfo* info = gcoInstanceAs<pgmWaypointInfo>(object);
    // A null value is refused here, whereas setInfoText would clear the text for it; clearing
    // through the property takes an empty string.
    if (!info || !value)
        return false;
    info->setInfoText(value);
    return true;
}

gcoPropertyDescriptor makeInfoTextProperty()
{
    gcoPropertyDescriptor descriptor("WAYPOINTINFO\\InfoText", nullptr, gcoPropertyType::TEXT, false);
    descriptor.value.init(&getInfoTextProperty, &setInfoTextProperty, 0, 0, 0, nullptr);
    return descriptor;
}

// Stands before the table because statics of one source file are initialised from top to bottom.
gcoPropertyDescriptor s_infoText = makeInfoTextProperty();
gcoPropertyDescriptor* const s_waypointInfoProperties[] = {&s_infoText};
gcoPropertyTable s_waypointInfoPropertyTable("WaypointInfo", &pgmWaypointInfo::s_classDefinition,
                                             s_waypointInfoProperties, 1);
} // namespace
} // namespace ZendelGame
