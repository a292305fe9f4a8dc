/*
 * Runs the map screen around the level maps: it owns one puiStateInGameMap per level of the maps
 * library, opens the one of the level played and lays marker and character icons over it. Opening
 * waits for that map to be shown, and the first update after that rebuilds the markers. Each
 * marker takes an icon from a fixed pool, and the icons then follow their scene nodes on every
 * update. A change of map or a reload of the library arrives as a message and renews the icons or
 * the screens. Icon positions rest on the current map's projection, scale and origin.
 */
#include "Play/PlayGUI/puiStateInGameMapManager.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Common/CommonCore/zdFileName.h"
#include "Common/CommonCore/zdStringUtil.h"
#include "Common/CommonCore/zdUniString.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoLibraryEvent.h"
#include "Game/GameCore/gcoLocalizedText.h"
#include "Game/GameGUI/guiMessagesPool.h"
#include "Game/GameGUI/guiSoundCue.h"
#include "Interfaces/zdiDebugDrawService.h"
#include "Interfaces/zdiEngineObject.h"
#include "Interfaces/zdiInputService.h"
#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/World/pgmGAcSquad.h"
#include "Play/PlayGUI/puiLocalizeText.h"
#include "Play/PlayGUI/puiStateInGameMap.h"
#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayLibrary/World/pliMapsLibrary.h"
#include "Play/PlayLibrary/World/pliMarker.h"
#include "Play/PlayLibrary/World/pliMarkerXui.h"
#include "Play/PlayMain/pmaGameManager.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace ZendelGame
{
gcoGameObjectDefinition puiStateInGameMapManager::s_classDefinition;
const char* puiStateInGameMapManager::getRegisteredName() { return "puiStateInGameMapManager"; }
// The initializer registers the class while statics are set up, and relies on s_classDefinition
// being written above it.
[[maybe_unused]] static const bool s_registeredPuiStateInGameMapManager =
    puiStateInGameMapManager::s_classDefinition.initAbstract(
        &puiState::s_classDefinition, sizeof(puiStateInGameMapManager), &puiStateInGameMapManager::getRegisteredName);

namespace
{
constexpr const char* kStateInGameMapManagerSourcePath = "PlayGUI\\puiStateInGameMapManager";
// The lines this class's allocations report to the host allocator.
constexpr uint32_t kLevelMapLine = 20;
constexpr uint32_t kIconLine = 21;
// Also the number of passes rebuildMarkers makes. A type value indexes the names below, so the
// count, the names and their order have to change together.
constexpr int32_t kMarkerTypeCount = 8;
// By type value.
constexpr const char* kMarkerTypeNames[kMarkerTypeCount] = {
    "objective", "objective_secondary", "merchant", "companion", "companion_inactive", "npc", "exit", "info",
};
// Each side of an icon has this many labels, numbered from 1 to 5.
constexpr int32_t kTextsPerList = 5;
constexpr float kStateInGameMapManagerHalfPi = 1.5707964f;
constexpr float kStateInGameMapManagerPi = 3.1415927f;
constexpr float kQuickOpacity = 0.55f;
constexpr int32_t kLegendOrder = 4;
// Gaps of a marker text: around its text, from its icon, between lines.
constexpr float kTextPadding = 10.0f;
constexpr float kTextGap = 5.0f;
constexpr float kLineGap = 2.0f;

Zendel::zdiGuiService* stateInGameMapManagerGui() { return guiGuiService(); }

const pliMarker* asIconMarker(const pliMarkerBase* marker)
{
    // The kind is tested before the cast, because a map's marker list also holds text markers,
    // which lack the type and refresh mode read from the result.
    return marker && marker->isKindOf(pliMarker::getStaticMetadata()) ? static_cast<const pliMarker*>(marker) : nullptr;
}

bool isDynamic(const pliMarker* marker)
{
    return marker && marker->refreshMode.m_value == pliLibMapMarkerRefreshMode_DYNAMIC;
}

// Null and empty count as equal, so strcmp is never handed a null pointer.
bool stateInGameMapManagerSameText(const char* a, const char* b) { return std::strcmp(a ? a : "", b ? b : "") == 0; }

// The translation of a scene node, false when the node is gone.
bool nodePosition(Zendel::zdiSceneNode node, float out[3])
{
    Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
    float matrix[16];
    // On failure the output is left unwritten; the callers then leave the icon where it was.
    if (!scene || !node || !scene->getNodeTransform(node, matrix))
        return false;
    // The matrix is stored row by row with the translation in its fourth row, hence elements 12 to
    // 14.
    out[0] = matrix[12];
    out[1] = matrix[13];
    out[2] = matrix[14];
    return true;
}
} // namespace

puiStateInGameMapManager::puiStateInGameMapManager() : puiState("puiStateInGameMapManager", kId) {}

// The level map screens go with the children (the base destructor).
puiStateInGameMapManager::~puiStateInGameMapManager()
{
    // Both lists only borrow icons that the pool owns. They are emptied without destroying
    // anything, and each icon is then destroyed once through the pool.
    m_freeIcons.clear();
    m_activeIcons.clear();
    for (int32_t i = 0; i < m_pool.getCount(); ++i)
        CommonCore::destroy(m_pool[i], kStateInGameMapManagerSourcePath, kIconLine);
    m_pool.clear();
}

const char* puiStateInGameMapManager::markerTypeName(const pliMarker* marker)
{
    // A null marker becomes -1, which the range check turns into "unknown" together with any value
    // above 7.
    const int32_t type = marker ? marker->type.m_value : -1;
    return type >= 0 && type < kMarkerTypeCount ? kMarkerTypeNames[type] : "unknown";
}

void puiStateInGameMapManager::load()
{
    // Room is taken once here; openLevelMap and addMarker then write their names, keys and texts
    // into the same strings.
    m_levelFile.reserve(kNameRoom);
    m_markerKey.reserve(kNameRoom);
    m_markerText.reserve(kTextRoom);
    createLevelMaps(false);
    guiState::load();
    Zendel::zdiGuiService* service = loadOwnSceneReadyFirst(kSceneFile);
    if (!service)
        return;
    const Zendel::zdiGuiHandle controls = service->findControlDeep("grp_controls_pc", m_scene);
    registerControl(service->findControl("but_choice_back", controls), kBack);
    registerControl(service->findControl("but_choice_legend", controls), kLegend);
    registerControl(service->findControl("but_choice_markers", controls), kMarkers);
    setSceneInt(false);
    // The pool is every "marker_N" control numbered without a gap from 1.
    if (m_pool.isEmpty())
        for (int32_t n = 1;; ++n)
        {
            // The first missing number ends the pool: with marker_1 to marker_12 and marker_14 in
            // the scene, it holds 12 icons.
            char name[32];
            std::snprintf(name, sizeof(name), "marker_%d", n);
            if (!service->hasControl(name, m_scene))
                break;
            auto* icon = CommonCore::create<puiMapIcon>(kStateInGameMapManagerSourcePath, kIconLine);
            if (!icon)
                break;
            if (!m_pool.pushBack(icon))
            {
                // An icon the pool could not take has no owner, so it is destroyed here with the
                // same path and line it was created with.
                CommonCore::destroy(icon, kStateInGameMapManagerSourcePath, kIconLine);
                break;
            }
            icon->control = service->findControl(name, m_scene);
            icon->pivotX = service->getWidth(icon->control) * 0.5f;
            icon->pivotY = service->getHeight(icon->control) * 0.5f;
            service->setVisible(icon->control, false);
            // Icons enter the free list in number order, and takeIcon takes from the front, so
            // marker_1 is the first to be used.
            m_freeIcons.pushBack(icon);
        }
    // Room for every icon of the pool in both lists: placing and releasing
    // the markers asks the host for nothing.
    m_freeIcons.reserve(m_pool.getCount());
    m_activeIcons.reserve(m_pool.getCount());
    bindFixedIcon(m_mainCharacterPositionIcon, "mainCharacterPosition", 16.5f, 24.0f, false);
    bindFixedIcon(m_mainCharacterPositionTranspIcon, "mainCharacterPosition_transp", 16.5f, 24.0f, false);
    bindFixedIcon(m_mainCharacterOrientationIcon, "mainCharacterOrientation", 0.0f, 40.0f, false);
    bindFixedIcon(m_mainCharacterOrientationTranspIcon, "mainCharacterOrientation_transp", 0.0f, 40.0f, false);
    bindFixedIcon(m_secondCharacterPositionIcon, "secondCharacterPosition", 0.0f, 0.0f, true);
    m_legend.setHandle(service->findControl("snc_book_map_legend", m_scene));
    service->setDisplayOrder(m_legend.getHandle(), kLegendOrder);
    resetScreen();
    setSceneInt(false);
}

// Prepares an icon that belongs to a character and not to a marker. The pivot is an offset from
// the control's own position and is the point that placeIconRotated holds on the map. The service
// is used unchecked: load has already returned when there is none.
void puiStateInGameMapManager::bindFixedIcon(puiMapIcon& icon, const char* name, float pivotX, float pivotY,
                                             bool pivotAtCentre)
{
    Zendel::zdiGuiService* service = stateInGameMapManagerGui();
    icon.control = service->findControl(name, m_scene);
    icon.pivotX = pivotAtCentre ? service->getWidth(icon.control) * 0.5f : pivotX;
    icon.pivotY = pivotAtCentre ? service->getHeight(icon.control) * 0.5f : pivotY;
    service->setVisible(icon.control, false);
}

void puiStateInGameMapManager::hideFixedIcons()
{
    Zendel::zdiGuiService* service = stateInGameMapManagerGui();
    if (!service)
        return;
    for (const puiMapIcon* icon :
         {&m_mainCharacterPositionIcon, &m_mainCharacterPositionTranspIcon, &m_mainCharacterOrientationIcon,
          &m_mainCharacterOrientationTranspIcon, &m_secondCharacterPositionIcon})
        service->setVisible(icon->control, false);
}

void puiStateInGameMapManager::createLevelMaps(bool loadNow)
{
    const uint32_t count = pliMapsLibrary::getLevelMapCount();
    for (uint32_t i = 0; i < count; ++i)
    {
        const pliLevelMap* levelMap = pliMapsLibrary::getLevelMap(i);
        const char* id = levelMap ? levelMap->id_level.getName() : nullptr;
        // A level without a name could not be matched by openLevelMap, so it gets no screen.
        if (!id || !id[0])
            continue;
        auto* screen = CommonCore::create<puiStateInGameMap>(kStateInGameMapManagerSourcePath, kLevelMapLine, id);
        if (!screen)
            continue;
        if (!m_levelMaps.pushBack(screen))
        {
            // The screen is not yet a child and is in no list, so nothing else would free it.
            screen->destroy(kDestroyFree);
            continue;
        }
        // After a library reload the new screen is loaded here, before it joins the children; the
        // call from load leaves this step out.
        if (loadNow)
            screen->load();
        addChild(screen);
    }
    // When the library is reloaded while the manager is open, startOpen and onOpened are already
    // past. The map is therefore opened here, and the markers are asked for again through the
    // pending flag.
    if (isOpen())
    {
        openLevelMap();
        m_refreshPending = true;
    }
}

// Takes down the screens in a fixed order. The icons go first because active ones point at markers
// of the library, then the current map is closed and forgotten, and only then are the screens
// destroyed, so m_currentMap never points at a freed screen.
void puiStateInGameMapManager::destroyLevelMaps()
{
    releaseAllIcons();
    if (m_currentMap)
        m_currentMap->requestClose();
    m_currentMap = nullptr;
    for (int32_t i = 0; i < m_levelMaps.getCount(); ++i)
    {
        // A screen leaves the children before it is destroyed, so the parent does not keep a
        // pointer to freed memory.
        removeChild(m_levelMaps[i]);
        m_levelMaps[i]->destroy(kDestroyFree);
    }
    m_levelMaps.clear();
    // The screens that were still closing are gone: whether the rest are
    // idle is known again.
    guiState::advanceTransition(nullptr);
}

puiStateInGameMap* puiStateInGameMapManager::findLevelMap(const char* levelId) const
{
    for (int32_t i = 0; i < m_levelMaps.getCount(); ++i)
        if (stateInGameMapManagerSameText(m_levelMaps[i]->getLevelId(), levelId))
            return m_levelMaps[i];
    return nullptr;
}

void puiStateInGameMapManager::openLevelMap()
{
    pgmGAcGameState* gameState = puiGetGameState();
    if (!gameState)
        return;
    // Worked on in the room kept from the screen's load.
    CommonCore::zdString& level = m_levelFile;
    // The level name is reduced in place before the search, since the screens are compared by the
    // bare level id.
    level.assignKeepingRoom(gameState->getLevelName().getString().c_str());
    CommonCore::zdStringUtil::getFileNameWithoutExtension(level);
    // Without a matching screen m_currentMap is left as it is, which is null after a closing; the
    // manager then opens with no map under it.
    if (puiStateInGameMap* screen = findLevelMap(level.c_str()))
    {
        m_currentMap = screen;
        screen->open();
    }
}

// Switches between the full map and the quick one, which is more transparent and has no bottom
// bar. The mode is stored before the service is looked up, so startOpen can apply it later even if
// there is no service now.
void puiStateInGameMapManager::setMode(bool quick)
{
    m_quickMode = quick;
    // The manager never carries the visible mark: in the book the book's own
    // commands (cancel, tabs, next member) must still reach the book beside
    // it, and the quick map leaves the input to the exploration overlay.
    // Its own keys are read in onInput, in book mode only.
    if (m_currentMap)
        m_currentMap->setMode(quick);
    Zendel::zdiGuiService* service = stateInGameMapManagerGui();
    if (!service)
        return;
    service->setOpacity(m_scene, quick ? kQuickOpacity : 1.0f);
    service->setVisible(service->findControl("scn_bottom", m_scene), !quick);
}

void puiStateInGameMapManager::handleMessage(const guiMessage& message)
{
    // For a host event the second parameter carries the address of the event as an integer; zero
    // means there is none to read.
    if (message.kind == guiMessageKind::HOST_EVENT && message.param2)
        onLibraryEvent(*reinterpret_cast<const gcoGameEvent*>(message.param2));
    else if (message.kind == kMapChanged && m_currentMap)
    {
        pgmGAcGameState* gameState = puiGetGameState();
        // The current map screen sends this after taking the new name and renewing its projection,
        // so the name finds the new map and the icons are placed by its matrix.
        const pliMap* map = pliMapsLibrary::findMap(m_currentMap->getLevelId(), m_currentMap->getCurrentMapName());
        if (gameState && map)
            rebuildMarkers(map, gameState->getWorld());
    }
}

void puiStateInGameMapManager::onLibraryEvent(const gcoGameEvent& event)
{
    // Events of another kind, with another first parameter or about another file are dropped here,
    // so only the maps library touches the screens.
    if (event.kind != gcoGameEventKind::LIBRARY || event.param1 != 0 ||
        !gcoEventNamesFile(event, pliMapsLibrary::kFileName))
        return;
    // Code 0 takes the screens down and code 1 builds them again from the library's new content.
    if (event.code == 0)
        destroyLevelMaps();
    else if (event.code == 1)
    {
        // A reload that was not announced still leaves one screen per level.
        if (!m_levelMaps.isEmpty())
            destroyLevelMaps();
        createLevelMaps(true);
    }
}

void puiStateInGameMapManager::onMessage(const guiMessage& message)
{
    puiState::onMessage(message);
    handleMessage(message);
}

// Library events matter while the manager is closed too: without this the screens would still be
// those of the library before the reload.
void puiStateInGameMapManager::onMessageWhileClosed(const guiMessage& message) { handleMessage(message); }

// Carries out a command for both the buttons and the keys, which onInput sends here. An unknown id
// returns before the button texts are renewed.
void puiStateInGameMapManager::onControlActivated(int32_t controlId)
{
    switch (controlId)
    {
    case kBack:
        if (guiMessagesPool* pool = guiMessagesPool::getInstance())
            pool->postMessage(kInGameRoot, kBackToExplore, 0, 0, 0);
        break;
    case kLegend:
        puiPlayUISound("ui_ingame_book_valid");
        // The animation is chosen from the state before the flip: a legend that is shown plays its
        // closing, and the flag is turned afterwards.
        m_legend.playAnimation(m_legendShown ? "CloseLegend" : "OpenLegend");
        m_legendShown = !m_legendShown;
        break;
    case kMarkers:
        puiPlayUISound("ui_ingame_book_valid");
        m_markersDescShown = !m_markersDescShown;
        // Descriptions live in two places, the labels of the map's scene and the text groups of
        // this screen's icons, and both must follow the flag.
        if (m_currentMap)
            m_currentMap->setXuiLabelsVisible(m_markersDescShown);
        updateMarkerTextsVisibility();
        break;
    default:
        return;
    }
    updateButtonTexts();
}

void puiStateInGameMapManager::setLegendShown(bool shown)
{
    // Sets the state outright and makes no sound, unlike the legend command. The animation is
    // played even if the legend is already in the state asked for.
    m_legend.playAnimation(shown ? "OpenLegend" : "CloseLegend");
    m_legendShown = shown;
    updateButtonTexts();
}

void puiStateInGameMapManager::setMarkersDescShown(bool shown)
{
    m_markersDescShown = shown;
    if (m_currentMap)
        m_currentMap->setXuiLabelsVisible(shown);
    updateMarkerTextsVisibility();
    updateButtonTexts();
}

void puiStateInGameMapManager::updateButtonTexts()
{
    Zendel::zdiGuiService* service = stateInGameMapManagerGui();
    if (!service)
        return;
    const Zendel::zdiGuiHandle controls = service->findControlDeep("grp_controls_plat", m_scene);
    // A button names what the next press will do, so a shown state carries the key of the hiding
    // text.
    service->setText(service->findControl("but_choice_markers", controls),
                     m_markersDescShown ? "#GUI_CONTROL_HIDE_MARKERS_DESC" : "#GUI_CONTROL_SHOW_MARKERS_DESC", 0);
    service->setText(service->findControl("but_choice_legend", controls),
                     m_legendShown ? "#GUI_CONTROL_HIDE_LEGEND" : "#GUI_CONTROL_SHOW_LEGEND", 0);
}

void puiStateInGameMapManager::startOpen()
{
    puiState::startOpen();
    openLevelMap();
    // The mode is applied after openLevelMap, because setMode passes it on to m_currentMap, which
    // has only just been chosen.
    setMode(m_quickMode);
}

void puiStateInGameMapManager::updateOpening(const gcoFrameData*)
{
    // A map that fails to show closes itself, and is not waited for then.
    if (m_currentMap && m_currentMap->isOpen())
    {
        // The map counts as shown once its own showMap has succeeded, so its scale and origin are
        // set before this screen finishes opening.
        if (m_currentMap->isShown())
            nextTransitionPhase();
        return;
    }
    if (isResourceRequestIdle())
        nextTransitionPhase();
}

void puiStateInGameMapManager::onOpened()
{
    puiState::onOpened();
    // The markers are not built here but in the first update that finds the map shown.
    m_refreshPending = true;
    m_legend.playAnimation("Normal");
    // The legend returns to its resting animation, so the flag is reset with it; otherwise the
    // next press would play the closing of a legend that is not open.
    m_legendShown = false;
    updateMarkerTextsVisibility();
    updateButtonTexts();
    setSceneInt(true);
    if (Zendel::zdiGuiService* service = stateInGameMapManagerGui())
        service->showScene(m_scene, true);
}

void puiStateInGameMapManager::updateOpen(const gcoFrameData* frame)
{
    puiState::updateOpen(frame);
    // The flag stays set until a shown map is found, so a map that takes longer to open delays the
    // markers without losing them.
    if (m_refreshPending && m_currentMap && m_currentMap->isShown())
        refreshMap();
    if (puiGetGameState() && m_currentMap)
        placeCharacterIcons();
    // Runs after a possible rebuild, so DYNAMIC markers just added get their visibility from their
    // conditions in the same update.
    updateDynamicIcons();
    drawSquadMarks();
}

void puiStateInGameMapManager::updateClosing(const gcoFrameData*) { nextTransitionPhase(); }

void puiStateInGameMapManager::onClosed()
{
    setSceneInt(false);
    if (Zendel::zdiGuiService* service = stateInGameMapManagerGui())
        service->showScene(m_scene, false);
    // The active icons go back to the pool, which leaves the whole pool free for the next opening.
    releaseAllIcons();
    if (m_currentMap)
        m_currentMap->requestClose();
    m_currentMap = nullptr;
    m_refreshPending = false;
    hideFixedIcons();
    puiState::onClosed();
}

void puiStateInGameMapManager::onInput(const gcoFrameData*)
{
    if (m_quickMode)
        return;
    Zendel::zdiInputService* input = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getInputService);
    if (!input)
        return;
    // The legend key is ignored while its animation runs, so a quick second press cannot cut the
    // movement short. The markers key has no such wait.
    const bool legend = input->isKeyPressed(kShowLegendCommand) && !m_legend.isAnimationPlaying();
    const bool markers = input->isKeyPressed(kShowMarkersDescCommand);
    if (legend)
        onControlActivated(kLegend);
    if (markers)
        onControlActivated(kMarkers);
}

