// The camera waypoint of the level editor: aiming at a point or a named
// actor, the editor camera taken or moved, the offsets reported in a
// character's frame, the chain links, its level data and its properties.
#include "PlayGame/PathWorldFixture.h"

#include "Game/GameCore/gcoCameraHelpers.h"
#include "Game/GameCore/gcoGameObjectDefinition.h"
#include "Game/GameCore/gcoPropertyInterface.h"
#include "Play/PlayGame/Camera/pgmWaypointCamera.h"
#include "hostArchive.h"

#include <cmath>
#include <string>

using namespace ZendelGame;
using CommonCore::zdVec3;

namespace
{
// Waypoints are created by class name in the path world and then driven two ways, by direct calls
// and by property paths as the editor would use, so both routes must agree on the same state. The
// tests are independent and share only the fixture's world and its list of actors.
class WaypointCameraTest : public ZendelTest::PathWorldTest
{
protected:
    // Creates a scene object and attaches a T made from the class name to it. The result is null
    // when the name yields no T, so callers assert it before use. The check here is an EXPECT
    // because gtest's ASSERT macros cannot be used in a function that returns a value.
    template <typename T> T* placeAt(const char* className, const char* name, const zdVec3& position)
    {
        ZendelHost::EngineObject& object = host.scene().createObject(*world, name);
        auto* created = gcoInstanceAs<T>(gcoGameObjectDefinition::createByNameWithArg(className, object.getHandle()));
        EXPECT_NE(created, nullptr);
        if (!created)
            return nullptr;
        created->setPosition(position);
        actors.push_back(created);
        return created;
    }
};

// Compares each axis separately, so a failure tells which one is off. The default tolerance leaves
// room for the rounding that turning and re-aiming bring in.
void expectNearVec(const zdVec3& actual, const zdVec3& expected, float tolerance = 1e-2f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}
} // namespace

TEST_F(WaypointCameraTest, TheCameraAimsAtAPointOrANamedActorAndFallsBackToItsDistance)
{
    auto* shot = placeAt<pgmWaypointCamera>("WaypointCamera", "Shot", {0.0f, 0.0f, 0.0f});
    auto* orc = placeAt<pgmWaypoint>("Waypoint", "Orc", {300.0f, 300.0f, 0.0f});
    ASSERT_TRUE(shot && orc);
    EXPECT_EQ(shot->getColor(), zdVec3(83.0f, 19.0f, 130.0f));
    // Unnamed: the X axis times the distance.
    expectNearVec(shot->getLookAtPosition(), {500.0f, 0.0f, 0.0f});

    // Aiming at a point above: yaw toward it, pitched up, its distance kept.
    shot->setLookAtPosition({100.0f, 100.0f, std::sqrt(20000.0f)});
    // The distance is the length of the vector to the point: 100² + 100² + 20000 = 40000, whose
    // root is 200. It replaces the 500 the waypoint started with.
    EXPECT_NEAR(shot->getLookAtDistance(), 200.0f, 1e-2f);
    expectNearVec(shot->getLookAtPosition(), {100.0f, 100.0f, std::sqrt(20000.0f)});

    // A named actor is aimed at and followed; the distance is then fixed.
    gcoPropertyInterface properties;
    ASSERT_TRUE(properties.setFromText(shot, "WAYPOINT\\LookAtActorName", "Orc", 3));
    EXPECT_EQ(shot->getLookAtActorName(), "Orc");
    // Orc stands at (300, 300, 0) and the waypoint at the origin, so the distance is the root of
    // 90000 + 90000, about 424.26.
    EXPECT_NEAR(shot->getLookAtDistance(), std::sqrt(180000.0f), 1e-1f);
    // The property call reports success although the value is not taken: with a named actor
    // present, the distance keeps coming from the actor.
    EXPECT_TRUE(properties.setFloat(shot, "WAYPOINT\\LookAtDistance", 42.0f));
    EXPECT_NEAR(shot->getLookAtDistance(), std::sqrt(180000.0f), 1e-1f);
    // Only the actor moves here. The look-at position read afterwards is already the new one, with
    // no call made to aim the waypoint again.
    orc->setPosition({0.0f, 50.0f, 0.0f});
    expectNearVec(properties.getVector3(shot, "WAYPOINT\\LookAtPos"), {0.0f, 50.0f, 0.0f});

    // Its own name, in any letter case, is not taken; the waypoint is still aimed again.
    ASSERT_TRUE(properties.setFromText(shot, "WAYPOINT\\LookAtActorName", "sHoT", 4));
    EXPECT_EQ(shot->getLookAtActorName(), "Orc");
    // The rejected name still triggers a new aim. Orc now stands at (0, 50, 0), so the distance
    // falls from about 424 to 50 and the X axis turns onto world Y.
    EXPECT_NEAR(shot->getLookAtDistance(), 50.0f, 1e-2f);
    expectNearVec(shot->getAxisX(), {0.0f, 1.0f, 0.0f}, 1e-4f);

    // An actor that is gone leaves the distance along the X axis.
    shot->setLookAtActorName("Gone");
    // A name that finds no actor still blocks the distance: 80 is not taken and the last 50 stays.
    // Only after the name is cleared with a null pointer is the same call accepted.
    shot->setLookAtDistance(80.0f);
    EXPECT_NEAR(shot->getLookAtDistance(), 50.0f, 1e-2f);
    expectNearVec(shot->getLookAtPosition(), {0.0f, 50.0f, 0.0f});
    shot->setLookAtActorName(nullptr);
    EXPECT_TRUE(shot->setLookAtDistance(80.0f));
    // The X axis still points along world Y from the last aim, so a distance of 80 puts the point
    // at (0, 80, 0), not at (80, 0, 0).
    expectNearVec(shot->getLookAtPosition(), {0.0f, 80.0f, 0.0f});
}

