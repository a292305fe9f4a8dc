// The world's definition libraries: interactive objects, level maps, music,
// picture sequences and credits. Their types and defaults, and each library
// written as a source, loaded and looked up.
#include "support/LibraryTest.h"

#include "Common/CommonCore/zdResourceHandler.h"
#include "Play/PlayLibrary/Actions/pliAnimatedObject.h"
#include "Play/PlayLibrary/World/pliInteractiveChest.h"
#include "Play/PlayLibrary/World/pliInteractiveCrossObject.h"
#include "Play/PlayLibrary/World/pliInteractiveDoor.h"
#include "Play/PlayLibrary/General/pliLibraryCredits.h"
#include "Play/PlayLibrary/World/pliMapsLibrary.h"
#include "Play/PlayLibrary/World/pliMarker.h"
#include "Play/PlayLibrary/World/pliMarkerXui.h"
#include "Play/PlayLibrary/Sound/pliMusicLibrary.h"
#include "Play/PlayLibrary/Dialogs/pliSequence2dLibrary.h"
#include "hostLibrarySource.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace ZendelGame;

namespace
{
using CommonCore::zdLibElementMetadata;

// Walks a table of expected values and checks each type's metadata against its row. A type added
// to these libraries needs a row here and, if it reports itself as virtual, an entry in
// virtualTypes as well.
TEST(WorldLibraryTypes, AreRegisteredWithTheirNamesTagsParentsAndSizes)
{
    struct Row
    {
        // A null parent in a row means that the type must report no parent.
        zdLibElementMetadata* type;
        const char* name;
        const char* tag;
        uint32_t size;
        zdLibElementMetadata* parent;
    };
    // The three base types are fetched once so that the rows of their derived types can name them
    // as parent. The parent check compares pointers, not names.
    zdLibElementMetadata* object = pliInteractiveObject::getStaticMetadata();
    zdLibElementMetadata* music = pliMusic::getStaticMetadata();
    zdLibElementMetadata* marker = pliMarkerBase::getStaticMetadata();
    // Tags need not be unique: pliLevelMap and pliMusicLevel both carry "level". The type names do
    // differ, and the lookup at the end of the loop goes by name. A derived type that adds no size
    // repeats its parent's figure: the chest stays at 100 like its base, while the door grows to
    // 108.
    const Row rows[] = {
        {object, "pliInteractiveObject", "interactiveObject", 100, pliGameActor::getStaticMetadata()},
        {pliInteractiveDoor::getStaticMetadata(), "pliInteractiveDoor", "interactiveDoor", 108, object},
        {pliInteractiveChest::getStaticMetadata(), "pliInteractiveChest", "interactiveChest", 100, object},
        {pliAnimatedObject::getStaticMetadata(), "pliAnimatedObject", "animatedObject", 100, object},
        {pliInteractiveCrossObject::getStaticMetadata(), "pliInteractiveCrossObject", "interactiveCrossObject", 116,
         object},
        {pliCrossObjectWay::getStaticMetadata(), "pliCrossObjectWay", "pliCrossObjectWay", 8, nullptr},
        {pliCollisionBox::getStaticMetadata(), "pliCollisionBox", "collisionBox", 48, nullptr},
        {pliMapsLibrary::getStaticMetadata(), "pliMapsLibrary", "pliMapsLibrary", 32, nullptr},
        {pliLevelMap::getStaticMetadata(), "pliLevelMap", "level", 52, nullptr},
        {pliMap::getStaticMetadata(), "pliMap", "map", 80, nullptr},
        {pliCompass::getStaticMetadata(), "pliCompass", "compass", 48, nullptr},
        {pliCompassVector2::getStaticMetadata(), "pliCompassVector2", "compassVector2", 8, nullptr},
        {pliCompassPoint::getStaticMetadata(), "pliCompassPoint", "compassPoint", 8, nullptr},
        {pliOrientation::getStaticMetadata(), "pliOrientation", "orientation", 4, nullptr},
        {marker, "pliMarkerBase", "markerBase", 20, nullptr},
        {pliMarker::getStaticMetadata(), "pliMarker", "marker", 40, marker},
        {pliMarkerXui::getStaticMetadata(), "pliMarkerXui", "markerXui", 20, marker},
        {pliMusicLibrary::getStaticMetadata(), "pliMusicLibrary", "pliMusicLibrary", 32, nullptr},
        {pliMusicLevel::getStaticMetadata(), "pliMusicLevel", "level", 152, nullptr},
        {pliLevelStartCue::getStaticMetadata(), "pliLevelStartCue", "levelStartCue", 4, nullptr},
        {pliSoundGenericCue::getStaticMetadata(), "pliSoundGenericCue", "cue", 24, nullptr},
        {pliCutsceneCue::getStaticMetadata(), "pliCutsceneCue", "cutsceneCue", 28, nullptr},
        {pliDialogCue::getStaticMetadata(), "pliDialogCue", "dialogCue", 36, nullptr},
        {pliSquadCue::getStaticMetadata(), "pliSquadCue", "squadCue", 36, nullptr},
        {music, "pliMusic", "music", 20, nullptr},
        {pliMusicEngaged::getStaticMetadata(), "pliMusicEngaged", "engaged", 20, music},
        {pliMusicJingle::getStaticMetadata(), "pliMusicJingle", "jingle", 20, music},
        {pliMusicNextMusicExplo::getStaticMetadata(), "pliMusicNextMusicExplo", "nextMusicExplo", 20, music},
        {pliSequence2dLibrary::getStaticMetadata(), "pliSequence2dLibrary", "pliSequence2dLibrary", 32, nullptr},
        {pliSequence2d::getStaticMetadata(), "pliSequence2d", "sequence2d", 36, nullptr},
        {pliResource::getStaticMetadata(), "pliResource", "resource", 4, nullptr},
        // The credits' root carries the effect library's tag.
        {pliLibraryCredits::getStaticMetadata(), "pliLibraryCredits", "pliEffectLibrary", 8, nullptr},
        {pliLibraryCreditsPageItem::getStaticMetadata(), "pliLibraryCreditsPageItem", "page", 8, nullptr},
    };
    // The interactive object, marker and music families, each with its base. A type in the table
    // but not in this list must report that it is not virtual, so the check works in both
    // directions.
    const std::vector<std::string> virtualTypes = {"pliInteractiveObject",
                                                   "pliInteractiveDoor",
                                                   "pliInteractiveChest",
                                                   "pliAnimatedObject",
                                                   "pliInteractiveCrossObject",
                                                   "pliMarkerBase",
                                                   "pliMarker",
                                                   "pliMarkerXui",
                                                   "pliMusic",
                                                   "pliMusicEngaged",
                                                   "pliMusicJingle",
                                                   "pliMusicNextMusicExplo"};
    for (const Row& row : rows)
    {
        // The rows share the same expectations, so a failure would not tell which type it belongs
        // to without this trace.
        SCOPED_TRACE(row.name);
        EXPECT_STREQ(row.type->getTypeName(), row.name);
        EXPECT_STREQ(row.type->getTag(), row.tag);
        EXPECT_EQ(row.type->getSize(), row.size);
        EXPECT_EQ(row.type->getParent(), row.parent);
        // The search compares std::string with the row's name by content, so it does not matter
        // that the two literals are separate objects.
        EXPECT_EQ(row.type->isVirtual(),
                  std::find(virtualTypes.begin(), virtualTypes.end(), row.name) != virtualTypes.end());
        EXPECT_TRUE(row.type->isRegistered()) << "its name hash is taken by another type";
        // The name must lead back to the very same metadata object, not just to one with equal
        // values.
        EXPECT_EQ(zdLibElementMetadata::findByName(row.name), row.type);
    }
}

// Shared fixture for the tests that build or load records. The manager and the record builder come
// from the base class; this class adds the path from source text to a loaded library and a handler
// that records resource names.
class WorldLibrariesTest : public ZendelTest::LibraryTest
{
protected:
    // Compiles a library source and loads it.
    bool loadSource(const std::string& text)
    {
        // Two stages: the text is compiled into a binary image held in file, then that image goes
        // to the manager. The buffer is local and lasts only until this function returns.
        ZendelHost::LibrarySource source;
        std::vector<uint8_t> file;
        if (!source.compile(text, "test.json", file))
        {
            // ADD_FAILURE records the compiler's message and carries on, since the fatal gtest
            // macros cannot be used in a function that returns bool. The false result then lets
            // the caller's ASSERT_TRUE stop the test.
            ADD_FAILURE() << source.error();
            return false;
        }
        return m_manager->loadLibraryImage(file.data(), uint32_t(file.size()));
    }