// Fills the map once it is shown. The caller has checked m_currentMap, which is used here without
// a test.
void puiStateInGameMapManager::refreshMap()
{
    m_refreshPending = false;
    pgmGAcGameState* gameState = puiGetGameState();
    if (!gameState)
        return;
    placeCharacterIcons();
    if (const pliMap* map = pliMapsLibrary::findMap(m_currentMap->getLevelId(), m_currentMap->getCurrentMapName()))
        rebuildMarkers(map, gameState->getWorld());
}

// Starts the markers again from nothing: text markers go to the map's labels and icon markers take
// icons from the pool. Conditions are checked here, once, for all but DYNAMIC markers, so a change
// in them shows only after the next rebuild.
void puiStateInGameMapManager::rebuildMarkers(const pliMap* map, Zendel::zdiWorld* world)
{
    // The labels have to be empty first, because addXuiMarker adds to a text it finds and would
    // stack the new round on the old one.
    if (m_currentMap)
        m_currentMap->clearXuiTexts();
    releaseAllIcons();
    if (!world || !map)
        return;
    const uint32_t count = pliMap::getMarkerCount(map);
    for (uint32_t i = 0; i < count; ++i)
    {
        const pliMarkerBase* marker = pliMap::getMarker(map, i);
        if (marker && m_currentMap && marker->isKindOf(pliMarkerXui::getStaticMetadata()) &&
            pliMarkerBase::checkConditions(marker, world))
            m_currentMap->addXuiMarker(marker);
    }
    // Type by type, objectives first: a full pool drops the later types.
    for (int32_t type = 0; type < kMarkerTypeCount; ++type)
        for (uint32_t i = 0; i < count; ++i)
        {
            // With two icons in the pool and markers exit, objective and npc, all with objects in
            // the world, the passes for types 0 and 5 use both icons and the exit, type 6, gets
            // none.
            const pliMarker* marker = asIconMarker(pliMap::getMarker(map, i));
            // A DYNAMIC marker takes an icon even while its conditions fail, so that
            // updateDynamicIcons can reveal it later without a rebuild.
            if (marker && marker->type.m_value == type &&
                (isDynamic(marker) || pliMarkerBase::checkConditions(marker, world)))
                addMarker(marker, world);
        }
    updateMarkerTextsVisibility();
}

