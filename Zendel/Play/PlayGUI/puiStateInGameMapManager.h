#pragma once
// puiStateInGameMapManager: the map screen of the game played (id 69,
// "gui_ingame_book_map.gui"). It owns one level map screen per level map of
// the maps library and opens the one of the level played; over that map it
// draws the controlled character's position and view icons, the map's
// markers (icons from the scene's pool at the marked world objects, by type,
// with up to five texts beside each on one of four sides) and a legend. The
// in-game root switches it in: the book's map tab in book mode, the quick
// map in quick mode (dimmed, no marker texts, no input).

#include "Common/CommonCore/zdString.h"
#include "Common/CommonCore/zdUniString.h"
#include "Common/CommonCore/zdVector.h"
#include "Game/GameGUI/guiControlItem.h"
#include "Play/PlayGUI/puiMapIcon.h"
#include "Play/PlayGUI/puiState.h"

namespace Zendel
{
class zdiWorld;
}

namespace ZendelGame
{
class pgmGAcCharacter;
class puiStateInGameMap;
struct gcoGameEvent;
struct pliMap;
struct pliMarker;
struct pliMarkerBase;

class puiStateInGameMapManager : public puiState
{
    GCO_DECLARE_CLASS()

public:
    static constexpr int32_t kId = 69;
    static constexpr const char* kSceneFile = "gui_ingame_book_map.gui";
    static constexpr int32_t kMapChanged = 69;
    // Room the map screens keep from their load for a name or key and for a
    // marker's text.
    static constexpr uint32_t kNameRoom = 64;
    static constexpr uint32_t kTextRoom = 256;
    static constexpr int32_t kBackToExplore = 28;
    static constexpr int32_t kInGameRoot = 36;
    // Control ids.
    static constexpr int32_t kBack = 0;
    static constexpr int32_t kLegend = 1;
    static constexpr int32_t kMarkers = 2;
    // Input commands.
    static constexpr int32_t kShowLegendCommand = 119;
    static constexpr int32_t kShowMarkersDescCommand = 120;

    puiStateInGameMapManager();
    ~puiStateInGameMapManager() override;

    void load() override;
    void onMessage(const guiMessage& message) override;
    void onMessageWhileClosed(const guiMessage& message) override;
    void onControlActivated(int32_t controlId) override;
    void startOpen() override;
    void updateOpening(const gcoFrameData* frame) override;
    void onOpened() override;
    void updateOpen(const gcoFrameData* frame) override;
    void updateClosing(const gcoFrameData* frame) override;
    void onClosed() override;
    void onInput(const gcoFrameData* frame) override;

    void setMode(bool quick);
    void createLevelMaps(bool loadNow);
    void destroyLevelMaps();
    void openLevelMap();
    void refreshMap();
    void rebuildMarkers(const pliMap* map, Zendel::zdiWorld* world);
    void addMarker(const pliMarker* marker, Zendel::zdiWorld* world);
    puiMapIcon* takeIcon();
    void releaseAllIcons();
    puiMapIcon* findListedIcon(const char* name, const char* typeName);
    // The label the text went to (or the last one looked at).
    Zendel::zdiGuiHandle addMarkerText(puiMapIcon& icon, const char16_t* text, int32_t position);
    void updateMarkerTextsVisibility();
    void updateButtonTexts();
    void setLegendShown(bool shown);
    void setMarkersDescShown(bool shown);
    void placeIconCentred(puiMapIcon& icon, float px, float py);
    void placeIconAtWorld(puiMapIcon& icon, const float world[3]);
    void placeIconRotated(puiMapIcon& icon, float px, float py, float angle);
    void placeCharacterIcon(puiMapIcon& icon, const pgmGAcCharacter* character, float angle);

    // "objective", "objective_secondary", ... for the marker's type.
    static const char* markerTypeName(const pliMarker* marker);

    puiStateInGameMap* getCurrentMap() const { return m_currentMap; }
    puiStateInGameMap* findLevelMap(const char* levelId) const;
    int32_t getLevelMapCount() const { return m_levelMaps.getCount(); }
    const CommonCore::zdVector<puiMapIcon*>& getActiveIcons() const { return m_activeIcons; }
    int32_t getFreeIconCount() const { return m_freeIcons.getCount(); }
    const puiMapIcon& getPositionIcon() const { return m_mainCharacterPositionIcon; }
    const puiMapIcon& getOrientationIcon() const { return m_mainCharacterOrientationIcon; }
    bool isLegendShown() const { return m_legendShown; }
    bool isMarkersDescShown() const { return m_markersDescShown; }
    bool isQuickMode() const { return m_quickMode; }
    bool isRefreshPending() const { return m_refreshPending; }

private:
    void handleMessage(const guiMessage& message);
    void onLibraryEvent(const gcoGameEvent& event);
    void placeCharacterIcons();
    void bindFixedIcon(puiMapIcon& icon, const char* name, float pivotX, float pivotY, bool pivotAtCentre);
    void hideFixedIcons();
    void layoutMarkerText(puiMapIcon& icon, Zendel::zdiGuiHandle label, int32_t position);
    Zendel::zdiGuiHandle findTextList(const puiMapIcon& icon, int32_t position) const;
    void updateDynamicIcons();
    void drawSquadMarks();

    CommonCore::zdVector<puiStateInGameMap*> m_levelMaps;
    puiMapIcon m_mainCharacterPositionIcon;
    puiMapIcon m_mainCharacterPositionTranspIcon;
    puiMapIcon m_mainCharacterOrientationIcon;
    puiMapIcon m_mainCharacterOrientationTranspIcon;
    puiMapIcon m_secondCharacterPositionIcon;
    guiControlItem m_legend;
    bool m_legendShown = false;
    bool m_markersDescShown = true;
    puiStateInGameMap* m_currentMap = nullptr;
    // The pool's icons, owned here; the two lists share them.
    CommonCore::zdVector<puiMapIcon*> m_pool;
    CommonCore::zdVector<puiMapIcon*> m_freeIcons;
    CommonCore::zdVector<puiMapIcon*> m_activeIcons;
    // A marker's key and text, kept so that the next marker reuses their room.
    CommonCore::zdString m_markerKey;
    CommonCore::zdUniString m_markerText;
    // The level's file name without its folder and extension.
    CommonCore::zdString m_levelFile;
    bool m_refreshPending = false;
    bool m_quickMode = false;
};
} // namespace ZendelGame