    // Keeps the names in the order they are handed over, so a test can check order and repeats as
    // well as content.
    struct Collector : CommonCore::zdResourceHandler
    {
        // Building a std::string from a null pointer is undefined, so a null name is stored as
        // visible text and shows up as a mismatch in the comparison.
        void addResource(const char* name) override { names.push_back(name ? name : "(null)"); }
        std::vector<std::string> names;
    };
};

// Records come straight from the builder with no library loaded, so each value checked is the
// type's own default. Sources may leave these fields out, and the loading tests below rely on some
// of the same defaults.
TEST_F(WorldLibrariesTest, NewRecordsHoldTheirDefaults)
{
    auto* door = m_builder.create<pliInteractiveDoor>();
    EXPECT_FALSE(bool(door->forceMoveLimiterBlockMode));
    EXPECT_EQ(door->moveLimiterBlockMode.m_value, pliEMoveLimiterBlockMode_PHYSIC);
    EXPECT_EQ(door->startStance.m_value, pliLibEActionStance_DESIRED_START);
    // Collision boxes are optional and stay null until a source gives one, so code that reads them
    // must check first.
    EXPECT_EQ(door->gameplayCollisionBox.get(), nullptr);
    EXPECT_EQ(door->cameraCollisionBox.get(), nullptr);
    auto* cross = m_builder.create<pliInteractiveCrossObject>();
    // Unlike the collision boxes, both ways can be followed on a new record: they are present with
    // empty marker lists.
    EXPECT_EQ(cross->wayIn->markers.getCount(), 0u);
    EXPECT_EQ(cross->wayOut->markers.getCount(), 0u);

    auto* marker = m_builder.create<pliMarker>();
    // The name has no default and is null, while the two keys default to the empty string.
    // EXPECT_STREQ treats null and "" as different, so the distinction is really tested.
    EXPECT_EQ(marker->name.get(), nullptr);
    EXPECT_STREQ(marker->locKey.get(), "");
    EXPECT_STREQ(marker->markerLocKey.get(), "");
    EXPECT_EQ(marker->conditions.getCount(), 0u);
    EXPECT_EQ(marker->type.m_value, pliLibMapMarkerType_OBJECTIVE);
    EXPECT_EQ(marker->textPosition.m_value, pliLibTextPosition_RIGHT);
    EXPECT_TRUE(bool(marker->listable));
    EXPECT_EQ(marker->refreshMode.m_value, pliLibMapMarkerRefreshMode_STATIC);
    EXPECT_STREQ(m_builder.create<pliMap>()->idDescTag.get(), "");
    auto* compass = m_builder.create<pliCompass>();
    EXPECT_EQ(compass->name.get(), nullptr);
    // The scale starts at 0, not at a neutral 1.
    EXPECT_EQ(float(compass->scale->x), 0.0f);
    EXPECT_EQ(int32_t(compass->red->y), 0);

    auto* music = m_builder.create<pliMusicJingle>();
    EXPECT_EQ(music->bank.get(), nullptr);
    EXPECT_FALSE(bool(music->clear));
    EXPECT_EQ(music->transition.m_value, 0);

    auto* sequence = m_builder.create<pliSequence2d>();
    // An empty guiFile matters later: getGuiFile then derives the file name from the sequence's
    // id.
    EXPECT_STREQ(sequence->guiFile.get(), "");
    EXPECT_FALSE(bool(sequence->ignoreSkip));
    EXPECT_EQ(sequence->resources.getCount(), 0u);
    auto* page = m_builder.create<pliLibraryCreditsPageItem>();
    EXPECT_EQ(page->creditsHeader.get(), nullptr);
    EXPECT_EQ(page->creditsText.get(), nullptr);
    EXPECT_EQ(m_builder.create<pliLibraryCredits>()->pages.getCount(), 0u);
}

// Interactive objects have no library of their own here: they are written among the game actors,
// and findByName on pliInteractiveObject picks them out by kind.
TEST_F(WorldLibrariesTest, InteractiveObjectsLoadWithTheGameActorsAndAnswerTheirKinds)
{
    // "$type" accepts either the tag, as for the door, or the type name, as for the chest. The
    // door leaves out its limiter fields and camera box, and the gap its wayOut, so that defaults
    // can be checked after a load too.
    ASSERT_TRUE(loadSource(R"({
      "library": "library_gameactor.zli",
      "gliGameActorLibrary": { "gameActors": {
        "Door": { "$type": "interactiveDoor", "startStance": "OBJECT_CLOSED",
                  "animation": { "animSetFilename": "door", "animTreeId": "door" },
                  "gameplayCollisionBox": { "dimensions": [2, 3, 0.5] } },
        "Chest": { "$type": "pliInteractiveChest", "startStance": "OBJECT_CLOSED",
                   "animation": { "animSetFilename": "chest", "animTreeId": "chest" } },
        "Gap": { "$type": "interactiveCrossObject", "startStance": "NORMAL",
                 "animation": { "animSetFilename": "none", "animTreeId": "" },
                 "wayIn": { "markers": [{ "type": 0, "node": "in_a" }, { "type": 0, "node": "in_b" }] } },
        "Plain": { "$type": "pliGameActor" }
      }}})"));
    auto* door = pliInteractiveObject::findByName("Door");
    ASSERT_NE(door, nullptr);
    // This must be an assert: the static_cast below checks nothing, and reading door fields
    // through a record of another kind would go past what that record holds.
    ASSERT_TRUE(door->isKindOf(pliInteractiveDoor::getStaticMetadata()));
    auto* asDoor = static_cast<pliInteractiveDoor*>(door);
    EXPECT_FALSE(bool(asDoor->forceMoveLimiterBlockMode));
    // Fields missing from the source keep the same defaults as a record fresh from the builder.
    EXPECT_EQ(asDoor->moveLimiterBlockMode.m_value, pliEMoveLimiterBlockMode_PHYSIC);
    EXPECT_EQ(door->startStance.m_value, pliLibEActionStance_OBJECT_CLOSED);
    ASSERT_NE(door->gameplayCollisionBox.get(), nullptr);
    // The three-number array fills the vector in order, so [2, 3, 0.5] gives y = 3.
    EXPECT_EQ(door->gameplayCollisionBox->dimensions.y, 3.0f);
    EXPECT_EQ(door->cameraCollisionBox.get(), nullptr);

    auto* chest = pliInteractiveObject::findByName("Chest");
    ASSERT_NE(chest, nullptr);
    // isKindOf accepts ancestors, here two steps up through pliInteractiveObject, but not
    // siblings: a chest is no door although both share a parent.
    EXPECT_TRUE(chest->isKindOf(pliGameActor::getStaticMetadata()));
    EXPECT_FALSE(chest->isKindOf(pliInteractiveDoor::getStaticMetadata()));
    EXPECT_TRUE(chest->isKindOf(pliInteractiveChest::getStaticMetadata()));

    // A static_cast leaves a null pointer null, so the assert after it still catches a failed
    // lookup.
    auto* gap = static_cast<pliInteractiveCrossObject*>(pliInteractiveObject::findByName("Gap"));
    ASSERT_NE(gap, nullptr);
    ASSERT_EQ(gap->wayIn->markers.getCount(), 2u);
    EXPECT_STREQ(gap->wayIn->markers.at(1)->node.get(), "in_b");
    EXPECT_EQ(gap->wayOut->markers.getCount(), 0u);

    // The same name is found as a game actor but not as an interactive object. The lookup gives
    // null for an actor of the wrong kind instead of a pointer that callers would misuse.
    EXPECT_NE(pliGameActor::findByName("Plain"), nullptr);
    EXPECT_EQ(pliInteractiveObject::findByName("Plain"), nullptr) << "a game actor of another kind";
    EXPECT_EQ(pliInteractiveObject::findByName(nullptr), nullptr);
}

// Levels and maps are keyed objects, and the key becomes the id used in lookups. The third marker
// gives its type as the bare number 8, which has no name, to reach the "UNKNOWN" case. The second
// map has no markers and brings the map count to 2.
const char* const kMaps = R"({
  "library": "library_map.zli",
  "pliMapsLibrary": { "levelSet": {
    "castle": { "mapSet": {
      "outer": { "compass": { "name": "c", "position": { "x": 10, "y": 20 }, "scale": { "x": 2, "y": 3 },
                              "orientation": { "angle": 90 }, "red": { "x": 10, "y": -4 },
                              "green": { "x": 0, "y": 50 }, "blue": { "x": 0, "y": 0 } },
                 "markerSet": [
                   { "$type": "marker", "name": "Mira", "type": "COMPANION", "textPosition": "LEFT" },
                   { "$type": "markerXui", "name": "north", "locKey": "#LOC_NORTH" },
                   { "$type": "marker", "name": "Gate", "type": 8 } ] },
      "keep": { "compass": { "name": "k", "position": { "x": 0, "y": 0 }, "scale": { "x": 1, "y": 1 },
                             "orientation": { "angle": 0 }, "red": { "x": 0, "y": 0 },
                             "green": { "x": 0, "y": 0 }, "blue": { "x": 0, "y": 0 } } }
    }}
  }}})";

