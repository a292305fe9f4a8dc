// The editor's renumbering of waypoint paths: copies, deletions and renamed
// paths queued by events and observers and renumbered on the next update;
// the path waypoint's copy, editor properties, bounds and debug drawing, and
// the look-ups of a path's ends by name.
#include "PlayGame/PathWorldFixture.h"

#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoGameObjectDefinition.h"
#include "Game/GameCore/gcoPropertyInterface.h"
#include "Play/PlayGame/World/pgmGAcWaypointPath.h"
#include "Play/PlayGame/World/pgmWaypointPathManager.h"

#include <algorithm>
#include <string>

using namespace ZendelGame;
using CommonCore::zdVec3;

namespace
{
// Tests that edits to waypoint paths queue the path's name and that the manager's next update
// gives the path gapless indices and matching engine names. The fixture builds a world with an
// instance list table, a manager, and a relay that passes events posted to the host on to that
// manager. A test switches to editing, creates waypoints, then copies, deletes or renames some,
// checks the queue, calls update and compares indices, names and neighbours. Waypoints made
// through the helpers sit in the shared actors list until teardown. In game mode the same edits
// must leave the queue empty.
class WaypointRenumberTest : public ZendelTest::PathWorldTest
{
protected:
    void SetUp() override
    {
        PathWorldTest::SetUp();
        // A sealed registry, so that the world lists its path waypoints by class.
        ASSERT_TRUE(gcoGameObjectDefinition::assignKindKeys());
        ASSERT_TRUE(gcoGameObjectDefinition::buildLevelObjectClassTable());
        // The base fixture's table is replaced by one created after the class table is built. No
        // call between here and setInstanceListTable is passed the world.
        gcoGameObjectDefinition::destroyInstanceListTable(table);
        table = gcoGameObjectDefinition::createInstanceListTable();
        ASSERT_NE(table, nullptr);
        world->setInstanceListTable(table);
        manager = static_cast<pgmWaypointPathManager*>(pgmWaypointPathManager::create());
        ASSERT_NE(manager, nullptr);
        // The host hands the game's events back to its managers.
        host.setEventRelay([this](const gcoGameEvent& event) { manager->onGameEvent(&event); });
    }
    void TearDown() override
    {
        // The relay goes first because its lambda calls through the manager pointer, and an event
        // posted while the waypoints are released would otherwise reach a destroyed manager.
        host.setEventRelay(nullptr);
        // Null when a test has already destroyed the manager itself.
        if (manager)
            manager->destroy(gcoGameObject::kDestroyFree);
        for (gcoGameActor* actor : actors)
        {
            actor->release(true);
            actor->destroy(gcoGameObject::kDestroyFree);
        }
        actors.clear();
        // Detach the table from the world before destroying it, and after the actors are gone, so
        // the world is not left pointing at freed memory.
        world->setInstanceListTable(nullptr);
        gcoGameObjectDefinition::destroyInstanceListTable(table);
        table = nullptr;
        gcoGameObjectDefinition::freeLevelObjectClassTable();
        PathWorldTest::TearDown();
    }

    pgmGAcWaypointPath* pathWaypoint(const char* path, int32_t index)
    {
        // The engine object gets the formatted name, for example camp_waypoint_1 for path camp and
        // index 1, because neighbours are found by name.
        CommonCore::zdString name;
        pgmGAcWaypointPath::formatWaypointName(name, path, index, false);
        ZendelHost::EngineObject& object = host.scene().createObject(*world, name.c_str());
        auto* created = gcoInstanceAs<pgmGAcWaypointPath>(
            gcoGameObjectDefinition::createByNameWithArg("WaypointPath", object.getHandle()));
        EXPECT_NE(created, nullptr);
        // EXPECT_NE records the failure but does not return, so the null case needs its own exit.
        if (!created)
            return nullptr;
        created->setPosition({100.0f * float(index), 0.0f, 0.0f});
        // Loaded from the level: the name and index are data, not an edit.
        host.setRunningAsGame(true);
        created->setPathName(path);
        // Back to the mode the test is in: editing if startEditing has run, otherwise the game.
        // setIndex then runs in that mode without queuing anything, which the deletion test relies
        // on when it expects an empty queue after creating eight waypoints.
        host.setRunningAsGame(editor == false);
        created->setIndex(index);
        actors.push_back(created);
        return created;
    }
    // A copy of the waypoint, as the editor makes one.
    pgmGAcWaypointPath* copyOf(pgmGAcWaypointPath* source, const char* engineName)
    {
        // The name need not follow the path's pattern, since a renumbering renames the object; in
        // game mode it stays as given.
        ZendelHost::EngineObject& object = host.scene().createObject(*world, engineName);
        auto* created = gcoInstanceAs<pgmGAcWaypointPath>(
            gcoGameObjectDefinition::createByNameWithArg("WaypointPath", object.getHandle()));
        EXPECT_NE(created, nullptr);
        if (!created)
            return nullptr;
        // Listed before copyInto, so that teardown still frees the copy if copying fails.
        actors.push_back(created);
        EXPECT_TRUE(source->copyInto(created));
        return created;
    }
    // The editor deletes the waypoint with its engine object.
    void remove(pgmGAcWaypointPath* waypoint)
    {
        // Taken off the list first, or teardown would release the waypoint a second time. The
        // waypoint must be in the list, because erasing the end iterator is undefined.
        actors.erase(std::find(actors.begin(), actors.end(), waypoint));
        // The id has to be read while the waypoint still exists; the engine object is destroyed by
        // it afterwards.
        const Zendel::zdiEngineId id = waypoint->getEngineId();
        waypoint->release(true);
        waypoint->destroy(gcoGameObject::kDestroyFree);
        host.scene().destroyObject(id);
    }
    void startEditing()
    {
        // pathWaypoint restores the host's mode from this flag. Setting the host alone would last
        // just until the next waypoint is created.
        editor = true;
        host.setRunningAsGame(false);
    }
    // Each waypoint's index and engine name, in the order given.
    static std::vector<std::string> describe(const std::vector<pgmGAcWaypointPath*>& waypoints)
    {
        // Index 2 of path camp gives "2:camp_waypoint_2", so one comparison covers both number and
        // name.
        std::vector<std::string> out;
        for (const pgmGAcWaypointPath* w : waypoints)
            out.push_back(std::to_string(w->getIndex()) + ":" + w->getName());
        return out;
    }

