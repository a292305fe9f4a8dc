// Waypoints: the level data with its older forms, the start point's start
// node, the designers' notes (text, lines on the screen, copy), the editor
// properties and the activation of the engine object.
#include "PlayGame/PathWorldFixture.h"

#include "Game/GameCore/gcoGameObjectDefinition.h"
#include "Game/GameCore/gcoPropertyInterface.h"
#include "Play/PlayGame/World/pgmGAcStartPlayer.h"
#include "Play/PlayGame/World/pgmWaypoint.h"
#include "Play/PlayGame/World/pgmWaypointInfo.h"
#include "hostArchive.h"

#include <cmath>
#include <string>

using namespace ZendelGame;
using CommonCore::zdVec3;

namespace
{
class WaypointTest : public ZendelTest::PathWorldTest
{
protected:
    template <typename T> T* place(const char* className, const char* name)
    {
        ZendelHost::EngineObject& object = host.scene().createObject(*world, name);
        auto* created = gcoInstanceAs<T>(gcoGameObjectDefinition::createByNameWithArg(className, object.getHandle()));
        EXPECT_NE(created, nullptr);
        if (created)
            actors.push_back(created);
        return created;
    }
};

// The printed lines of a note, in order, with their heights.
std::vector<std::pair<float, std::string>> printedNoteLines(ZendelHost::Host& host)
{
    std::vector<std::pair<float, std::string>> lines;
    for (const auto& text : host.debugDraw().screenTexts())
        lines.emplace_back(text.y, text.text);
    return lines;
}
} // namespace

TEST_F(WaypointTest, LevelDataOfEveryFormerFormGivesTheColourAndTheQuarterTurn)
{
    // What each stored form holds before the colour, and whether the
    // waypoint was saved a quarter turn short about Z.
    const struct
    {
        uint32_t format;
        int32_t version; // -1: no "Waypoint" section
        const char* legacy[3];
        bool turned;
    } rows[] = {
        {5, -1, {}, false},
        {22, -1, {}, true},
        {22, 2, {"camFightIntro", "waypointType", "projectOnGround"}, true},
        {22, 3, {"waypointType", "projectOnGround"}, true},
        {22, 4, {"isArena", "projectOnGround"}, true},
        {22, 5, {"isArena", "projectOnGround"}, false},
        {22, 6, {"projectOnGround"}, false},
        {22, 7, {}, false},
    };
    for (const auto& row : rows)
    {
        ZendelHost::Archive archive(row.format);
        archive.startWriting();
        if (row.version >= 0)
        {
            int32_t version = row.version;
            archive.serializeInt("WaypointClassVersion", version);
        }
        for (const char* key : row.legacy)
        {
            int32_t scratch = 1;
            if (key)
                archive.serializeInt(key, scratch);
        }
        const char* colourKey = row.format < 6 ? "Color" : "color";
        // A section-less archive of the current format has no colour either.
        const bool hasColour = row.format < 6 || row.version >= 0;
        float colour[3] = {10.0f, 20.0f, 30.0f};
        if (hasColour)
            for (float& channel : colour)
                archive.serializeFloat(colourKey, channel);
        int32_t actorVersion = 2;
        CommonCore::zdString associated;
        archive.serializeInt("GameActorClassVersion", actorVersion);
        archive.serializeString("associatedObject", associated);
        archive.startReading();

        std::string name = "marker_" + std::to_string(row.format) + "_" + std::to_string(row.version);
        pgmWaypoint* waypoint = place<pgmWaypoint>("Waypoint", name.c_str());
        ASSERT_NE(waypoint, nullptr);
        waypoint->setRotationDegrees({0.0f, 0.0f, 30.0f});
        waypoint->serialize(archive);
        SCOPED_TRACE(name);
        EXPECT_EQ(waypoint->getColor(), hasColour ? zdVec3(10.0f, 20.0f, 30.0f) : zdVec3());
        EXPECT_NEAR(waypoint->getRotationDegrees().z, row.turned ? 120.0f : 30.0f, 1e-3f);
        // Fields of another version are never asked for (data without the
        // section reads as its oldest form, where none of them is found).
        if (hasColour)
        {
            EXPECT_TRUE(archive.missingKeys().empty()) << ::testing::PrintToString(archive.missingKeys());
        }
    }
}

TEST_F(WaypointTest, WritingGivesTheCurrentSectionWithTheColourOnly)
{
    pgmWaypoint* waypoint = place<pgmWaypoint>("Waypoint", "marker");
    ASSERT_NE(waypoint, nullptr);
    waypoint->setColor(1.0f, 2.0f, 3.0f);
    waypoint->setRotationDegrees({0.0f, 0.0f, 45.0f});
    ZendelHost::Archive written;
    written.startWriting();
    ASSERT_TRUE(waypoint->serialize(written));
    EXPECT_EQ(written.findValue("WaypointClassVersion")->integer, 7);
    EXPECT_EQ(written.countValues("color"), 3u);
    for (const char* legacy : {"camFightIntro", "waypointType", "isArena", "projectOnGround", "Color"})
        EXPECT_EQ(written.countValues(legacy), 0u) << legacy;

    // Read back: the colour, and no turn.
    pgmWaypoint* read = place<pgmWaypoint>("Waypoint", "marker_read");
    ASSERT_NE(read, nullptr);
    read->setRotationDegrees({0.0f, 0.0f, 45.0f});
    written.startReading();
    ASSERT_TRUE(read->serialize(written));
    EXPECT_EQ(read->getColor(), zdVec3(1.0f, 2.0f, 3.0f));
    EXPECT_NEAR(read->getRotationDegrees().z, 45.0f, 1e-3f);
}