TEST_F(WorldLibrariesTest, MapsAreFoundByLevelAndIdAndGiveTheirCompassAndMarkers)
{
    // These two checks must come before the load: the static lookups have to answer with zero and
    // null when there is no library to search.
    EXPECT_EQ(pliMapsLibrary::getLevelMapCount(), 0u);
    EXPECT_EQ(pliMapsLibrary::findMap("castle", "outer"), nullptr) << "no library loaded";
    ASSERT_TRUE(loadSource(kMaps));
    ASSERT_EQ(pliMapsLibrary::getLevelMapCount(), 1u);
    pliLevelMap* level = pliMapsLibrary::getLevelMap(0);
    // An index equal to the count is already out of range and gives null; the map, marker and
    // sequence getters are checked in the same way.
    EXPECT_EQ(pliMapsLibrary::getLevelMap(1), nullptr);
    EXPECT_EQ(pliMapsLibrary::findLevelMap("castle"), level);
    EXPECT_EQ(pliMapsLibrary::findLevelMap("Castle"), nullptr) << "ids are case-sensitive";
    EXPECT_EQ(pliLevelMap::getMapCount(level), 2u);
    EXPECT_EQ(pliLevelMap::getMap(level, 2), nullptr);
    EXPECT_EQ(pliLevelMap::getMapCount(nullptr), 0u);

    pliMap* outer = pliMapsLibrary::findMap("castle", "outer");
    ASSERT_NE(outer, nullptr);
    // Searching from the library and searching within the level must end at the same record, hence
    // the pointer comparison.
    EXPECT_EQ(pliLevelMap::findMap(level, "outer"), outer);
    EXPECT_STREQ(pliMap::getMapId(outer), "outer");
    // An unknown map, a null level and a null map id give the same null result, so a caller cannot
    // tell them apart.
    EXPECT_EQ(pliMapsLibrary::findMap("castle", "cellar"), nullptr);
    EXPECT_EQ(pliMapsLibrary::findMap(nullptr, "outer"), nullptr);
    EXPECT_EQ(pliMapsLibrary::findMap("castle", nullptr), nullptr);

    const pliCompass* compass = pliMap::getCompass(outer);
    // The source holds only x and y; the getter supplies z. A scale gets z = 1, so { 2, 3 }
    // becomes (2, 3, 1), while positions and colour points get z = 0.
    CommonCore::zdVec3 scale = pliCompass::getScale(compass);
    EXPECT_EQ(scale.x, 2.0f);
    EXPECT_EQ(scale.y, 3.0f);
    EXPECT_EQ(scale.z, 1.0f);
    CommonCore::zdVec3 position = pliCompass::getPosition(compass);
    EXPECT_EQ(position.y, 20.0f);
    EXPECT_EQ(position.z, 0.0f);
    CommonCore::zdVec3 red = pliCompass::getRedPoint(compass);
    EXPECT_EQ(red.x, 10.0f);
    // The points are stored as signed integers and returned as floats, so -4 must come back with
    // its sign.
    EXPECT_EQ(red.y, -4.0f);
    EXPECT_EQ(red.z, 0.0f);
    EXPECT_EQ(pliCompass::getGreenPoint(compass).y, 50.0f);
    EXPECT_EQ(pliCompass::getAngle(compass), 90.0f);
    CommonCore::zdVec3 none = pliCompass::getScale(nullptr);
    EXPECT_EQ(none.x + none.y + none.z, 0.0f) << "a null compass gives the zero vector, scale included";
    EXPECT_EQ(pliCompass::getAngle(nullptr), 0.0f);

    ASSERT_EQ(pliMap::getMarkerCount(outer), 3u);
    EXPECT_EQ(pliMap::getMarker(outer, 3), nullptr);
    EXPECT_EQ(pliMap::getMarkerCount(nullptr), 0u);
    // The cast comes first, but the kind is asserted on the next line before any field special to
    // pliMarker is used.
    auto* mira = static_cast<pliMarker*>(pliMap::getMarker(outer, 0));
    ASSERT_TRUE(mira->isKindOf(pliMarker::getStaticMetadata()));
    EXPECT_STREQ(pliMarker::getTypeName(mira), "COMPANION");
    EXPECT_EQ(pliMarker::getTextPosition(mira), pliLibTextPosition_LEFT);
    EXPECT_TRUE(pliMap::getMarker(outer, 1)->isKindOf(pliMarkerXui::getStaticMetadata()));
    // A marker whose type number has no name gives the text "UNKNOWN"; a null name is the answer
    // for a null marker.
    EXPECT_STREQ(pliMarker::getTypeName(static_cast<pliMarker*>(pliMap::getMarker(outer, 2))), "UNKNOWN");
    EXPECT_EQ(pliMarker::getTypeName(nullptr), nullptr);
    // A null marker answers with the same position that a new marker has by default.
    EXPECT_EQ(pliMarker::getTextPosition(nullptr), pliLibTextPosition_RIGHT);
}