// Gives a marker an icon at the world object of the same name and adds its text on the side it
// asks for. Without such an object, or with one that has no scene node, the marker is left out.
void puiStateInGameMapManager::addMarker(const pliMarker* marker, Zendel::zdiWorld* world)
{
    Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
    Zendel::zdiGuiService* service = stateInGameMapManagerGui();
    if (!scene || !service || !marker)
        return;
    Zendel::zdiEngineObject* object = scene->findObjectByName(world, marker->name.get());
    const Zendel::zdiSceneNode node = object ? object->getSceneNode() : 0;
    if (!node)
        return;
    pgmGAcGameState* gameState = puiGetGameState();
    CommonCore::zdString& key = m_markerKey;
    pliMarkerBase::buildText(key, marker, gameState ? gameState->getQuestController() : nullptr);
    CommonCore::zdUniString& text = m_markerText;
    // With an empty key the shared text still holds what an earlier marker wrote, which is why the
    // key, and not the text, is tested before a label is written.
    if (!key.isEmpty())
        gcoGetLocalizedText(key.c_str(), text);
    const char* typeName = markerTypeName(marker);
    // Listable markers of one name and type share an icon and only add lines to it. The shared
    // icon keeps the first marker, whose conditions then decide for it if it is DYNAMIC.
    puiMapIcon* icon = marker->listable ? findListedIcon(marker->name.get(), typeName) : nullptr;
    if (!icon)
    {
        icon = takeIcon();
        // The pool is used up, so the marker is dropped.
        if (!icon)
            return;
        icon->marker = marker;
        icon->node = node;
        icon->typeName = typeName;
        // The type names are this screen's short constants.
        char visualName[64];
        // For a merchant this gives XuiVisual_map_marker_merchant. The longest type name,
        // objective_secondary, makes 40 characters.
        std::snprintf(visualName, sizeof visualName, "XuiVisual_map_marker_%s", typeName);
        if (const Zendel::zdiGuiHandle visual = service->findVisual(visualName))
        {
            service->setTextureFromHandle(icon->control, visual);
            const float width = service->getWidth(visual);
            const float height = service->getHeight(visual);
            // Pool icons change type from one use to the next, so the size and the pivot are taken
            // from the visual along with its texture, before the icon is centred by its width and
            // height.
            service->setSize(icon->control, width, height);
            icon->pivotX = width * 0.5f;
            icon->pivotY = height * 0.5f;
        }
        float position[3];
        if (nodePosition(node, position))
            placeIconAtWorld(*icon, position);
    }
    service->setVisible(icon->control, true);
    // The texts of the two objective kinds of one object gather in one list.
    puiMapIcon* target = nullptr;
    // Only the text moves, and each kind keeps its own icon: a secondary objective on an object
    // that already has a listable objective icon writes its line into that icon's list.
    if (stateInGameMapManagerSameText(typeName, "objective"))
        target = findListedIcon(marker->name.get(), "objective_secondary");
    else if (stateInGameMapManagerSameText(typeName, "objective_secondary"))
        target = findListedIcon(marker->name.get(), "objective");
    if (!target)
        target = icon;
    const int32_t side = pliMarker::getTextPosition(marker);
    // In quick mode, or for a marker without a key, the empty text makes addMarkerText hide the
    // labels on that side.
    if (!m_quickMode && !key.isEmpty())
    {
        const Zendel::zdiGuiHandle label = addMarkerText(*target, text.c_str() ? text.c_str() : u"", side);
        if (label)
            layoutMarkerText(*target, label, side);
    }
    else
        addMarkerText(*target, u"", side);
}

