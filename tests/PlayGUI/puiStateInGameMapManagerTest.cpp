// The map manager on the sample map scene over a level map of its own: the
// markers placed type by type from the pool (shared icons, gathered
// objective texts, five lines a side, a full pool), STATIC and DYNAMIC
// conditions, the quick mode, the toggles and what survives closing, a
// reload of the maps library while open, and icons turned about their pivot.
#include "PlayGUI/InGameFixture.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGUI/puiStateInGame.h"
#include "Play/PlayGUI/puiStateInGameBookMap.h"
#include "Play/PlayGUI/puiStateInGameMap.h"
#include "Play/PlayGUI/puiStateInGameMapManager.h"
#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayLibrary/World/pliMarker.h"
#include "hostScene.h"

#include <cmath>

using namespace ZendelGame;

namespace
{
// One map, north up, one pixel for 50 world units with the world's origin at
// pixel (100, 100). Markers of every kind the manager tells apart; with the
// nine icons they need, the eight of the scene's pool run out at the exits.
const char* const kManagerMapsLibrary = R"({
  "library": "library_map.zli",
  "pliMapsLibrary": { "levelSet": {
    "mgrtest": { "mapSet": {
      "camp": { "compass": { "name": "c", "position": { "x": 0, "y": 0 }, "scale": { "x": 1, "y": 1 },
                             "orientation": { "angle": 0 }, "red": { "x": 199, "y": 99 },
                             "green": { "x": 99, "y": 199 }, "blue": { "x": 99, "y": 99 } },
        "markerSet": [
          { "$type": "marker", "name": "Well", "locKey": "#MAP_CHEST", "type": "INFO" },
          { "$type": "marker", "name": "Gate1", "type": "EXIT", "listable": false },
          { "$type": "marker", "name": "Gate2", "type": "EXIT", "listable": false },
          { "$type": "marker", "name": "Tower", "locKey": "#MAP_EXIT_CASTLE", "type": "OBJECTIVE_SECONDARY" },
          { "$type": "marker", "name": "Tower", "locKey": "#MAP_CHEST", "type": "OBJECTIVE" },
          { "$type": "marker", "name": "Shop", "locKey": "#MAP_VALLEY", "type": "MERCHANT" },
          { "$type": "marker", "name": "Shop", "locKey": "#MAP_VALLEY", "type": "MERCHANT" },
          { "$type": "marker", "name": "Shop", "locKey": "#MAP_VALLEY", "type": "MERCHANT" },
          { "$type": "marker", "name": "Shop", "locKey": "#MAP_VALLEY", "type": "MERCHANT" },
          { "$type": "marker", "name": "Shop", "locKey": "#MAP_VALLEY", "type": "MERCHANT" },
          { "$type": "marker", "name": "Shop", "locKey": "#MAP_CHEST", "type": "MERCHANT" },
          { "$type": "marker", "name": "Stall", "locKey": "#MAP_VALLEY", "type": "MERCHANT", "listable": false },
          { "$type": "marker", "name": "Stall", "locKey": "#MAP_VALLEY", "type": "MERCHANT", "listable": false },
          { "$type": "marker", "name": "Guard", "locKey": "#MAP_VALLEY", "type": "NPC",
            "conditions": [{ "$type": "gameType", "value": "FIGHT" }] },
          { "$type": "marker", "name": "Friend", "type": "COMPANION", "refreshMode": "DYNAMIC",
            "conditions": [{ "$type": "gameType", "value": "FIGHT" }] },
          { "$type": "marker", "name": "Nowhere", "locKey": "#MAP_VALLEY", "type": "OBJECTIVE" },
          { "$type": "markerXui", "name": "north", "locKey": "#MAP_VALLEY" }
        ] }
    }}
  }}})";

const char* const kManagerLevelScene = R"({"images": {"pic_camp": [400, 200]},
 "controls": [
  {"name": "camp", "kind": "group", "position": [100, 50], "size": [400, 200], "image": "pic_camp"},
  {"name": "scn_camp", "kind": "group", "children": [
   {"name": "lab_marker_xui_north", "kind": "text", "position": [40, 10], "size": [400, 20]}]},
  {"name": "scn_book_map", "kind": "group"}]})";

