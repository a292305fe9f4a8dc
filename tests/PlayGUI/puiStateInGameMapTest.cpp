// The level map on a small scene and maps library of its own: the projection
// its compass gives (and a compass that gives none), the titles fitted to
// their texts, the map chosen at opening and then the one the game state
// names, text markers stacking their lines under their anchor, a picture
// without a size, and the two pages that bring the map up in their modes.
#include "PlayGUI/InGameFixture.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGUI/puiStateInGame.h"
#include "Play/PlayGUI/puiStateInGameBookMap.h"
#include "Play/PlayGUI/puiStateInGameExplore.h"
#include "Play/PlayGUI/puiStateInGameMap.h"
#include "Play/PlayGUI/puiStateInGameMapManager.h"
#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayLibrary/World/pliMapsLibrary.h"

#include <cmath>

using namespace ZendelGame;

namespace
{
// Two maps of one level: "upper" (north up, 100 pixels a compass unit, the
// origin at pixel (100, 100)) and "lower" (the same turned a quarter), and
// a level whose only map squashes the world onto a point.
const char* const kLevelMapsLibrary = R"({
  "library": "library_map.zli",
  "pliMapsLibrary": { "levelSet": {
    "maptest": { "mapSet": {
      "upper": { "compass": { "name": "u", "position": { "x": 0, "y": 0 }, "scale": { "x": 1, "y": 1 },
                              "orientation": { "angle": 0 }, "red": { "x": 199, "y": 99 },
                              "green": { "x": 99, "y": 199 }, "blue": { "x": 99, "y": 99 } },
                 "markerSet": [
                   { "$type": "markerXui", "name": "north", "locKey": "#MAP_CHEST" },
                   { "$type": "markerXui", "name": "north", "locKey": "#MAP_EXIT_CASTLE" },
                   { "$type": "markerXui", "name": "north", "locKey": "#MAP_CHEST" } ] },
      "lower": { "compass": { "name": "l", "position": { "x": 0, "y": 0 }, "scale": { "x": 1, "y": 1 },
                              "orientation": { "angle": 90 }, "red": { "x": 199, "y": 99 },
                              "green": { "x": 99, "y": 199 }, "blue": { "x": 99, "y": 99 } },
                 "markerSet": [ { "$type": "markerXui", "name": "south", "locKey": "#MAP_VALLEY" } ] }
    }},
    "flat": { "mapSet": {
      "point": { "compass": { "name": "p", "position": { "x": 0, "y": 0 }, "scale": { "x": 0, "y": 0 },
                              "orientation": { "angle": 0 }, "red": { "x": 1, "y": 1 },
                              "green": { "x": 1, "y": 1 }, "blue": { "x": 1, "y": 1 } } }
    }}
  }}})";

// "upper" is drawn at twice its picture's size; "blank" names a picture the
// file gives no size.
const char* const kLevelMapScene = R"({"images": {"pic_upper": [200, 100], "pic_lower": [400, 200]},
 "controls": [
  {"name": "upper", "kind": "group", "position": [100, 50], "size": [400, 200], "image": "pic_upper"},
  {"name": "lower", "kind": "group", "position": [100, 50], "size": [400, 200], "image": "pic_lower"},
  {"name": "scn_upper", "kind": "group", "children": [
   {"name": "ctl_map_title", "kind": "label", "position": [300, 0], "size": [150, 30], "text": "ABCDEFGHIJ"},
   {"name": "lab_north", "kind": "label", "position": [10, 100], "size": [200, 20], "text": "Objectives"},
   {"name": "lab_marker_xui_north", "kind": "text", "position": [40, 10], "size": [400, 20]}]},
  {"name": "scn_lower", "kind": "group", "children": [
   {"name": "lab_marker_xui_south", "kind": "text", "position": [40, 10], "size": [400, 20]}]},
  {"name": "scn_book_map", "kind": "group", "children": [
   {"name": "ctl_map_title", "kind": "label", "position": [500, 0], "size": [250, 30],
    "text": "ABCDEFGHIJKLMNOPQRST"}]}]})";