puiMapIcon* puiStateInGameMapManager::findListedIcon(const char* name, const char* typeName)
{
    // Only active icons are searched. A released icon may still hold the marker of its last use,
    // but nothing looks at it until addMarker has written a new one.
    for (int32_t i = 0; i < m_activeIcons.getCount(); ++i)
    {
        puiMapIcon* icon = m_activeIcons[i];
        if (icon->marker && icon->marker->listable && stateInGameMapManagerSameText(icon->marker->name.get(), name) &&
            stateInGameMapManagerSameText(icon->typeName, typeName))
            return icon;
    }
    return nullptr;
}

puiMapIcon* puiStateInGameMapManager::takeIcon()
{
    // Room in the active list is secured before the icon leaves the free one, so a failure cannot
    // leave it in neither list.
    if (m_freeIcons.isEmpty() || !m_activeIcons.reserve(m_activeIcons.getCount() + 1))
        return nullptr;
    puiMapIcon* icon = m_freeIcons[0];
    m_freeIcons.removeAt(0);
    m_activeIcons.pushBack(icon);
    return icon;
}

// Released icons go back in front, in their order; only the icon control is
// hidden, its texts stay for its next use.
void puiStateInGameMapManager::releaseAllIcons()
{
    Zendel::zdiGuiService* service = stateInGameMapManagerGui();
    // Room for all of them is asked for first, so either every icon goes back or none does. The
    // two lists together hold the pool, for which load has already made room.
    if (!m_freeIcons.reserve(m_freeIcons.getCount() + m_activeIcons.getCount()))
        return;
    for (int32_t i = 0; i < m_activeIcons.getCount(); ++i)
    {
        if (service)
            service->setVisible(m_activeIcons[i]->control, false);
        // Inserting at i keeps the order: active 1, 2 and free 3, 4 become free 1, 2, 3, 4, so an
        // unchanged set of markers takes the same icons again.
        m_freeIcons.insertAt(i, m_activeIcons[i]);
    }
    m_activeIcons.clear();
}