constexpr int32_t kRightSide = 1;

class MapManagerTest : public ZendelTest::InGameTest
{
protected:
    void SetUp() override
    {
        InGameTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(loadLibraryText(kManagerMapsLibrary, "library_map.json"));
        host.gui().addSceneText("gui_map_mgrtest.gui", kManagerLevelScene);
        ASSERT_TRUE(gameState->setLevelName("mgrtest.zle"));
        for (const char* name : {"Well", "Gate1", "Gate2", "Tower", "Shop", "Stall", "Guard", "Friend"})
        {
            ZendelHost::EngineObject& object = host.scene().createObject(*world, name);
            object.createSceneNode();
            objects.push_back(&object);
        }
        const float tower[3] = {5000.0f, 0.0f, 0.0f};
        objects[3]->setPosition(tower);
        ASSERT_NO_FATAL_FAILURE(startPlay());
        manager = static_cast<puiStateInGameMapManager*>(root->findDirectChildById(puiStateInGameMapManager::kId));
        ASSERT_NE(manager, nullptr);
        page = CommonCore::create<puiStateInGameBookMap>("Test\\bookmap", 1);
        puiStateTop::getInstance()->addChild(page);
        page->load();
    }
    // Opens the book's map tab and runs frames until the markers are placed.
    void openMap(bool quick = false)
    {
        constexpr int32_t kQuickMapToggle = 74;
        if (quick)
            framesHolding(1, {kQuickMapToggle});
        else
            page->open();
        for (int i = 0; i < 10 && (!manager->isMain() || manager->isRefreshPending()); ++i)
            framesHolding(1, {});
        ASSERT_TRUE(manager->isMain());
    }
    void closeMap()
    {
        page->requestClose();
        framesHolding(4, {});
        ASSERT_FALSE(manager->isOpen());
    }
    std::vector<std::string> activeNames() const
    {
        std::vector<std::string> names;
        for (int32_t i = 0; i < manager->getActiveIcons().getCount(); ++i)
            names.push_back(manager->getActiveIcons()[i]->marker->name.get());
        return names;
    }
    const puiMapIcon* iconOf(const char* name, const char* typeName) const
    {
        for (int32_t i = 0; i < manager->getActiveIcons().getCount(); ++i)
        {
            const puiMapIcon* icon = manager->getActiveIcons()[i];
            if (std::string(icon->marker->name.get()) == name &&
                std::string(icon->typeName ? icon->typeName : "") == typeName)
                return icon;
        }
        return nullptr;
    }
    // The texts shown in the icon's list of one side.
    std::vector<std::string> textsOf(const puiMapIcon* icon, int32_t side)
    {
        std::vector<std::string> texts;
        const auto texts_group = host.gui().findControl("marker_texts", icon->control);
        const auto list = host.gui().findControl(("marker_texts_list_" + std::to_string(side)).c_str(), texts_group);
        for (int i = 1; i <= 5; ++i)
        {
            const auto label = host.gui().findControl(("marker_text_" + std::to_string(i)).c_str(), list);
            if (host.gui().isVisible(label))
                texts.push_back(ZendelTest::narrowText(host.gui().getText(label)));
        }
        return texts;
    }
    bool shown(Zendel::zdiGuiHandle control) { return host.gui().isVisible(control); }
    // The text of a button's label among the platform's controls.
    std::string buttonText(const char* name)
    {
        const auto group = host.gui().findControlDeep("grp_controls_plat", manager->getScene());
        return ZendelTest::narrowText(host.gui().getText(host.gui().findControl(name, group)));
    }

    std::vector<ZendelHost::EngineObject*> objects;
    puiStateInGameMapManager* manager = nullptr;
    puiStateInGameBookMap* page = nullptr;
};

