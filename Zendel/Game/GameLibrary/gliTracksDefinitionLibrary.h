#pragma once
// gliTracksDefinitionLibrary: the root record of the track-definition library
// ("cutscene_tracks_definition.zli", loaded before every other library): for
// each kind of object, the tracks the cutscene editor offers and the default
// tracks of a new animated object. Its two queries list the definitions
// that apply to an object as zdiSCinTrackDefinition records.

#include "Game/GameCinematic/gciKey.h"
#include "Game/GameLibrary/gliTracksDefinitionObj.h"

namespace Zendel
{
struct zdiSCinTrackDefinition;
}

namespace ZendelGame
{
struct gliTracksDefinitionProp;

#define gliTracksDefinitionLibrary_FIELDS(F) F(0, objects, zdLibHashMap<zdLibArray<gliTracksDefinitionObj>>)
ZD_LIB_PLAIN_TYPE(gliTracksDefinitionLibrary, 32);
struct gliTracksDefinitionLibrary : gliTracksDefinitionLibrary_Base
{
    // The track-definition library now loaded, or null.
    static gliTracksDefinitionLibrary* getCurrent();

    // Whether the definitions of `typeName` apply to an object of the handle
    // kind `kind`: an engine object or component of that node type (asked of
    // the host), a game actor of that registered class or one derived from
    // it (kind 5), a game component or game object of any class (6, 9)
    // likewise. False for any other kind or an unregistered class name.
    static bool matchesDefinitionType(gciBoundObject object, int32_t kind, const char* typeName);

    // Two-pass queries over the loaded library for an engine object (handle)
    // or a game object: with `records` null, the number of definitions that
    // apply is added to `count`; with an array, at most `count` records are
    // filled, in the order counted: the object's own definitions, then those
    // of each sub-object the definitions name and that resolves.
    static void getTrackDefinitionsForEngineObject(gciBoundObject object, Zendel::zdiSCinTrackDefinition* records,
                                                   uint32_t& count);
    static void getTrackDefinitionsForGameObject(gciBoundObject object, Zendel::zdiSCinTrackDefinition* records,
                                                 uint32_t& count);

    // Field accessors of a track definition: 0, false or null when the
    // element is not of the type that holds the field.
    static const char* getName(const gliTracksDefinitionTrack* track);
    static bool getAddByDefault(const gliTracksDefinitionTrack* track);
    static bool getTestOnly(const gliTracksDefinitionTrack* track);
    static int32_t getRelativeToMaster(const gliTracksDefinitionTrack* track);
    static const char* getPropName(const gliTracksDefinitionTrack* track);
    static const char* getKeyType(const gliTracksDefinitionTrack* track);
    static bool isSpecific(const gliTracksDefinitionTrack* track);

private:
    static void collect(gciBoundObject object, int32_t kind, Zendel::zdiSCinTrackDefinition* records, uint32_t& count);
};
} // namespace ZendelGame