// Walks from the icon through marker_texts to the numbered list, passing through the content
// control at each level. The result is the list's own content control, or 0 when that side has no
// list. The caller must have checked the service.
Zendel::zdiGuiHandle puiStateInGameMapManager::findTextList(const puiMapIcon& icon, int32_t position) const
{
    Zendel::zdiGuiService* service = stateInGameMapManagerGui();
    const Zendel::zdiGuiHandle texts = service->findControl("marker_texts", service->getContentControl(icon.control));
    char name[32];
    std::snprintf(name, sizeof(name), "marker_texts_list_%d", position);
    const Zendel::zdiGuiHandle list = service->findControl(name, service->getContentControl(texts));
    return list ? service->getContentControl(list) : 0;
}

// Puts a text into the first hidden label of one side and returns that label, or hides all the
// labels of that side when the text is empty. Visibility is the only record of which labels are
// taken.
Zendel::zdiGuiHandle puiStateInGameMapManager::addMarkerText(puiMapIcon& icon, const char16_t* text, int32_t position)
{
    Zendel::zdiGuiService* service = stateInGameMapManagerGui();
    if (!service)
        return 0;
    const Zendel::zdiGuiHandle list = findTextList(icon, position);
    const bool empty = !text || !text[0];
    Zendel::zdiGuiHandle label = 0;
    for (int32_t i = 1; i <= kTextsPerList && list; ++i)
    {
        char name[32];
        std::snprintf(name, sizeof(name), "marker_text_%i", i);
        const Zendel::zdiGuiHandle found = service->findControlDeep(name, list);
        // A missing number is skipped and does not end the search, unlike in the pool of icons.
        if (!found)
            continue;
        label = found;
        if (empty)
        {
            service->setVisible(label, false);
            continue;
        }
        // With labels 1 and 2 visible, the text goes into marker_text_3 and the search stops
        // there.
        if (!service->isVisible(label))
        {
            service->setTextWide(label, text);
            service->setVisible(label, true);
            return label;
        }
    }
    // A full list shows no sixth text: the caller gets no label to lay out.
    return empty ? label : 0;
}