TEST_F(WaypointTest, ActivationSwitchesTheEngineObjectOnAndGivesItANode)
{
    pgmWaypoint* waypoint = place<pgmWaypoint>("Waypoint", "marker");
    ASSERT_NE(waypoint, nullptr);
    auto* object = static_cast<ZendelHost::EngineObject*>(host.scene().findObjectByName(world, "marker"));
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(waypoint->getSceneNode(), 0u);
    waypoint->activate();
    EXPECT_EQ(object->state(), 1);
    const Zendel::zdiSceneNode node = waypoint->getSceneNode();
    EXPECT_NE(node, 0u);
    waypoint->activate();
    EXPECT_EQ(waypoint->getSceneNode(), node);

    // A start point is a waypoint whose engine object gets the start node once.
    pgmGAcStartPlayer* start = place<pgmGAcStartPlayer>("StartPlayer", "StartPlayer");
    ASSERT_NE(start, nullptr);
    EXPECT_NE(gcoInstanceAs<pgmWaypoint>(start), nullptr);
    EXPECT_EQ(start->getEngineComponent(pgmGAcStartPlayer::kStartNodeKind), 0u);
    start->initComponents();
    const Zendel::zdiHandle startNode = start->getEngineComponent(pgmGAcStartPlayer::kStartNodeKind);
    EXPECT_NE(startNode, 0u);
    start->initComponents();
    EXPECT_EQ(start->getEngineComponent(pgmGAcStartPlayer::kStartNodeKind), startNode);
}

TEST_F(WaypointTest, ANoteIsPrintedInLinesCutAtSpaces)
{
    pgmWaypointInfo* note = place<pgmWaypointInfo>("WaypointInfo", "note");
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->getColor(), zdVec3(255.0f, 0.0f, 255.0f));
    const std::string a100(100, 'a');
    const struct
    {
        std::string text;
        std::vector<std::pair<float, std::string>> lines;
    } rows[] = {
        {"", {{20.0f, "< WaypointInfo text not set >"}}},
        {std::string(250, 'x'),
         {{20.0f, std::string(100, 'x')}, {40.0f, std::string(100, 'x')}, {60.0f, std::string(50, 'x')}}},
        // The character at 100 is a space: the first line ends there.
        {a100 + " tail", {{20.0f, a100}, {40.0f, "tail"}}},
        // The last space within reach wins; exactly 100 left is cut too.
        {"ab cd " + std::string(94, 'e'), {{20.0f, "ab cd"}, {40.0f, std::string(94, 'e')}}},
        // A lone space near the start cuts there; the rest has none to cut at.
        {"a " + std::string(150, 'c'), {{20.0f, "a"}, {40.0f, std::string(100, 'c')}, {60.0f, std::string(50, 'c')}}},
        {"100% sure %s %d", {{20.0f, "100% sure %s %d"}}},
    };
    for (const auto& row : rows)
    {
        note->setInfoText(row.text.c_str());
        host.debugDraw().clear();
        EXPECT_TRUE(note->drawDebug(nullptr, nullptr));
        EXPECT_EQ(printedNoteLines(host), row.lines) << row.text;
    }
}

TEST_F(WaypointTest, ANoteIsCopiedAndEditedAsPlainText)
{
    pgmWaypointInfo* note = place<pgmWaypointInfo>("WaypointInfo", "note");
    pgmWaypointInfo* copy = place<pgmWaypointInfo>("WaypointInfo", "note_copy");
    ASSERT_TRUE(note && copy);
    gcoPropertyInterface properties;
    EXPECT_TRUE(properties.setFromText(note, "WAYPOINTINFO\\InfoText", "caf\xc3\xa9 ok", 9));
    EXPECT_EQ(note->getInfoText(), "caf?? ok");
    char text[64] = {};
    ASSERT_TRUE(properties.getText(text, sizeof(text), note, "WAYPOINTINFO\\InfoText"));
    EXPECT_STREQ(text, "caf?? ok");
    // The colour is a property of every waypoint.
    const Zendel::zdiPropertyInterface::Vector3 colour{12.0f, 34.0f, 56.0f};
    EXPECT_TRUE(properties.setColor255(note, "WAYPOINT\\Color", &colour));
    EXPECT_EQ(note->getColor(), zdVec3(12.0f, 34.0f, 56.0f));

    ASSERT_TRUE(note->copyInto(copy));
    EXPECT_EQ(copy->getInfoText(), "caf?? ok");
    EXPECT_EQ(copy->getColor(), zdVec3(12.0f, 34.0f, 56.0f));
    EXPECT_EQ(copy->getSize(), zdVec3(60.0f, 60.0f, 60.0f));
    float minimum[3], maximum[3];
    ASSERT_TRUE(copy->getBounds(0, minimum, maximum));
    EXPECT_EQ(zdVec3(minimum[0], minimum[1], minimum[2]), zdVec3(-30.0f, -30.0f, -30.0f));
    EXPECT_EQ(zdVec3(maximum[0], maximum[1], maximum[2]), zdVec3(30.0f, 30.0f, 30.0f));
    EXPECT_FALSE(copy->getBounds(2, minimum, maximum));

    // The level data keeps the text; the editor makes it plain on reading.
    ZendelHost::Archive archive;
    archive.startWriting();
    CommonCore::zdString raw("x\xe9y");
    int32_t version = 1;
    archive.serializeInt("WaypointInfoClassVersion", version);
    archive.serializeString("InfoText", raw);
    archive.startReading();
    host.setRunningAsGame(false);
    note->serialize(archive);
    EXPECT_EQ(note->getInfoText(), "x?y");
}