    // Set to null by a test that destroys the manager early, so that teardown skips it.
    pgmWaypointPathManager* manager = nullptr;
    bool editor = false;
};
} // namespace

TEST_F(WaypointRenumberTest, ACopyTakesItsPlaceAfterItsSourceAndTheNamesFollowTheIndices)
{
    startEditing();
    std::vector<pgmGAcWaypointPath*> path;
    for (int32_t i = 0; i < 4; ++i)
        path.push_back(pathWaypoint("camp", i));
    pgmGAcWaypointPath* copy = copyOf(path[1], "camp_waypoint_1_copy");
    ASSERT_NE(copy, nullptr);
    // The copy shares its source's index and differs by the sub-index, which places it between (1,
    // 0) and (2, 0) when the path is sorted.
    EXPECT_EQ(copy->getIndex(), 1);
    EXPECT_EQ(copy->getSubIndex(), 1);
    EXPECT_TRUE(copy->isRegistrationPending());
    // Queued by the copy's event, once although other edits name it again.
    host.setRunningAsGame(false);
    // The copy's event has already queued camp, so naming it again must not add a second entry.
    manager->queueRenumber("camp");
    ASSERT_EQ(manager->getQueue().getCount(), 1);

    manager->update(world);
    EXPECT_TRUE(manager->getQueue().isEmpty());
    // The keys (0,0), (1,0), (1,1), (2,0), (3,0) become 0 to 4: the copy takes 2, and the old 2
    // and 3 move up to 3 and 4.
    EXPECT_EQ(describe({path[0], path[1], copy, path[2], path[3]}),
              (std::vector<std::string>{"0:camp_waypoint_0", "1:camp_waypoint_1", "2:camp_waypoint_2",
                                        "3:camp_waypoint_3", "4:camp_waypoint_4"}));
    EXPECT_EQ(copy->getSubIndex(), 0);
    EXPECT_EQ(path[1]->getNext(), copy);
    EXPECT_EQ(path[0]->getLast(), path[3]);
    for (pgmGAcWaypointPath* w : {path[0], path[1], copy, path[2], path[3]})
    {
        // The renumbering registers the whole path with the manager, not just the copy that asked
        // for it.
        EXPECT_FALSE(w->isRegistrationPending());
        EXPECT_TRUE(manager->isObserving(w));
    }
    // The manager leaves the waypoints it observes when it goes first.
    manager->destroy(gcoGameObject::kDestroyFree);
    manager = nullptr;
    for (pgmGAcWaypointPath* w : {path[0], path[1], copy, path[2], path[3]})
        EXPECT_EQ(std::string(w->getLabel().c_str()), std::string(w->getName()) + "(WaypointPath)");
}