// Sizes a label just filled and places it after the lines already in its list, then moves the list
// so the block keeps its place beside the icon. It is called only with a label from addMarkerText,
// which means the service and the list exist.
void puiStateInGameMapManager::layoutMarkerText(puiMapIcon& icon, Zendel::zdiGuiHandle label, int32_t position)
{
    Zendel::zdiGuiService* service = stateInGameMapManagerGui();
    const Zendel::zdiGuiHandle list = findTextList(icon, position);
    const float textWidth = service->getTextLineWidth(label, 0);
    const float textHeight = service->getTextLineHeight(label, 0);
    const Zendel::zdiGuiHandle content = service->getContentControl(icon.control);
    const float iconWidth = service->getWidth(content);
    const float iconHeight = service->getHeight(content);
    const float listWidth = service->getWidth(list);
    const float listHeight = service->getHeight(list);
    // The height the list has gained over its base is the room earlier lines take, so it must be
    // read before the list grows below. With texts 20 high the first line has d = 0 and the second
    // d = 22.
    const float d = listHeight - service->getBaseHeight(list);
    const float labelWidth = textWidth + kTextPadding;
    service->setSize(label, labelWidth, textHeight);
    service->setSize(list, listWidth, listHeight + textHeight + kLineGap);
    float listPosition[3];
    service->getPosition(list, listPosition);
    float labelPosition[3] = {0.0f, 0.0f, 0.0f};
    switch (position)
    {
    case pliLibTextPosition_LEFT:
        // The label ends 5 short of the icon whatever its length: a text 90 wide makes a label of
        // 100, placed at -105.
        labelPosition[0] = -labelWidth - kTextGap;
        labelPosition[1] = iconHeight * 0.5f + d;
        listPosition[1] -= textHeight * 0.5f;
        break;
    case pliLibTextPosition_RIGHT:
        labelPosition[0] = iconWidth + kTextGap;
        labelPosition[1] = iconHeight * 0.5f + d;
        // Half a line up for each text keeps the block centred on the icon. With an icon 40 high
        // and lines of 20, one line covers 10 to 30, and two lines cover 0 to 42.
        listPosition[1] -= textHeight * 0.5f;
        break;
    case pliLibTextPosition_TOP:
        labelPosition[0] = (iconWidth - labelWidth) * 0.5f;
        labelPosition[1] = d;
        // The list rises by a whole line for each text, so the block grows upwards from the icon's
        // top edge.
        listPosition[1] -= textHeight;
        break;
    default:
        // Below the icon the list stays where it is, and each new line goes under the ones before
        // it.
        labelPosition[0] = (iconWidth - labelWidth) * 0.5f;
        labelPosition[1] = d + iconHeight;
        break;
    }
    service->setPosition3(label, labelPosition);
    service->setPosition3(list, listPosition);
}