class LevelMapTest : public ZendelTest::InGameTest
{
protected:
    void SetUp() override
    {
        InGameTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(loadLibraryText(kLevelMapsLibrary, "library_map.json"));
        host.gui().addSceneText("gui_map_maptest.gui", kLevelMapScene);
        ASSERT_TRUE(gameState->setLevelName("maptest.zle"));
    }
    void start()
    {
        ASSERT_NO_FATAL_FAILURE(startPlay());
        manager = static_cast<puiStateInGameMapManager*>(root->findDirectChildById(puiStateInGameMapManager::kId));
        ASSERT_NE(manager, nullptr);
        levelMap = manager->findLevelMap("maptest");
        ASSERT_NE(levelMap, nullptr);
    }
    // The book's map tab, standing on its own under the top state.
    puiStateInGameBookMap* addBookMap()
    {
        auto* page = CommonCore::create<puiStateInGameBookMap>("Test\\bookmap", 1);
        puiStateTop::getInstance()->addChild(page);
        page->load();
        return page;
    }
    // The book tab opens the map; frames run until the level map shows
    // (false when it never does).
    bool openByBook(puiStateInGameBookMap*& page)
    {
        page = addBookMap();
        page->open();
        for (int i = 0; i < 10 && !levelMap->isShown(); ++i)
            framesHolding(1, {});
        return levelMap->isShown();
    }
    std::string textOf(const char* name)
    {
        return ZendelTest::narrowText(host.gui().getText(host.gui().findControlDeep(name, levelMap->getScene())));
    }
    void positionOf(const char* name, float out[3])
    {
        host.gui().getPosition(host.gui().findControlDeep(name, levelMap->getScene()), out);
    }

    puiStateInGameMapManager* manager = nullptr;
    puiStateInGameMap* levelMap = nullptr;
};

TEST_F(LevelMapTest, TheCompassGivesTheProjectionOfWorldPointsToPixels)
{
    ASSERT_NO_FATAL_FAILURE(start());
    struct Case
    {
        const char* map;
        float world[3];
        float px, py;
    } cases[] = {
        {"upper", {5000, 0, 0}, 200, 100}, {"upper", {0, 5000, 0}, 100, 200},  {"upper", {0, 0, 300}, 100, 100},
        {"lower", {0, 5000, 0}, 200, 100}, {"lower", {-5000, 0, 0}, 100, 200},
    };
    for (const Case& c : cases)
    {
        ASSERT_TRUE(levelMap->computeProjection(pliMapsLibrary::findMap("maptest", c.map))) << c.map;
        float px = 0.0f;
        float py = 0.0f;
        levelMap->projectToPixel(c.world, px, py);
        EXPECT_NEAR(px, c.px, 1e-3f) << c.map << " " << c.world[0] << "," << c.world[1];
        EXPECT_NEAR(py, c.py, 1e-3f) << c.map << " " << c.world[0] << "," << c.world[1];
    }
    ASSERT_TRUE(levelMap->computeProjection(pliMapsLibrary::findMap("maptest", "upper")));
    EXPECT_NEAR(levelMap->getNorthAngle(), 0.0f, 1e-6f);
    ASSERT_TRUE(levelMap->computeProjection(pliMapsLibrary::findMap("maptest", "lower")));
    EXPECT_NEAR(levelMap->getNorthAngle(), 1.5707964f, 1e-5f);

    // A compass of no size has no inverse: it is refused and the projection
    // shown stays, as without a map.
    const CommonCore::zdMatrix44 kept = levelMap->getWorldToMap();
    EXPECT_FALSE(levelMap->computeProjection(pliMapsLibrary::findMap("flat", "point")));
    EXPECT_FALSE(levelMap->computeProjection(nullptr));
    EXPECT_TRUE(levelMap->getWorldToMap() == kept);
}

TEST_F(LevelMapTest, TitlesFitTheirTextAndKeepTheirRightEdge)
{
    ASSERT_NO_FATAL_FAILURE(start());
    struct Case
    {
        const char* group;
        float x, width;
    } cases[] = {
        {"scn_upper", 300.0f - (202.0f - 150.0f), 202.0f}, // a text 100 wide: the narrowest title
        {"scn_book_map", 500.0f - (260.0f - 250.0f), 260.0f},
    };
    for (const Case& c : cases)
    {
        const Zendel::zdiGuiHandle group = host.gui().findControl(c.group, levelMap->getScene());
        const Zendel::zdiGuiHandle title = host.gui().findControl("ctl_map_title", group);
        float position[3];
        host.gui().getPosition(title, position);
        EXPECT_FLOAT_EQ(position[0], c.x) << c.group;
        EXPECT_FLOAT_EQ(host.gui().getWidth(title), c.width) << c.group;
    }
    EXPECT_EQ(levelMap->getXuiLabelCount(), 2) << "the text labels of both maps' groups";
}

