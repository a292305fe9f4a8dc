/*
 * Shows one level's map scene and keeps the transform that puts world points on its picture.
 * Loading hides the pictures and texts and gathers the marker labels; once the resource requests
 * are idle, opening picks a map, shows it and derives the projection. While open, each update
 * compares the map name in the game state with the current one and, on a change, shows the new map
 * and derives its projection before telling the map manager. The scale and origin come from
 * showMap and the matrix from computeProjection, so a scene position needs the results of both.
 */
#include "Play/PlayGUI/puiStateInGameMap.h"
#include "Play/PlayGUI/puiStateInGameMapManager.h"

#include "Common/CommonCore/zdStringUtil.h"
#include "Common/CommonCore/zdUniString.h"
#include "Game/GameCore/gcoLocalizedText.h"
#include "Game/GameGUI/guiMessagesPool.h"
#include "Play/PlayGUI/puiComposedText.h"
#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayLibrary/World/pliMapsLibrary.h"
#include "Play/PlayLibrary/World/pliMarkerXui.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace ZendelGame
{
gcoGameObjectDefinition puiStateInGameMap::s_classDefinition;
const char* puiStateInGameMap::getRegisteredName() { return "puiStateInGameMap"; }
// Nothing reads this constant; its initializer is there to run initAbstract while statics are set
// up. It stands below s_classDefinition because the statics of one source file are initialized in
// the order they are written.
[[maybe_unused]] static const bool s_registeredPuiStateInGameMap = puiStateInGameMap::s_classDefinition.initAbstract(
    &puiState::s_classDefinition, sizeof(puiStateInGameMap), &puiStateInGameMap::getRegisteredName);

namespace
{
constexpr const char* kXuiLabelPrefix = "lab_marker_xui_";
constexpr const char* kFrameGroup = "scn_book_map";
constexpr const char* kTitle = "ctl_map_title";
// One compass unit is this many world units times its scale.
constexpr float kCompassUnit = 5000.0f;
// A title is its text plus a margin, never narrower than the frame's tab.
constexpr float kTitleMargin = 60.0f;
constexpr float kTitleMinWidth = 202.0f;
constexpr int32_t kMapOrder = 2;
constexpr int32_t kFrameOrder = 3;
constexpr float kQuickFrameOpacity = 0.4f;

bool startsWith(const char* text, const char* prefix)
{
    // A null text matches no prefix; the prefix itself must not be null.
    return text && std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

// The texts of the "scn_" group of a map. The name is written on the stack
// (a string only for an id too long for it), so that showing a map asks for
// no block.
Zendel::zdiGuiHandle findMapTexts(Zendel::zdiGuiService* service, Zendel::zdiGuiHandle scene, const char* id)
{
    char local[128];
    const int written = std::snprintf(local, sizeof(local), "scn_%s", id ? id : "");
    // snprintf returns the length the whole name needs, so a result of 128 or more means it was
    // cut. Ids of up to 123 characters fit beside the four of the prefix and the ending null.
    if (written >= 0 && static_cast<size_t>(written) < sizeof(local))
        return service->findControlDeep(local, scene);
    CommonCore::zdString name("scn_");
    // A null id does not get this far: it was written as an empty string above, and the prefix
    // alone fits the buffer.
    name += id;
    return service->findControlDeep(name.c_str(), scene);
}

// The pixel of a compass point: the picture's pixels are counted from 1.
CommonCore::zdVec3 compassPixel(const CommonCore::zdVec3& point) { return {point.x + 1.0f, point.y + 1.0f, 0.0f}; }

bool isFiniteMatrix(const CommonCore::zdMatrix44& matrix)
{
    // One infinite or NaN element is enough to refuse the matrix, since it would spread into the
    // points projected with it.
    for (const auto& row : matrix.m)
        for (float value : row)
            if (!std::isfinite(value))
                return false;
    return true;
}
} // namespace

puiStateInGameMap::puiStateInGameMap(const char* levelId) : puiState("puiStateInGameMap", kId), m_levelId(levelId) {}

void puiStateInGameMap::load()
{
    // The markers' names, keys and texts and the map's name keep this room.
    m_markerControlName.reserve(puiStateInGameMapManager::kNameRoom);
    m_markerKey.reserve(puiStateInGameMapManager::kNameRoom);
    m_markerText.reserve(puiStateInGameMapManager::kTextRoom);
    m_currentMapName.reserve(puiStateInGameMapManager::kNameRoom);
    // A second load gathers the labels again, so the handles of the load before must go first or
    // they would be listed beside the new ones.
    m_xuiLabels.clear();
    Zendel::zdiGuiService* service = guiGuiService();
    if (service)
    {
        CommonCore::zdString file("gui_map_");
        file += getLevelId();
        file += ".gui";
        loadHeldOrOwnScene(file.c_str());
        const pliLevelMap* levelMap = pliMapsLibrary::findLevelMap(getLevelId());
        for (uint32_t i = 0; i < pliLevelMap::getMapCount(levelMap); ++i)
        {
            const char* id = pliMap::getMapId(pliLevelMap::getMap(levelMap, i));
            // A map without an id has no control to find by name, so it is passed over; the maps
            // after it are still prepared.
            if (!id || !id[0])
                continue;
            // Each picture and its texts start hidden; showMap later reveals only the pair it is
            // asked for.
            service->setVisible(service->findControl(id, m_scene), false);
            const Zendel::zdiGuiHandle texts = findMapTexts(service, m_scene, id);
            if (texts)
                service->setVisible(texts, false);
            gatherLabels(texts);
            fitTitle(texts);
        }
        // The frame is common to the level's maps, so its labels and title are handled once, after
        // the loop.
        const Zendel::zdiGuiHandle frame = service->findControl(kFrameGroup, m_scene);
        gatherLabels(frame);
        fitTitle(frame);
    }
    setSceneInt(false);
    guiState::load();
}

void puiStateInGameMap::gatherLabels(Zendel::zdiGuiHandle group)
{
    Zendel::zdiGuiService* service = guiGuiService();
    if (!service || !group)
        return;
    // Only direct children are taken. A label has to stand directly in a map's text group or in
    // the frame for clearXuiTexts and setXuiLabelsVisible to reach it.
    for (Zendel::zdiGuiHandle child = service->firstChild(group); child; child = service->nextChild(child))
        if (startsWith(service->getControlIdentifier(child), kXuiLabelPrefix))
            m_xuiLabels.pushBack(guiControlItem(child));
}

// The title keeps its right edge and grows or shrinks to the left with its text.
void puiStateInGameMap::fitTitle(Zendel::zdiGuiHandle group)
{
    Zendel::zdiGuiService* service = guiGuiService();
    const Zendel::zdiGuiHandle title = service && group ? service->findControlDeep(kTitle, group) : 0;
    if (!title)
        return;
    service->setDisplayOrder(title, kFrameOrder);
    float position[3];
    service->getPosition(title, position);
    const float width = service->getWidth(title);
    const float height = service->getHeight(title);
    // Only the first line is measured. A text 300 wide gives 300 + 60 = 360, while one 100 wide
    // gives 160 and is raised to 202.
    const float fitted = std::fmax(service->getTextLineWidth(title, 0) + kTitleMargin, kTitleMinWidth);
    // The left edge moves by the change in width: a title 202 wide that becomes 360 moves 158 to
    // the left, and one that shrinks moves to the right.
    position[0] -= fitted - width;
    service->setPosition3(title, position);
    service->setSize(title, fitted, height);
}

void puiStateInGameMap::startOpen()
{
    puiState::startOpen();
    Zendel::zdiGuiService* service = guiGuiService();
    const Zendel::zdiGuiHandle frame = service ? service->findControl(kFrameGroup, m_scene) : 0;
    if (!frame)
        return;
    for (Zendel::zdiGuiHandle child = service->firstChild(frame); child; child = service->nextChild(child))
        service->setDisplayOrder(child, kFrameOrder);
}

void puiStateInGameMap::updateOpening(const gcoFrameData*)
{
    // showMap refuses to work while resources are still requested, so the opening is held here
    // until onOpened can call it with success.
    if (isResourceRequestIdle())
        nextTransitionPhase();
}

void puiStateInGameMap::onOpened()
{
    puiState::onOpened();
    // Without a game state no map is looked up, and the screen falls through to requestClose at
    // the end like one whose picture cannot be shown.
    const pliLevelMap* levelMap = puiGetGameState() ? pliMapsLibrary::findLevelMap(getLevelId()) : nullptr;
    pliMap* map = levelMap ? chooseMap(levelMap) : nullptr;
    if (map && showMap(getCurrentMapName()))
    {
        computeProjection(map);
        setSceneInt(true);
        // The map takes no input: its scene shows without the visible mark.
        if (Zendel::zdiGuiService* service = guiGuiService())
            service->showScene(m_scene, true);
        return;
    }
    requestClose();
}

pliMap* puiStateInGameMap::chooseMap(const pliLevelMap* levelMap)
{
    // The name outlives a closing, so the next opening returns to the same map. A name the level
    // map no longer has falls through to the first map.
    if (!m_currentMapName.isEmpty())
        if (pliMap* map = pliLevelMap::findMap(levelMap, getCurrentMapName()))
            return map;
    if (pliLevelMap::getMapCount(levelMap) == 0)
        return nullptr;
    pliMap* first = pliLevelMap::getMap(levelMap, 0);
    const char* id = pliMap::getMapId(first);
    m_currentMapName.assignKeepingRoom(id ? id : "");
    return first;
}

bool puiStateInGameMap::showMap(const char* id)
{
    if (!isResourceRequestIdle())
        return false;
    Zendel::zdiGuiService* service = guiGuiService();
    if (!service)
        return false;
    // The old texts are hidden while their handle is still known; the handle is then dropped, so a
    // failure further down leaves no stale text group behind.
    if (m_mapTexts)
        service->setVisible(m_mapTexts, false);
    m_mapTexts = 0;
    m_mapGroup = id && id[0] ? service->findControl(id, m_scene) : 0;
    if (!m_mapGroup)
        return false;
    // A picture the host knows no pixel size of would scale the map by an
    // infinite factor: it is not shown.
    const uint32_t pixelWidth = service->getImagePixelWidth(m_mapGroup);
    const uint32_t pixelHeight = service->getImagePixelHeight(m_mapGroup);
    if (pixelWidth == 0 || pixelHeight == 0)
    {
        m_mapGroup = 0;
        return false;
    }
    service->setVisible(m_mapGroup, true);
    m_mapTexts = findMapTexts(service, m_scene, id);
    if (m_mapTexts)
        service->setVisible(m_mapTexts, true);
    service->setDisplayOrder(m_mapGroup, kMapOrder);
    if (m_mapTexts)
        service->setDisplayOrder(m_mapTexts, kMapOrder);
    // Scene units per picture pixel: a control 800 wide showing a picture of 1600 pixels gives
    // 0.5, so pixel 400 lies 200 units right of the origin.
    m_scaleX = service->getWidth(m_mapGroup) / static_cast<float>(pixelWidth);
    m_scaleY = service->getHeight(m_mapGroup) / static_cast<float>(pixelHeight);
    float position[3];
    service->getPosition(m_mapGroup, position);
    m_originX = position[0];
    m_originY = position[1];
    m_originZ = position[2];
    m_shown = true;
    return true;
}

// Builds a matrix from world to picture pixels: the inverse of the compass frame turns a world
// point into compass units, and the second matrix turns those units into pixels. On failure
// m_worldToMap and m_northAngle keep their values.
bool puiStateInGameMap::computeProjection(const pliMap* map)
{
    const pliCompass* compass = pliMap::getCompass(map);
    if (!compass)
        return false;
    const CommonCore::zdVec3 position = pliCompass::getPosition(compass);
    const CommonCore::zdVec3 scale = pliCompass::getScale(compass);
    CommonCore::zdMatrix44 scaling;
    scaling.m[0][0] = kCompassUnit * scale.x;
    scaling.m[1][1] = kCompassUnit * scale.y;
    CommonCore::zdMatrix44 rotation;
    // The compass angle is in degrees and makeRotationZ is given radians: 90 becomes about 1.5708.
    rotation.makeRotationZ(pliCompass::getAngle(compass) * 3.14159265358979f / 180.0f);
    CommonCore::zdMatrix44 translation;
    translation.makeTranslation({position.x, position.y, 0.0f});
    // Row vectors: the compass frame scales, then turns, then moves.
    const CommonCore::zdMatrix44 frame = scaling * rotation * translation;
    const CommonCore::zdVec3 red = compassPixel(pliCompass::getRedPoint(compass));
    const CommonCore::zdVec3 green = compassPixel(pliCompass::getGreenPoint(compass));
    const CommonCore::zdVec3 blue = compassPixel(pliCompass::getBluePoint(compass));
    CommonCore::zdMatrix44 pixels;
    // The blue point is the compass origin and red and green end its two axes. With position
    // (1000, 0), scale 1, angle 0 and pixels blue (100, 200), red (200, 200), green (100, 100),
    // world (3500, 2500) is (0.5, 0.5) in compass units and lands on pixel (150, 150).
    pixels.setRow(0, red - blue, 0.0f);
    pixels.setRow(1, green - blue, 0.0f);
    pixels.setRow(2, {0.0f, 0.0f, 1.0f}, 0.0f);
    pixels.setRow(3, blue, 1.0f);
    const CommonCore::zdMatrix44 projection = frame.inverse() * pixels;
    // A zero scale has no inverse: the projection it gives is refused.
    if (!isFiniteMatrix(projection))
        return false;
    m_worldToMap = projection;
    // Row 0 is where the world's x axis points on the picture. Its negated angle is what the map
    // manager adds to headings; an axis of no length gives 0 instead of a division by zero.
    const CommonCore::zdVec3 axis = m_worldToMap.getRowVec3(0);
    const float length = std::sqrt(axis.x * axis.x + axis.y * axis.y);
    m_northAngle = length > 0.0f ? -std::atan2(axis.y / length, axis.x / length) : 0.0f;
    return true;
}

void puiStateInGameMap::projectToPixel(const float world[3], float& px, float& py) const
{
    // The fourth component of 1 lets the translation row take part; with 0 the point would be
    // treated as a direction and miss the blue point's offset.
    float point[4] = {world[0], world[1], world[2], 1.0f};
    m_worldToMap.transform(point, point);
    px = point[0];
    py = point[1];
}

void puiStateInGameMap::updateOpen(const gcoFrameData* frame)
{
    puiState::updateOpen(frame);
    followGameState();
}

// The map the game state names is shown; a name this level does not have
// falls back to the level's last map.
void puiStateInGameMap::followGameState()
{
    pgmGAcGameState* gameState = puiGetGameState();
    if (!gameState)
    {
        requestClose();
        return;
    }
    const pliLevelMap* levelMap = pliMapsLibrary::findLevelMap(getLevelId());
    const char* wanted = gameState->getCurrentBookMapName().c_str();
    pliMap* map = nullptr;
    const uint32_t count = pliLevelMap::getMapCount(levelMap);
    for (uint32_t i = 0; i < count && !map; ++i)
    {
        pliMap* candidate = pliLevelMap::getMap(levelMap, i);
        const char* id = pliMap::getMapId(candidate);
        if (id && wanted && std::strcmp(id, wanted) == 0)
            map = candidate;
    }
    // The search left map null, so the last one stands in. A level map with no maps leaves it null
    // and the wanted id empty.
    if (!map && count > 0)
        map = pliLevelMap::getMap(levelMap, count - 1);
    const char* id = map ? pliMap::getMapId(map) : nullptr;
    // This comparison keeps the work below to real changes, though the method runs on every update
    // while the screen is open.
    if (std::strcmp(getCurrentMapName(), id ? id : "") == 0)
        return;
    m_currentMapName.assignKeepingRoom(id ? id : "");
    if (!showMap(getCurrentMapName()))
    {
        requestClose();
        return;
    }
    // The projection is renewed before the message goes out, because the map manager answers by
    // placing its icons with it.
    computeProjection(map);
    if (guiMessagesPool* pool = guiMessagesPool::getInstance())
        pool->sendMessage(kMapManager, kMapChanged, 0, 0, 0);
}

void puiStateInGameMap::updateClosing(const gcoFrameData*)
{
    if (Zendel::zdiGuiService* service = guiGuiService())
    {
        if (m_mapGroup)
            service->setVisible(m_mapGroup, false);
        if (m_mapTexts)
            service->setVisible(m_mapTexts, false);
    }
    // The screen closes in a single step, without waiting for an animation. The current map name
    // is left alone for the next opening.
    m_shown = false;
    setSceneInt(false);
    if (Zendel::zdiGuiService* service = guiGuiService())
        service->showScene(m_scene, false);
    nextTransitionPhase();
}

// Writes a text marker into the label that carries its name. Texts add up across calls, so the
// caller clears the labels before a new round, as the map manager does when it rebuilds the
// markers.
void puiStateInGameMap::addXuiMarker(const pliMarkerBase* marker)
{
    Zendel::zdiGuiService* service = guiGuiService();
    if (!service || !marker)
        return;
    const char* name = marker->name.get();
    // The names, key and text are written into the room kept from the
    // markers before.
    CommonCore::zdString& controlName = m_markerControlName;
    controlName.assignKeepingRoom(kXuiLabelPrefix);
    controlName += name ? name : "";
    // The labels stand in the maps' text groups, not at the scene's top.
    const Zendel::zdiGuiHandle label = service->findControlDeep(controlName.c_str(), m_scene);
    if (!label)
        return;
    pgmGAcGameState* gameState = puiGetGameState();
    CommonCore::zdString& key = m_markerKey;
    pliMarkerBase::buildText(key, marker, gameState ? gameState->getQuestController() : nullptr);
    CommonCore::zdUniString& text = m_markerText;
    gcoGetLocalizedText(key.c_str(), text);
    const char16_t* current = service->getText(label);
    // A label that already holds text was placed by an earlier marker of this round, so only its
    // text is extended and its position is left as it is.
    if (current && current[0])
    {
        // Markers sharing a name stack their texts, each line once.
        if (text.isEmpty() || std::u16string_view(current).find(text.c_str()) != std::u16string_view::npos)
            return;
        puiComposedText stacked;
        stacked.add(current);
        stacked.add(u"\r\n");
        stacked.add(text);
        service->setTextWide(label, stacked.shown());
        return;
    }
    controlName.assignKeepingRoom("lab_");
    controlName += name ? name : "";
    if (const Zendel::zdiGuiHandle anchor = service->findControlDeep(controlName.c_str(), m_scene))
    {
        float labelPosition[3];
        float anchorPosition[3];
        service->getPosition(label, labelPosition);
        service->getPosition(anchor, anchorPosition);
        // The label goes below its anchor by half the anchor's height per line, plus one half
        // more. With the anchor at 100 and 20 high, one line gives 100 + 10 * 2 = 120 and three
        // lines give 140.
        const float lines = static_cast<float>(service->getTextLineCount(anchor) + 1);
        const float moved[3] = {labelPosition[0], anchorPosition[1] + service->getHeight(anchor) * 0.5f * lines, 0.0f};
        service->setPosition3(label, moved);
    }
    service->setTextWide(label, text.c_str());
}

void puiStateInGameMap::clearXuiTexts()
{
    // Empty text is what tells addXuiMarker that a label is free, so emptying the labels also
    // restarts the stacking.
    for (int32_t i = 0; i < m_xuiLabels.getCount(); ++i)
        m_xuiLabels[i].setTextWide(u"");
}

void puiStateInGameMap::setXuiLabelsVisible(bool visible)
{
    for (int32_t i = 0; i < m_xuiLabels.getCount(); ++i)
        m_xuiLabels[i].setVisible(visible);
}

void puiStateInGameMap::setMode(bool quick)
{
    if (Zendel::zdiGuiService* service = guiGuiService())
        service->setOpacity(service->findControl(kFrameGroup, m_scene), quick ? kQuickFrameOpacity : 1.0f);
}
} // namespace ZendelGame