void puiStateInGameMapManager::updateMarkerTextsVisibility()
{
    Zendel::zdiGuiService* service = stateInGameMapManagerGui();
    if (!service)
        return;
    // The whole text group is switched and not its labels, whose own visibility tells
    // addMarkerText which of them are taken.
    for (int32_t i = 0; i < m_activeIcons.getCount(); ++i)
        service->setVisible(service->findControl("marker_texts", service->getContentControl(m_activeIcons[i]->control)),
                            m_markersDescShown);
}

void puiStateInGameMapManager::placeIconCentred(puiMapIcon& icon, float px, float py)
{
    Zendel::zdiGuiService* service = stateInGameMapManagerGui();
    if (!service || !m_currentMap)
        return;
    // Turns a picture pixel into a scene position and steps back by half the icon. Pixel 400 at
    // scale 0.5 with origin 100 is 300, and an icon 32 wide is put at 284.
    const float position[3] = {
        px * m_currentMap->getScaleX() + m_currentMap->getOriginX() - service->getWidth(icon.control) * 0.5f,
        py * m_currentMap->getScaleY() + m_currentMap->getOriginY() - service->getHeight(icon.control) * 0.5f, 0.0f};
    service->setPosition3(icon.control, position);
}

void puiStateInGameMapManager::placeIconAtWorld(puiMapIcon& icon, const float world[3])
{
    if (!m_currentMap)
        return;
    float px = 0.0f;
    float py = 0.0f;
    m_currentMap->projectToPixel(world, px, py);
    placeIconCentred(icon, px, py);
}

// The host turns a control about its centre; the shift keeps the pivot on
// the map point.
void puiStateInGameMapManager::placeIconRotated(puiMapIcon& icon, float px, float py, float angle)
{
    Zendel::zdiGuiService* service = stateInGameMapManagerGui();
    if (!service || !m_currentMap)
        return;
    // This is the pivot's offset from the centre, and (rx, ry) below is where the turn takes it.
    // For a 40 by 40 icon with pivot (0, 40) and a quarter turn, (-20, 20) becomes (20, 20), so
    // the icon goes to the point minus (40, 40); its centre is then 20 short on both axes and the
    // pivot lands on the point.
    const float dx = icon.pivotX - service->getWidth(icon.control) * 0.5f;
    const float dy = icon.pivotY - service->getHeight(icon.control) * 0.5f;
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    const float rx = dx * c + dy * s;
    const float ry = -dx * s + dy * c;
    const float position[3] = {px * m_currentMap->getScaleX() + m_currentMap->getOriginX() - icon.pivotX + dx - rx,
                               py * m_currentMap->getScaleY() + m_currentMap->getOriginY() - icon.pivotY + dy - ry,
                               0.0f};
    service->setPosition3(icon.control, position);
    service->setRotation(icon.control, angle);
}