// The game state names no map of this level: the first shows at opening, the
// last from the first open frame on, and the map manager hears of the switch.
TEST_F(LevelMapTest, TheMapFollowsTheGameStateAndFallsBackToTheLastMap)
{
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_TRUE(gameState->setCurrentBookMapName("elsewhere"));
    EXPECT_EQ(levelMap->chooseMap(pliMapsLibrary::findLevelMap("maptest")), pliMapsLibrary::findMap("maptest", "upper"))
        << "the opening's choice";
    puiStateInGameBookMap* page = nullptr;
    ASSERT_TRUE(openByBook(page));
    EXPECT_STREQ(levelMap->getCurrentMapName(), "lower") << "from the first open frame";
    EXPECT_FLOAT_EQ(levelMap->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(levelMap->getOriginY(), 50.0f);
    EXPECT_TRUE(host.gui().isVisible(host.gui().findControl("scn_lower", levelMap->getScene())));
    EXPECT_FALSE(host.gui().isVisible(host.gui().findControl("scn_upper", levelMap->getScene())));
    framesHolding(1, {});
    EXPECT_EQ(textOf("lab_marker_xui_south"), "The Valley");

    // The map manager hears of the switch and shows the new map's markers.
    ASSERT_TRUE(gameState->setCurrentBookMapName("upper"));
    framesHolding(1, {});
    EXPECT_STREQ(levelMap->getCurrentMapName(), "upper");
    EXPECT_FLOAT_EQ(levelMap->getScaleX(), 2.0f);
    EXPECT_EQ(textOf("lab_marker_xui_north"), "Orc chest\r\nBack gate");
    EXPECT_EQ(textOf("lab_marker_xui_south"), "");
    EXPECT_TRUE(host.gui().isVisible(host.gui().findControl("lower", levelMap->getScene())))
        << "the picture shown before stays until the map closes";

    page->requestClose();
    framesHolding(4, {});
    EXPECT_FALSE(levelMap->isShown());
    EXPECT_FALSE(host.gui().isVisible(host.gui().findControl("upper", levelMap->getScene())));

    // The name shown last survives closing, and is shown at the next opening.
    page->open();
    for (int i = 0; i < 10 && !levelMap->isShown(); ++i)
        framesHolding(1, {});
    EXPECT_STREQ(levelMap->getCurrentMapName(), "upper");
}

TEST_F(LevelMapTest, TextMarkersSharingANameStackTheirLinesOnceUnderTheirAnchor)
{
    ASSERT_NO_FATAL_FAILURE(start());
    const pliMap* upper = pliMapsLibrary::findMap("maptest", "upper");
    for (uint32_t i = 0; i < pliMap::getMarkerCount(upper); ++i)
        levelMap->addXuiMarker(pliMap::getMarker(upper, i));
    EXPECT_EQ(textOf("lab_marker_xui_north"), "Orc chest\r\nBack gate");
    float label[3];
    positionOf("lab_marker_xui_north", label);
    EXPECT_FLOAT_EQ(label[0], 40.0f);
    EXPECT_FLOAT_EQ(label[1], 100.0f + 20.0f * 0.5f * 2.0f) << "below the anchor's one line";

    levelMap->clearXuiTexts();
    EXPECT_EQ(textOf("lab_marker_xui_north"), "");
    levelMap->setXuiLabelsVisible(false);
    EXPECT_FALSE(host.gui().isVisible(host.gui().findControlDeep("lab_marker_xui_south", levelMap->getScene())));
}

// A picture whose size the host does not know would scale the map without
// bound: the map is not shown, and the level map closes itself.
TEST_F(LevelMapTest, APictureWithoutASizeIsNotShown)
{
    host.gui().addSceneText("gui_map_maptest.gui", R"({"controls": [
      {"name": "upper", "kind": "group", "size": [400, 200], "image": "unknown_picture"}]})");
    ASSERT_NO_FATAL_FAILURE(start());
    puiStateInGameBookMap* page = nullptr;
    EXPECT_FALSE(openByBook(page));
    EXPECT_FALSE(levelMap->showMap("upper"));
    EXPECT_FALSE(levelMap->isOpen());
    EXPECT_TRUE(manager->isMain()) << "the map manager opens without a map";
}

TEST_F(LevelMapTest, TheBookTabAndTheQuickMapBringUpTheMapInTheirModes)
{
    ASSERT_NO_FATAL_FAILURE(start());
    puiStateInGameBookMap* book = addBookMap();
    book->open();
    framesHolding(4, {});
    EXPECT_TRUE(manager->isOpen());
    EXPECT_FALSE(manager->isQuickMode());
    EXPECT_EQ(manager->getCurrentMap(), levelMap);
    EXPECT_TRUE(levelMap->isShown());
    const Zendel::zdiGuiHandle frame = host.gui().findControl("scn_book_map", levelMap->getScene());
    EXPECT_FLOAT_EQ(host.gui().opacity(frame), 1.0f);
    book->requestClose();
    framesHolding(4, {});
    EXPECT_FALSE(manager->isOpen());
    EXPECT_FALSE(levelMap->isOpen());

    constexpr int32_t kQuickMapToggle = 74;
    framesHolding(1, {kQuickMapToggle});
    framesHolding(4, {});
    EXPECT_TRUE(manager->isOpen());
    EXPECT_TRUE(manager->isQuickMode());
    EXPECT_FLOAT_EQ(host.gui().opacity(frame), 0.4f);
    EXPECT_FLOAT_EQ(host.gui().opacity(manager->getScene()), 0.55f);
    framesHolding(1, {kQuickMapToggle});
    framesHolding(4, {});
    EXPECT_FALSE(manager->isOpen());
}
} // namespace