TEST_F(WaypointCameraTest, OffsetsAreReportedInTheCharactersFrame)
{
    auto* hero = placeAt<pgmWaypoint>("Waypoint", "Hero", {100.0f, 200.0f, 0.0f});
    auto* shot = placeAt<pgmWaypointCamera>("WaypointCamera", "Shot", {100.0f, 200.0f, 0.0f});
    ASSERT_TRUE(hero && shot);
    // Both actors share a place and a turn of 90 degrees. In the world the look-at point lies 500
    // along Y from the hero, but in the hero's own frame that is 500 along X, which the expected
    // text shows.
    hero->setRotationDegrees({0.0f, 0.0f, 90.0f});
    shot->setRotationDegrees({0.0f, 0.0f, 90.0f});
    gcoPropertyInterface properties;
    char text[256] = {};
    // With no character named the read itself succeeds and gives an empty text, which differs from
    // a property that cannot be read.
    ASSERT_TRUE(properties.getText(text, sizeof(text), shot, "WAYPOINT\\AutoOffsetArgs"));
    EXPECT_STREQ(text, "");
    ASSERT_TRUE(properties.setFromText(shot, "WAYPOINT\\AutoOffsetCharacter", "Hero", 4));
    ASSERT_TRUE(properties.getText(text, sizeof(text), shot, "WAYPOINT\\AutoOffsetArgs"));
    // Printed with six decimals; rounding may give a negative zero.
    std::string offsets(text);
    // Each pass swaps nine characters for eight without the minus sign, so the search cannot find
    // the same place again and the loop ends. Other negative numbers do not match the pattern and
    // would still fail the comparison.
    for (const char* negativeZero : {"-0.000000"})
        for (size_t at; (at = offsets.find(negativeZero)) != std::string::npos;)
            offsets.replace(at, 9, "0.000000");
    EXPECT_EQ(offsets, "camPosOffset = \"0.000000; 0.000000; 0.000000\" \t\t "
                       "camTargetOffset = \"500.000000; 0.000000; 0.000000\" ");
    shot->setOffsetCharacterName("Nobody");
    EXPECT_TRUE(shot->formatAutoOffsetArgs().isEmpty());
}

TEST_F(WaypointCameraTest, TheEditorCameraIsTakenAndMovedByButtons)
{
    auto* shot = placeAt<pgmWaypointCamera>("WaypointCamera", "Shot", {10.0f, 20.0f, 30.0f});
    ASSERT_NE(shot, nullptr);
    const Zendel::zdiEngineId view = host.scene().createObject(*world, "EditorView").getId();
    host.setActiveCamera(view);
    gcoPropertyInterface properties;
    // Written false, a button does nothing; it always reads false.
    EXPECT_TRUE(properties.setBool(shot, "WAYPOINT\\SetCurCamToWaypoint", false));
    zdVec3 camera;
    // The view has no camera position yet, which proves that writing false above moved nothing.
    // The same query succeeds once true is written.
    EXPECT_FALSE(gcoCameraHelpers::getCamPosition(view, camera));
    EXPECT_TRUE(properties.setBool(shot, "WAYPOINT\\SetCurCamToWaypoint", true));
    EXPECT_FALSE(properties.getBool(shot, "WAYPOINT\\SetCurCamToWaypoint"));
    ASSERT_TRUE(gcoCameraHelpers::getCamPosition(view, camera));
    expectNearVec(camera, {10.0f, 20.0f, 30.0f});
    zdVec3 lookAt;
    ASSERT_TRUE(gcoCameraHelpers::getCamLookAt(view, lookAt));
    // The camera looks at the waypoint's own look-at point: x is 10 plus the starting distance of
    // 500.
    expectNearVec(lookAt, {510.0f, 20.0f, 30.0f});

    // Another waypoint takes the camera's place.
    auto* copy = placeAt<pgmWaypointCamera>("WaypointCamera", "Copy", {0.0f, 0.0f, 0.0f});
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(properties.setBool(copy, "WAYPOINT\\SetFromCurCam", true));
    EXPECT_FALSE(properties.getBool(copy, "WAYPOINT\\SetFromCurCam"));
    expectNearVec(copy->getPosition(), {10.0f, 20.0f, 30.0f});
}

