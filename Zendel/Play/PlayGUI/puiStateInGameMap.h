#pragma once
// puiStateInGameMap: the map of one level (id 70). The map manager makes one
// per level map of the maps library and opens the one of the level played.
// It loads the level's map scene ("gui_map_" + level id + ".gui"), shows the
// map picture the game state names, turns the picture's compass into the
// projection from world points to picture pixels, and writes the texts of
// the map's text markers into the scene's "lab_marker_xui_" labels. The map
// manager places its icons with the projection, the scale and the origin.

#include "Common/CommonCore/zdMatrix44.h"
#include "Common/CommonCore/zdString.h"
#include "Common/CommonCore/zdUniString.h"
#include "Common/CommonCore/zdVector.h"
#include "Game/GameGUI/guiControlItem.h"
#include "Play/PlayGUI/puiState.h"

namespace ZendelGame
{
struct pliLevelMap;
struct pliMap;
struct pliMarkerBase;

class puiStateInGameMap : public puiState
{
    GCO_DECLARE_CLASS()

public:
    static constexpr int32_t kId = 70;
    // The map manager, told when another map is shown.
    static constexpr int32_t kMapManager = 69;
    static constexpr int32_t kMapChanged = 69;

    explicit puiStateInGameMap(const char* levelId);

    void load() override;
    void startOpen() override;
    void updateOpening(const gcoFrameData* frame) override;
    void onOpened() override;
    void updateOpen(const gcoFrameData* frame) override;
    void updateClosing(const gcoFrameData* frame) override;

    // The map shown at opening: the one shown last when the level map still
    // has it, else its first (which becomes current); null for none.
    pliMap* chooseMap(const pliLevelMap* levelMap);
    // Shows the picture group named `id`; false while the scene's resources
    // load, without such a group, or when its picture has no pixel size.
    bool showMap(const char* id);
    // The compass of `map` as the world-to-pixel projection; false (the
    // previous projection kept) without a map or for a compass that squashes
    // the world onto a line.
    bool computeProjection(const pliMap* map);
    // The text of a text marker into its label, one line per distinct text.
    void addXuiMarker(const pliMarkerBase* marker);
    void clearXuiTexts();
    void setXuiLabelsVisible(bool visible);
    // Quick mode dims the common frame.
    void setMode(bool quick);

    // A picture pixel (x, y) of a world point.
    void projectToPixel(const float world[3], float& px, float& py) const;

    const char* getLevelId() const { return m_levelId.c_str() ? m_levelId.c_str() : ""; }
    const char* getCurrentMapName() const { return m_currentMapName.c_str() ? m_currentMapName.c_str() : ""; }
    bool isShown() const { return m_shown; }
    const CommonCore::zdMatrix44& getWorldToMap() const { return m_worldToMap; }
    float getNorthAngle() const { return m_northAngle; }
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }
    float getOriginX() const { return m_originX; }
    float getOriginY() const { return m_originY; }
    Zendel::zdiGuiHandle getMapGroup() const { return m_mapGroup; }
    int32_t getXuiLabelCount() const { return m_xuiLabels.getCount(); }

private:
    void gatherLabels(Zendel::zdiGuiHandle group);
    void fitTitle(Zendel::zdiGuiHandle group);
    void followGameState();

    Zendel::zdiGuiHandle m_mapGroup = 0;
    Zendel::zdiGuiHandle m_mapTexts = 0;
    CommonCore::zdVector<guiControlItem> m_xuiLabels;
    // A text marker's control name, key and text, kept for the next marker.
    CommonCore::zdString m_markerControlName;
    CommonCore::zdString m_markerKey;
    CommonCore::zdUniString m_markerText;
    float m_scaleX = 1.0f;
    float m_scaleY = 1.0f;
    float m_originX = 0.0f;
    float m_originY = 0.0f;
    float m_originZ = 0.0f;
    CommonCore::zdMatrix44 m_worldToMap;
    float m_northAngle = 0.0f;
    CommonCore::zdString m_levelId;
    CommonCore::zdString m_currentMapName;
    bool m_shown = false;
};
} // namespace ZendelGame