TEST_F(MapManagerTest, MarkersArePlacedTypeByTypeSharingIconsUntilThePoolRunsOut)
{
    ASSERT_NO_FATAL_FAILURE(openMap());
    // Objectives first; one icon for the listable shop, two for the stall;
    // the guard's conditions fail, "Nowhere" has no object, and the pool's
    // eight icons are gone before the second exit and the well.
    EXPECT_EQ(activeNames(),
              (std::vector<std::string>{"Tower", "Tower", "Shop", "Stall", "Stall", "Friend", "Gate1", "Gate2"}));
    EXPECT_EQ(manager->getFreeIconCount(), 0);

    // Both objective texts stand in the objective's list, the secondary second.
    const puiMapIcon* objective = iconOf("Tower", "objective");
    const puiMapIcon* secondary = iconOf("Tower", "objective_secondary");
    ASSERT_NE(objective, nullptr);
    ASSERT_NE(secondary, nullptr);
    EXPECT_EQ(textsOf(objective, kRightSide), (std::vector<std::string>{"Orc chest", "Back gate"}));
    EXPECT_TRUE(textsOf(secondary, kRightSide).empty());
    // Five lines a side: the sixth shop text is not shown.
    EXPECT_EQ(textsOf(iconOf("Shop", "merchant"), kRightSide), (std::vector<std::string>(5, "The Valley")));
    // The objective's visual is 32 units square; it is centred on its pixel
    // (200, 100), drawn at (300, 150).
    EXPECT_EQ(host.gui().visual(objective->control), "XuiVisual_map_marker_objective");
    float position[3];
    host.gui().getPosition(objective->control, position);
    EXPECT_FLOAT_EQ(position[0], 300.0f - 16.0f);
    EXPECT_FLOAT_EQ(position[1], 150.0f - 16.0f);
    EXPECT_TRUE(shown(objective->control));
    EXPECT_EQ(ZendelTest::narrowText(host.gui().getText(
                  host.gui().findControlDeep("lab_marker_xui_north", manager->getCurrentMap()->getScene()))),
              "The Valley");

    // Icons follow their objects every frame.
    const float moved[3] = {0.0f, 5000.0f, 0.0f};
    objects[3]->setPosition(moved);
    framesHolding(1, {});
    host.gui().getPosition(objective->control, position);
    EXPECT_FLOAT_EQ(position[0], 200.0f - 16.0f);
    EXPECT_FLOAT_EQ(position[1], 250.0f - 16.0f);
}

TEST_F(MapManagerTest, DynamicMarkersFollowTheirConditionsWhileStaticOnesWaitForARebuild)
{
    ASSERT_NO_FATAL_FAILURE(openMap());
    framesHolding(1, {});
    const puiMapIcon* friendIcon = iconOf("Friend", "companion");
    ASSERT_NE(friendIcon, nullptr);
    EXPECT_FALSE(shown(friendIcon->control));

    gameState->setGameType(pgmGAcGameState::FIGHT);
    framesHolding(1, {});
    EXPECT_TRUE(shown(friendIcon->control));
    EXPECT_EQ(iconOf("Guard", "npc"), nullptr) << "a STATIC marker waits for the next rebuild";

    gameState->setGameType(pgmGAcGameState::EXPLORE);
    framesHolding(1, {});
    EXPECT_FALSE(shown(friendIcon->control));
}

TEST_F(MapManagerTest, TheDescriptionToggleSurvivesClosingAndTheLegendClosesAtEveryOpening)
{
    constexpr int32_t kShowLegend = puiStateInGameMapManager::kShowLegendCommand;
    constexpr int32_t kShowDescriptions = puiStateInGameMapManager::kShowMarkersDescCommand;
    ASSERT_NO_FATAL_FAILURE(openMap());
    const Zendel::zdiGuiHandle texts = host.gui().findControl("marker_texts", iconOf("Tower", "objective")->control);
    EXPECT_TRUE(shown(texts));

    framesHolding(1, {kShowLegend, kShowDescriptions});
    EXPECT_TRUE(manager->isLegendShown());
    EXPECT_FALSE(manager->isMarkersDescShown());
    EXPECT_FALSE(shown(texts));
    EXPECT_EQ(buttonText("but_choice_markers"), "Show descriptions");
    EXPECT_EQ(buttonText("but_choice_legend"), "Hide legend");
    // The legend's animation plays: the key does nothing meanwhile.
    framesHolding(1, {kShowLegend});
    EXPECT_TRUE(manager->isLegendShown());

    ASSERT_NO_FATAL_FAILURE(closeMap());
    ASSERT_NO_FATAL_FAILURE(openMap());
    EXPECT_FALSE(manager->isLegendShown());
    EXPECT_FALSE(manager->isMarkersDescShown());
    EXPECT_FALSE(shown(host.gui().findControl("marker_texts", iconOf("Tower", "objective")->control)));
    EXPECT_FALSE(shown(host.gui().findControlDeep("lab_marker_xui_north", manager->getCurrentMap()->getScene())));
}

