/*
 * Finds the cutscene tracks that apply to an object by walking the loaded library and copying
 * matching definitions into host records. Both public queries go through collect and differ only
 * in the handle kind they pass; matchesDefinitionType decides for each definition object, and a
 * RecordSink counts or writes. A caller runs a query with null records to get the count, then
 * again with an array of that size. With no library loaded, the queries leave count and records
 * untouched.
 */
#include "Game/GameLibrary/gliTracksDefinitionLibrary.h"

#include "Game/GameCinematic/gciCutHandleInfoHelper.h"
#include "Game/GameCinematic/gciHandleInfo.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameCore/gcoGameObjectDefinition.h"
#include "Game/GameLibrary/gliTracksDefinitionAction.h"
#include "Game/GameLibrary/gliTracksDefinitionInterpolation.h"
#include "Game/GameLibrary/gliTracksDefinitionProp.h"
#include "Interfaces/zdiSCinTrackDefinition.h"
#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiZendelInterface.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(gliTracksDefinitionLibrary, "gliTracksDefinitionLibrary")

namespace
{
// The checked downcast behind the type-specific accessors: null for a null track or one of another
// type, so they need a single test. The static_cast relies on the isKindOf test before it.
template <typename T> const T* definitionAs(const gliTracksDefinitionTrack* track)
{
    return track && track->isKindOf(T::getStaticMetadata()) ? static_cast<const T*>(track) : nullptr;
}

// Walks one pass over the definitions: `index` runs on across calls, and a
// record is written only in the filling pass and below the caller's count.
struct RecordSink
{
    // Null in the counting pass.
    Zendel::zdiSCinTrackDefinition* records;
    // The caller's count on entry; it limits the writes, not the running index.
    uint32_t capacity;
    uint32_t index;

    void add(const gliTracksDefinitionTrack* track, int32_t subType, const char* subId)
    {
        // The index advances even when nothing is written. With capacity 2 and three tracks,
        // records 0 and 1 are filled and index ends at 3.
        if (records && index < capacity)
        {
            Zendel::zdiSCinTrackDefinition& record = records[index];
            // Starting from a default record keeps old content of the caller's array out of any
            // field not set below.
            record = Zendel::zdiSCinTrackDefinition();
            record.trackName = gliTracksDefinitionLibrary::getName(track);
            record.keyTypeName = gliTracksDefinitionLibrary::getKeyType(track);
            record.addByDefault = gliTracksDefinitionLibrary::getAddByDefault(track);
            record.testOnly = gliTracksDefinitionLibrary::getTestOnly(track);
            record.specific = gliTracksDefinitionLibrary::isSpecific(track);
            record.relativeTransform = gliTracksDefinitionLibrary::getRelativeToMaster(track);
            record.propertyName = gliTracksDefinitionLibrary::getPropName(track);
            record.subObjectType = subType;
            record.subObjectId = subId;
        }
        ++index;
    }

    // Every track of every definition object that applies to the object.
    void addOwnTracks(const gliTracksDefinitionLibrary& library, gciBoundObject object, int32_t kind, int32_t subType,
                      const char* subId)
    {
        const uint32_t objects = library.objects.getArray().getCount();
        for (uint32_t i = 0; i < objects; ++i)
        {
            const gliTracksDefinitionObj* definition = library.objects.elementAt(i);
            // Matches are not merged: a game object whose class and base class both have
            // definitions gets the tracks of both.
            if (!definition || !gliTracksDefinitionLibrary::matchesDefinitionType(object, kind, definition->getType()))
                continue;
            for (uint32_t t = 0; t < definition->tracks.getCount(); ++t)
                if (const gliTracksDefinitionTrack* track = definition->tracks.at(t))
                    add(track, subType, subId);
        }
    }
};
} // namespace

gliTracksDefinitionLibrary* gliTracksDefinitionLibrary::getCurrent()
{
    return static_cast<gliTracksDefinitionLibrary*>(getStaticMetadata()->getCurrentInstance());
}

bool gliTracksDefinitionLibrary::matchesDefinitionType(gciBoundObject object, int32_t kind, const char* typeName)
{
    if (!object || !typeName)
        return false;
    // The kind decides how the object word is read: as a scene handle for engine kinds, as a
    // gcoGameObject pointer for game kinds. A kind that does not fit the value would make the cast
    // below produce a wrong pointer.
    switch (kind)
    {
    case gciHandleInfo::ENGINE_OBJECT:
    case gciHandleInfo::ENGINE_COMPONENT:
    {
        Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
        return scene && scene->isNodeOfType(static_cast<Zendel::zdiHandle>(object), typeName);
    }
    case gciHandleInfo::GAME_ACTOR:
    case gciHandleInfo::GAME_COMPONENT:
    case gciCutHandleInfoHelper::kAnyGameObject:
    {
        const gcoGameObjectDefinition* record = gcoGameObjectDefinition::findByName(typeName);
        gcoGameObject* game = reinterpret_cast<gcoGameObject*>(object);
        // Only GAME_ACTOR also demands an actor; the two other game kinds pass on the class test
        // alone.
        if (!record || (kind == gciHandleInfo::GAME_ACTOR && !gcoInstanceAs<gcoGameActor>(game)))
            return false;
        return game->isKindOf(record);
    }
    default:
        return false;
    }
}