// Covers each kind of cue: found by level and name, absent from a level that exists, and asked for
// with null.
TEST_F(WorldLibrariesTest, MusicCuesAreFoundByLevelAndName)
{
    EXPECT_EQ(pliMusicLibrary::findLevelStartCue("castle"), nullptr) << "no library loaded";
    // "Guards" is both a generic cue and a squad cue, with different sounds, so the result shows
    // which one a lookup chose. The empty "cellar" separates a level without cues from a level
    // that does not exist.
    ASSERT_TRUE(loadSource(R"({
      "library": "music_library.zli",
      "pliMusicLibrary": { "levels": {
        "castle": {
          "levelStartCue": { "music": { "bank": "mus_castle.pgz", "sound": "explore" } },
          "cues": { "Boss": { "music": { "bank": "mus_castle.pgz", "sound": "boss" } },
                    "Guards": { "music": { "bank": "mus_castle.pgz", "sound": "generic" } } },
          "cutsceneCues": { "intro": { "endCutscene": { "bank": "", "sound": "", "clear": true } } },
          "dialogCues": { "Greeting": { "startDialogNode": { "bank": "b", "sound": "s" } } },
          "squadCues": { "Guards": {
            "music": { "bank": "mus_castle.pgz", "sound": "squad" },
            "engaged": { "bank": "mus_castle.pgz", "sound": "fight", "transition": 2 },
            "winJingle": { "bank": "", "sound": "" },
            "nextMusicExplo": { "bank": "mus_castle.pgz", "sound": "explore" } } }
        },
        "cellar": {}
      }}})"));
    pliLevelStartCue* start = pliMusicLibrary::findLevelStartCue("castle");
    ASSERT_NE(start, nullptr);
    EXPECT_STREQ(start->music->sound.get(), "explore");
    EXPECT_EQ(pliMusicLibrary::findLevelStartCue("cellar"), nullptr) << "a level without a start cue";
    EXPECT_EQ(pliMusicLibrary::findLevelStartCue("attic"), nullptr);
    EXPECT_EQ(pliMusicLibrary::findLevelStartCue(nullptr), nullptr);

    EXPECT_STREQ(pliMusicLibrary::findCue("castle", "Boss")->music->sound.get(), "boss");
    EXPECT_EQ(pliMusicLibrary::findCue("castle", nullptr), nullptr);
    // Cue names belong to their level: "Boss" exists in the castle, and the search does not spread
    // to other levels.
    EXPECT_EQ(pliMusicLibrary::findCue("cellar", "Boss"), nullptr);

    pliSquadCue* squad = pliMusicLibrary::findSquadCue("castle", "Guards");
    ASSERT_NE(squad, nullptr);
    EXPECT_EQ(squad->engaged->transition.m_value, 2);
    // A music is playable if it has something to play or if it clears. The engaged music has a
    // bank and a sound; the win jingle has empty strings and no clear, so it fails on both counts.
    EXPECT_TRUE(pliMusic::isPlayable(squad->engaged.get()));
    EXPECT_FALSE(pliMusic::isPlayable(squad->winJingle.get())) << "no bank, sound or clear: nothing plays";
    // By name the squad cue comes before the generic cue of the same name.
    EXPECT_EQ(pliMusicLibrary::findMusicByName("castle", "Guards"), squad->music.get());
    // No squad cue is called "Boss", so the search by name goes on to the generic cues.
    EXPECT_STREQ(pliMusicLibrary::findMusicByName("castle", "Boss")->sound.get(), "boss");
    EXPECT_EQ(pliMusicLibrary::findMusicByName("castle", "Nobody"), nullptr);

    pliMusic* end = pliMusicLibrary::findCutsceneCue("castle", "intro")->endCutscene.get();
    EXPECT_TRUE(pliMusic::isPlayable(end)) << "clear alone stops the music";
    EXPECT_FALSE(pliMusic::hasSound(end));
    // A music left out of the source is null, not an empty record. isPlayable accepts that null
    // and answers false, so callers can pass the field on unchecked.
    EXPECT_EQ(pliMusicLibrary::findCutsceneCue("castle", "intro")->startCutscene.get(), nullptr);
    EXPECT_FALSE(pliMusic::isPlayable(nullptr));

    EXPECT_NE(pliMusicLibrary::findDialogNodeCue("castle", "$Greeting"), nullptr) << "the first character is dropped";
    // Without a prefix the name loses its own first letter: "Greeting" is searched as "reeting",
    // which matches no cue.
    EXPECT_EQ(pliMusicLibrary::findDialogNodeCue("castle", "Greeting"), nullptr);
    EXPECT_EQ(pliMusicLibrary::findDialogNodeCue("castle", "G"), nullptr) << "a one-character name looks up nothing";
    EXPECT_EQ(pliMusicLibrary::findDialogNodeCue("castle", nullptr), nullptr);
}