TEST_F(MapManagerTest, TheQuickMapShowsNoTextsAndTakesNoInput)
{
    ASSERT_NO_FATAL_FAILURE(openMap(true));
    EXPECT_TRUE(textsOf(iconOf("Tower", "objective"), kRightSide).empty());
    EXPECT_FALSE(shown(host.gui().findControl("scn_bottom", manager->getScene())));
    EXPECT_FLOAT_EQ(host.gui().opacity(manager->getScene()), 0.55f);
    framesHolding(1, {puiStateInGameMapManager::kShowMarkersDescCommand});
    EXPECT_TRUE(manager->isMarkersDescShown());
}

TEST_F(MapManagerTest, AReloadOfTheMapsLibraryWhileOpenMakesTheLevelMapsAgain)
{
    ASSERT_NO_FATAL_FAILURE(openMap());
    const char* file = "data/library_map.zli";
    relay(gcoGameEventKind::LIBRARY, 0, reinterpret_cast<intptr_t>(file), 0);
    EXPECT_EQ(manager->getLevelMapCount(), 0);
    EXPECT_EQ(manager->getCurrentMap(), nullptr);
    EXPECT_TRUE(manager->getActiveIcons().isEmpty());
    relay(gcoGameEventKind::LIBRARY, 1, reinterpret_cast<intptr_t>(file), 0);
    EXPECT_EQ(manager->getLevelMapCount(), 1);
    ASSERT_NE(manager->getCurrentMap(), nullptr);
    EXPECT_TRUE(manager->isRefreshPending());
    for (int i = 0; i < 5 && manager->isRefreshPending(); ++i)
        framesHolding(1, {});
    EXPECT_TRUE(manager->getCurrentMap()->isShown());
    EXPECT_EQ(activeNames().size(), 8u);
}

// The host turns a control about its centre; the icon is moved so that its
// pivot stays on the map point, pixel (100, 100) at (200, 150).
TEST_F(MapManagerTest, TurnedIconsKeepTheirPivotOnTheMapPoint)
{
    ASSERT_NO_FATAL_FAILURE(openMap());
    struct Case
    {
        const char* control;
        float pivotX, pivotY, angle;
        float x, y;
    } cases[] = {
        // 33 x 48, the pivot at the centre: never shifted.
        {"mainCharacterPosition", 16.5f, 24.0f, 1.0f, 200.0f - 16.5f, 150.0f - 24.0f},
        // 60 x 80, the pivot at the middle of the left edge.
        {"mainCharacterOrientation", 0.0f, 40.0f, 0.0f, 200.0f, 110.0f},
        {"mainCharacterOrientation", 0.0f, 40.0f, 1.5707964f, 170.0f, 80.0f},
    };
    for (const Case& c : cases)
    {
        puiMapIcon icon;
        icon.control = host.gui().findControl(c.control, manager->getScene());
        icon.pivotX = c.pivotX;
        icon.pivotY = c.pivotY;
        manager->placeIconRotated(icon, 100.0f, 100.0f, c.angle);
        float position[3];
        host.gui().getPosition(icon.control, position);
        EXPECT_NEAR(position[0], c.x, 1e-3f) << c.control << " " << c.angle;
        EXPECT_NEAR(position[1], c.y, 1e-3f) << c.control << " " << c.angle;
    }
}
} // namespace