TEST_F(WaypointRenumberTest, DeletingARegisteredWaypointClosesTheGapAndAnUnregisteredOneLeavesIt)
{
    startEditing();
    std::vector<pgmGAcWaypointPath*> path;
    for (int32_t i = 0; i < 5; ++i)
        path.push_back(pathWaypoint("ring", i));
    std::vector<pgmGAcWaypointPath*> loaded;
    for (int32_t i = 0; i < 3; ++i)
        loaded.push_back(pathWaypoint("loaded", i));

    // Loaded and never renumbered: nobody observes it, the gap stays.
    remove(loaded[1]);
    EXPECT_TRUE(manager->getQueue().isEmpty());
    manager->update(world);
    EXPECT_EQ(describe({loaded[0], loaded[2]}),
              (std::vector<std::string>{"0:loaded_waypoint_0", "2:loaded_waypoint_2"}));

    // The path has no gap, so the numbers stay as they are. The update is needed because it makes
    // the manager observe the waypoints and so notice the deletion that follows.
    manager->queueRenumber("ring");
    manager->update(world);
    remove(path[2]);
    ASSERT_EQ(manager->getQueue().getCount(), 1);
    EXPECT_EQ(manager->getQueue()[0], "ring");
    manager->update(world);
    // Waypoints 0 and 1 keep their numbers, while the old 3 and 4 close up to 2 and 3.
    EXPECT_EQ(
        describe({path[0], path[1], path[3], path[4]}),
        (std::vector<std::string>{"0:ring_waypoint_0", "1:ring_waypoint_1", "2:ring_waypoint_2", "3:ring_waypoint_3"}));
    EXPECT_EQ(path[1]->getNext(), path[3]);
}

TEST_F(WaypointRenumberTest, ARenamedPathRenumbersBothPathsAndTheWaypointKeepsItsOrder)
{
    startEditing();
    std::vector<pgmGAcWaypointPath*> a, b;
    for (int32_t i = 0; i < 4; ++i)
        a.push_back(pathWaypoint("A", i));
    for (int32_t i = 0; i < 5; ++i)
        b.push_back(pathWaypoint("B", i));
    // Through the editor's property, as a designer does it.
    gcoPropertyInterface properties;
    ASSERT_TRUE(properties.setFromText(a[3], "WAYPOINTPATH\\PathName", "B", 2));
    // One entry for the path the waypoint left and one for the path it joined.
    ASSERT_EQ(manager->getQueue().getCount(), 2);
    manager->update(world);
    EXPECT_EQ(describe({a[0], a[1], a[2]}),
              (std::vector<std::string>{"0:A_waypoint_0", "1:A_waypoint_1", "2:A_waypoint_2"}));
    // Index 3, sub-index 0: after B's own 3, which was there first? Equal
    // keys keep no particular order, so only the place among the others counts.
    EXPECT_EQ(b[0]->getWaypoint(5), b[4]);
    // Two steps on from index 2 is index 4, whichever of the two tied waypoints got it.
    EXPECT_EQ(b[2]->getNext()->getNext()->getIndex(), 4);
    EXPECT_EQ(a[3]->getPathName(), "B");
    EXPECT_TRUE(a[3]->getIndex() == 3 || a[3]->getIndex() == 4);
    EXPECT_EQ(b[0]->getLast(), b[4]);
}

// startEditing is not called, so pathWaypoint leaves the host running as the game. Copying,
// renaming, a direct request, a hand-made event, registration and deletion are then tried in turn,
// and none may queue a path or post an event.
TEST_F(WaypointRenumberTest, TheGameNeverRenumbers)
{
    std::vector<pgmGAcWaypointPath*> path;
    for (int32_t i = 0; i < 3; ++i)
        path.push_back(pathWaypoint("march", i));
    pgmGAcWaypointPath* copy = copyOf(path[0], "march_copy");
    ASSERT_NE(copy, nullptr);
    path[2]->setPathName("elsewhere");
    manager->queueRenumber("march");
    gcoGameEvent event;
    event.kind = gcoGameEventKind::GAMEPLAY;
    event.code = gcoGameplayEventCode::WAYPOINT_PATH_CHANGE;
    // The event carries the path's name as a pointer in an integer parameter; a string literal
    // outlives the call.
    event.param0 = reinterpret_cast<intptr_t>("march");
    manager->onGameEvent(&event);
    EXPECT_TRUE(manager->getQueue().isEmpty());
    EXPECT_TRUE(host.postedEvents().empty());
    path[1]->registerWithManager(manager);
    EXPECT_FALSE(manager->isObserving(path[1]));
    remove(path[1]);
    manager->update(world);
    // Both have index 0 and the copy keeps its engine name, which shows that no renumbering took
    // place.
    EXPECT_EQ(describe({path[0], copy}), (std::vector<std::string>{"0:march_waypoint_0", "0:march_copy"}));
}