TEST_F(WaypointCameraTest, LinksLevelDataAndCopy)
{
    auto* a = placeAt<pgmWaypointCamera>("WaypointCamera", "A", {0.0f, 0.0f, 0.0f});
    auto* b = placeAt<pgmWaypointCamera>("WaypointCamera", "B", {100.0f, 0.0f, 0.0f});
    auto* c = placeAt<pgmWaypointCamera>("WaypointCamera", "C", {200.0f, 0.0f, 0.0f});
    ASSERT_TRUE(a && b && c);
    a->setNext(b);
    b->setNext(c);
    // setNext also sets the back link of the waypoint it is given, so a chain built forwards can
    // be walked from either end.
    EXPECT_EQ(a->getLast(), c);
    EXPECT_EQ(c->getPrevious(), b);
    gcoPropertyInterface properties;
    for (const auto& [name, linked] : {std::pair{"WAYPOINT\\PrevWaypoint", a}, std::pair{"WAYPOINT\\NextWaypoint", c}})
    {
        gcoGameObject* reference = nullptr;
        ASSERT_TRUE(properties.getObjectReference(&reference, b, properties.findPropertyOfObject(b, name), 0));
        EXPECT_EQ(reference, linked) << name;
    }
    // Unlinking clears both sides: c loses its previous waypoint and the chain that starts at a
    // now ends at b.
    b->setNext(nullptr);
    EXPECT_EQ(c->getPrevious(), nullptr);
    EXPECT_EQ(a->getLast(), b);
    // A waypoint that goes leaves the chain.
    actors.pop_back();
    // c was the last actor placed, so the pop_back above took it off the fixture's list. Without
    // that the list would keep a pointer to an actor this test destroys itself.
    b->setNext(c);
    c->release(true);
    c->destroy(gcoGameObject::kDestroyFree);
    EXPECT_EQ(b->getNext(), nullptr);

    // B lies 100 along X from A, so naming it changes the distance from 500 to 100. That is the
    // value the version 2 data must bring back.
    a->setLookAtActorName("B");
    a->setColor(1.0f, 2.0f, 3.0f);
    ZendelHost::Archive archive;
    archive.startWriting();
    ASSERT_TRUE(a->serialize(archive));
    EXPECT_EQ(archive.findValue("WaypointCameraClassVersion")->integer, 2);
    // Version 1 held neither the distance nor the actor.
    for (const int64_t version : {2, 1})
    {
        // Each pass copies the written entries into a new archive and changes only the version
        // number. The distance and the name are thus still among the entries for version 1, and
        // the reader must leave them alone because of the version.
        ZendelHost::Archive older;
        older.assign(archive.entries());
        older.setIntegers("WaypointCameraClassVersion", version);
        older.startReading();
        pgmWaypointCamera read;
        read.serialize(older);
        if (version == 2)
        {
            EXPECT_EQ(read.getLookAtActorName(), "B");
        }
        else
            EXPECT_TRUE(read.getLookAtActorName().isEmpty());
        // For version 1 the distance stays at the 500 a new waypoint starts with.
        EXPECT_FLOAT_EQ(read.getLookAtDistance(), version == 2 ? 100.0f : 500.0f) << version;
        EXPECT_EQ(read.getColor(), zdVec3(1.0f, 2.0f, 3.0f));
    }

    // A copy takes the colour only.
    ASSERT_TRUE(a->copyInto(b));
    EXPECT_EQ(b->getColor(), zdVec3(1.0f, 2.0f, 3.0f));
    EXPECT_TRUE(b->getLookAtActorName().isEmpty());
}