TEST_F(WorldLibrariesTest, SequencesAreFoundByIdAndHandOverTheirResources)
{
    // The three entries cover the ways to state guiFile: left out, given, and explicitly null.
    ASSERT_TRUE(loadSource(R"({
      "library": "library_sequence2d.zli",
      "pliSequence2dLibrary": { "animSet": {
        "intro": { "ignoreSkip": true, "resources": [{ "file": "a.dds" }, { "file": "b.dds" }, { "file": "c.ogg" }] },
        "ending": { "guiFile": "seq_end.gui" },
        "dream": { "guiFile": null }
      }}})"));
    ASSERT_EQ(pliSequence2dLibrary::getSequenceCount(), 3u);
    // Sequences keep the order of the source, and the id is the entry's key.
    EXPECT_STREQ(pliSequence2dLibrary::getSequence(0)->getId(), "intro");
    EXPECT_EQ(pliSequence2dLibrary::getSequence(3), nullptr);
    pliSequence2d* intro = pliSequence2dLibrary::findSequence("intro");
    ASSERT_NE(intro, nullptr);
    EXPECT_TRUE(bool(intro->ignoreSkip));
    EXPECT_EQ(pliSequence2dLibrary::findSequence(nullptr), nullptr);

    // One string serves the whole loop, so getGuiFile must replace its content; appending would
    // fail from the second case on.
    CommonCore::zdString gui;
    struct Case
    {
        const char* id;
        const char* gui;
    };
    // Without a guiFile the name is the id plus ".gui", so "intro" gives "intro.gui". A null value
    // falls back in the same way as a missing one, and a given name is used as it stands.
    for (Case c : {Case{"intro", "intro.gui"}, Case{"ending", "seq_end.gui"}, Case{"dream", "dream.gui"}})
    {
        EXPECT_TRUE(pliSequence2d::getGuiFile(pliSequence2dLibrary::findSequence(c.id), gui));
        EXPECT_STREQ(gui.c_str(), c.gui);
    }
    EXPECT_FALSE(pliSequence2d::getGuiFile(nullptr, gui));

    // The same collector takes four calls. Only "intro" has resources; a sequence without any, an
    // unknown id and a null id must add nothing and do no harm, leaving exactly three names in
    // source order.
    Collector collector;
    pliSequence2dLibrary::collectResources(collector, "intro");
    pliSequence2dLibrary::collectResources(collector, "ending");
    pliSequence2dLibrary::collectResources(collector, "unknown");
    pliSequence2dLibrary::collectResources(collector, nullptr);
    EXPECT_EQ(collector.names, (std::vector<std::string>{"a.dds", "b.dds", "c.ogg"}));
}