TEST_F(WaypointRenumberTest, ThePathWaypointsEditorFaceAndTheEndsOfAPathByName)
{
    std::vector<pgmGAcWaypointPath*> path;
    for (int32_t i = 0; i < 3; ++i)
        path.push_back(pathWaypoint("loop", i));
    pgmGAcWaypointPath* other = pathWaypoint("other", 0);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(pgmWaypointPathManager::findFirstWaypointOfPath(world, "loop"), path[0]);
    EXPECT_EQ(pgmWaypointPathManager::findLastWaypointOfPath(world, "loop"), path[2]);
    // In a path of one waypoint the first is also the last.
    EXPECT_EQ(pgmWaypointPathManager::findLastWaypointOfPath(world, "other"), other);
    EXPECT_EQ(pgmWaypointPathManager::findFirstWaypointOfPath(world, "nowhere"), nullptr);
    EXPECT_EQ(pgmWaypointPathManager::findFirstWaypointOfPath(nullptr, "loop"), nullptr);

    gcoPropertyInterface properties;
    // Set on the middle waypoint, the property must reach those before and after it, whereas Curve
    // below changes a single waypoint.
    EXPECT_TRUE(properties.setBool(path[1], "WAYPOINTPATH\\AllCurve", true));
    for (pgmGAcWaypointPath* w : path)
        EXPECT_TRUE(w->isCurve());
    EXPECT_TRUE(properties.setBool(path[2], "WAYPOINTPATH\\Curve", false));
    EXPECT_FALSE(path[2]->isCurve());
    EXPECT_TRUE(path[1]->isCurve());
    EXPECT_TRUE(properties.setFloat(path[1], "PATROL\\ActionChance", 3.0f));
    // The 3.0 set above is clamped to 1.
    EXPECT_FLOAT_EQ(path[1]->getActionChance(), 1.0f);
    EXPECT_TRUE(properties.setFloat(path[1], "PATROL\\StopRadius", 75.0f));
    EXPECT_TRUE(properties.setEnum(path[1], "PATROL\\WaypointType", 1));
    EXPECT_EQ(path[1]->getWaypointType(), pgmGAcWaypointPath::kTypeAction);
    EXPECT_TRUE(properties.setBool(path[1], "PATROL\\Available", false));
    EXPECT_FALSE(path[1]->isAvailable());
    int32_t position = -1;
    ASSERT_TRUE(properties.getEnum(path[1], "PATROL\\ActionType", &position));
    char text[64] = {};
    ASSERT_TRUE(properties.getText(text, sizeof(text), path[1], "WAYPOINTPATH\\PathName"));
    EXPECT_STREQ(text, "loop");

    // A copy takes the fields but not the availability, and the next sub-index.
    pgmGAcWaypointPath* copy = copyOf(path[1], "loop_copy");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getPathName(), "loop");
    EXPECT_EQ(copy->getIndex(), 1);
    EXPECT_EQ(copy->getSubIndex(), 1);
    EXPECT_TRUE(copy->isCurve());
    EXPECT_FLOAT_EQ(copy->getStopRadius(), 75.0f);
    EXPECT_FLOAT_EQ(copy->getActionChance(), 1.0f);
    EXPECT_EQ(copy->getWaypointType(), pgmGAcWaypointPath::kTypeAction);
    // The source was made unavailable above, so this shows that the copy does not take that state.
    EXPECT_TRUE(copy->isAvailable());
    EXPECT_EQ(copy->getColor(), zdVec3(83.0f, 19.0f, 130.0f));

    float minimum[3], maximum[3];
    ASSERT_TRUE(copy->getBounds(0, minimum, maximum));
    EXPECT_EQ(zdVec3(minimum[0], minimum[1], minimum[2]), zdVec3(-25.0f, -25.0f, -25.0f));
    EXPECT_EQ(zdVec3(maximum[0], maximum[1], maximum[2]), zdVec3(25.0f, 25.0f, 25.0f));

    // Debug view of an unavailable action waypoint with a straight next segment.
    host.debugDraw().clear();
    // AllCurve had made this segment curved, so it is set straight before drawing.
    path[1]->setCurve(false);
    CommonCore::zdMatrix44 frame = path[1]->getWorldMatrix();
    path[1]->drawDebugDetails(&frame(0, 0), nullptr);
    const auto& arrows = host.debugDraw().arrows();
    ASSERT_EQ(arrows.size(), 1u);
    // The waypoint stands at x = 100 and its box reaches 25 further, so the arrow starts at 125
    // and runs 50 along x.
    EXPECT_FLOAT_EQ(arrows[0].from[0], 125.0f);
    EXPECT_FLOAT_EQ(arrows[0].vector[0], 50.0f);
    size_t segmentLines = 0;
    // Lines on other layers are left out of the count.
    for (const auto& line : host.debugDraw().lines())
        segmentLines += line.layer == 4 ? 1 : 0;
    EXPECT_EQ(segmentLines, 10u);
    ASSERT_EQ(host.debugDraw().shapes().size(), 1u);
    EXPECT_EQ(host.debugDraw().shapes()[0].red, 255);
    EXPECT_FLOAT_EQ(host.debugDraw().shapes()[0].center[2], 50.0f);
}