void gliTracksDefinitionLibrary::collect(gciBoundObject object, int32_t kind, Zendel::zdiSCinTrackDefinition* records,
                                         uint32_t& count)
{
    const gliTracksDefinitionLibrary* library = getCurrent();
    if (!object || !library)
        return;
    RecordSink sink{records, count, 0};
    // Type 0 and a null id mark tracks of the object itself. The count passed in serves as the
    // capacity and has no effect while records is null.
    sink.addOwnTracks(*library, object, kind, 0, nullptr);
    // The sub-objects the matching definitions name, one level deep.
    const uint32_t objects = library->objects.getArray().getCount();
    // Both passes walk in this same order, so the positions filled agree with the count as long as
    // the library and the object's sub-objects do not change in between.
    for (uint32_t i = 0; i < objects; ++i)
    {
        const gliTracksDefinitionObj* definition = library->objects.elementAt(i);
        if (!definition || !matchesDefinitionType(object, kind, definition->getType()))
            continue;
        for (uint32_t s = 0; s < definition->subObject.getCount(); ++s)
        {
            const gliSubObjectTracks* entry = definition->subObject.at(s);
            if (!entry)
                continue;
            gciBoundObject sub = 0;
            int32_t subKind = 0;
            // The entry's type and id are relative to the object; an entry that does not resolve,
            // or resolves to 0, is skipped. Definitions are matched against the resolved kind,
            // while the records carry the entry's own type and id, which name the sub-object
            // relative to its owner. Calling addOwnTracks here rather than collect is what stops
            // the search at one level.
            if (gciCutHandleInfoHelper::resolveSubHandle(entry->handType.m_value, entry->id.get(), object, kind, sub,
                                                         subKind) &&
                sub)
                sink.addOwnTracks(*library, sub, subKind, entry->handType.m_value, entry->id.get());
        }
    }
    // Counting adds to the caller's value, so it must start at 0 for a plain total: 3 own tracks
    // and 2 of a sub-object then give 5. The filling pass leaves count as it was, so it does not
    // report how many records were written.
    if (!records)
        count += sink.index;
}

void gliTracksDefinitionLibrary::getTrackDefinitionsForEngineObject(gciBoundObject object,
                                                                    Zendel::zdiSCinTrackDefinition* records,
                                                                    uint32_t& count)
{
    collect(object, gciHandleInfo::ENGINE_OBJECT, records, count);
}

void gliTracksDefinitionLibrary::getTrackDefinitionsForGameObject(gciBoundObject object,
                                                                  Zendel::zdiSCinTrackDefinition* records,
                                                                  uint32_t& count)
{
    // kAnyGameObject leaves out the actor test, so actors, components and other game objects all
    // qualify.
    collect(object, gciCutHandleInfoHelper::kAnyGameObject, records, count);
}

const char* gliTracksDefinitionLibrary::getName(const gliTracksDefinitionTrack* track)
{
    return track ? track->name.get() : nullptr;
}

bool gliTracksDefinitionLibrary::getAddByDefault(const gliTracksDefinitionTrack* track)
{
    return track && track->addByDefault;
}

bool gliTracksDefinitionLibrary::getTestOnly(const gliTracksDefinitionTrack* track) { return track && track->testOnly; }

// The 0 given for a track that is not a property track equals gliRelativeTransformNone, so the
// result alone does not tell the two cases apart.
int32_t gliTracksDefinitionLibrary::getRelativeToMaster(const gliTracksDefinitionTrack* track)
{
    const gliTracksDefinitionProp* property = definitionAs<gliTracksDefinitionProp>(track);
    return property ? property->relativeToMaster.m_value : 0;
}

const char* gliTracksDefinitionLibrary::getPropName(const gliTracksDefinitionTrack* track)
{
    const gliTracksDefinitionProp* property = definitionAs<gliTracksDefinitionProp>(track);
    return property ? property->propName.get() : nullptr;
}

// The action and interpolation types each hold their own keyType, not the shared base, so both are
// tried in turn; a property track gives null.
const char* gliTracksDefinitionLibrary::getKeyType(const gliTracksDefinitionTrack* track)
{
    if (const gliTracksDefinitionAction* action = definitionAs<gliTracksDefinitionAction>(track))
        return action->keyType.get();
    if (const gliTracksDefinitionInterpolation* interpolation = definitionAs<gliTracksDefinitionInterpolation>(track))
        return interpolation->keyType.get();
    return nullptr;
}

// An action track is specific when its flag says so, an interpolation track by its type alone; a
// property track or a null one gives false.
bool gliTracksDefinitionLibrary::isSpecific(const gliTracksDefinitionTrack* track)
{
    if (const gliTracksDefinitionAction* action = definitionAs<gliTracksDefinitionAction>(track))
        return action->createSpecificTrack;
    return definitionAs<gliTracksDefinitionInterpolation>(track) != nullptr;
}
} // namespace ZendelGame