// The credits are reached through getCurrent, which has to be null until a library is loaded.
TEST_F(WorldLibrariesTest, CreditsPagesLoadInOrder)
{
    EXPECT_EQ(pliLibraryCredits::getCurrent(), nullptr);
    // In the raw string \n is still a backslash and an n, which the JSON parser turns into a line
    // break. The expected text below is an ordinary literal, where the C++ compiler does the same,
    // so both sides hold one real line break.
    ASSERT_TRUE(loadSource(R"({
      "library": "library_credits.zli",
      "pliLibraryCredits": { "pages": [
        { "creditsHeader": "#CREDITS_GAME", "creditsText": "#CREDITS_LEAD\n#CREDITS_TEAM_LIST" },
        { "creditsHeader": "#CREDITS_MUSIC", "creditsText": "#CREDITS_COMPOSER\n" } ] }})"));
    pliLibraryCredits* credits = pliLibraryCredits::getCurrent();
    ASSERT_NE(credits, nullptr);
    // The count is asserted before the pages are indexed, so a short list stops the test here
    // instead of reading past its end.
    ASSERT_EQ(credits->pages.getCount(), 2u);
    EXPECT_STREQ(credits->pages.at(0)->creditsText.get(), "#CREDITS_LEAD\n#CREDITS_TEAM_LIST");
    EXPECT_STREQ(credits->pages.at(1)->creditsHeader.get(), "#CREDITS_MUSIC");
}
} // namespace