void puiStateInGameMapManager::placeCharacterIcon(puiMapIcon& icon, const pgmGAcCharacter* character, float angle)
{
    if (!character || !m_currentMap)
        return;
    const CommonCore::zdMatrix44 matrix = character->getWorldMatrix();
    // The fourth row of the world matrix holds the character's place.
    const float world[3] = {matrix.m[3][0], matrix.m[3][1], matrix.m[3][2]};
    float px = 0.0f;
    float py = 0.0f;
    m_currentMap->projectToPixel(world, px, py);
    placeIconRotated(icon, px, py, angle);
}

void puiStateInGameMapManager::placeCharacterIcons()
{
    pgmGAcGameState* gameState = puiGetGameState();
    const pgmGAcCharacter* character = gameState ? gameState->getControlledCharacter() : nullptr;
    Zendel::zdiGuiService* service = stateInGameMapManagerGui();
    if (!character || !service || !m_currentMap)
        return;
    // The position icons turn with the character. The north angle adds the turn of the map
    // picture, so the same heading can point differently on two maps.
    const float heading = character->getRotation().z - kStateInGameMapManagerHalfPi + m_currentMap->getNorthAngle();
    placeCharacterIcon(m_mainCharacterPositionIcon, character, heading);
    placeCharacterIcon(m_mainCharacterPositionTranspIcon, character, heading);
    service->setVisible(m_mainCharacterPositionIcon.control, true);
    service->setVisible(m_mainCharacterPositionTranspIcon.control, true);
    float camera[3] = {0.0f, 0.0f, 0.0f};
    if (Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface())
        host->getCameraRotationDegrees(camera);
    // The orientation icons follow the camera instead, whose angle comes in degrees: 90 becomes a
    // quarter turn, plus the fixed quarter turn, plus the north angle. Without a host the angle
    // stays 0.
    const float view =
        camera[2] * kStateInGameMapManagerPi / 180.0f + kStateInGameMapManagerHalfPi + m_currentMap->getNorthAngle();
    placeCharacterIcon(m_mainCharacterOrientationIcon, character, view);
    placeCharacterIcon(m_mainCharacterOrientationTranspIcon, character, view);
    service->setVisible(m_mainCharacterOrientationIcon.control, true);
    service->setVisible(m_mainCharacterOrientationTranspIcon.control, true);
}

// Icons follow their objects; a DYNAMIC marker shows while its conditions hold.
void puiStateInGameMapManager::updateDynamicIcons()
{
    Zendel::zdiGuiService* service = stateInGameMapManagerGui();
    pgmGAcGameState* gameState = puiGetGameState();
    if (!service)
        return;
    for (int32_t i = 0; i < m_activeIcons.getCount(); ++i)
    {
        puiMapIcon& icon = *m_activeIcons[i];
        float position[3];
        // Every active icon is moved, not just the DYNAMIC ones, since a marker's object may move
        // whatever its refresh mode is.
        if (nodePosition(icon.node, position))
            placeIconAtWorld(icon, position);
        // Other markers keep the visibility addMarker gave them. Without a game state the
        // conditions cannot be checked, and a DYNAMIC icon is hidden.
        if (isDynamic(icon.marker))
            service->setVisible(icon.control,
                                gameState && pliMarkerBase::checkConditions(icon.marker, gameState->getWorld()));
    }
}

// With the game manager's squad switch on, each squad of the world is marked
// on the map: red when it has both fight interactions and fight-won actions,
// violet with fight interactions only, yellow with won actions only.
void puiStateInGameMapManager::drawSquadMarks()
{
    const pmaGameManager* game = pmaGameManager::getInstance();
    pgmGAcGameState* gameState = puiGetGameState();
    if (!game || !game->drawSquadWinActionAndFight() || !gameState || !m_currentMap || !m_currentMap->isShown())
        return;
    Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
    Zendel::zdiDebugDrawService* draw = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getDebugDrawService);
    Zendel::zdiWorld* world = gameState->getWorld();
    if (!scene || !draw || !world)
        return;
    for (Zendel::zdiEngineObject* object = scene->firstWorldObject(world); object;
         object = scene->nextWorldObject(world, object))
    {
        auto* squad = gcoInstanceAs<pgmGAcSquad>(object->getGameObject());
        // The walk covers all objects of the world, and those that are not squads are passed over
        // here.
        if (!squad)
            continue;
        const bool fight = squad->hasFightInteractions();
        const bool won = squad->hasFightWonActions();
        if (!fight && !won)
            continue;
        const CommonCore::zdVec3 at = squad->getWorldMatrix().getTranslation();
        const float world3[3] = {at.x, at.y, at.z};
        float px = 0.0f;
        float py = 0.0f;
        m_currentMap->projectToPixel(world3, px, py);
        // The same step from pixel to scene position as in placeIconCentred, but without taking
        // off half an icon, as the mark has no control.
        const float x = px * m_currentMap->getScaleX() + m_currentMap->getOriginX();
        const float y = py * m_currentMap->getScaleY() + m_currentMap->getOriginY();
        // Having both is tested first, because the next branch would also accept such a squad and
        // draw it violet.
        if (fight && won)
            draw->drawScreenText(x, y, 1.0f, 0.0f, 0.0f, 1.0f, "X");
        else if (fight)
            draw->drawScreenText(x, y, 128.0f / 255.0f, 0.0f, 1.0f, 1.0f, "X");
        else
            draw->drawScreenText(x, y, 1.0f, 1.0f, 0.0f, 1.0f, "X");
    }
}
} // namespace ZendelGame
