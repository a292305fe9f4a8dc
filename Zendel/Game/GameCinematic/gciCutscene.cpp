/*
 * Holds a cutscene's time range, its type, and its lists of handles and animated objects, where
 * the objects refer to handles by index. Loading reads both lists, points the objects back at the
 * cutscene and then upgrades older data. The cutscene owns the entries of both lists and destroys
 * them once its players have let go. The property table at the end gives the editor access to the
 * times, length and type through the same setters, so an end time entered there is snapped to
 * frames too.
 */
#include "Game/GameCinematic/gciCutscene.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Common/CommonCore/zdEnumDictionary.h"
#include "Common/CommonCore/zdWholeNumber.h"
#include "Game/GameCinematic/gciAnimatedObj.h"
#include "Game/GameCinematic/gciArchiveHelper.h"
#include "Game/GameCinematic/gciCutMiscHelper.h"
#include "Game/GameCinematic/gciCutSceneDescription.h"
#include "Game/GameCinematic/gciGAcCutscenePlayer.h"
#include "Game/GameCinematic/gciHandleInfo.h"
#include "Game/GameCinematic/gciTrack.h"
#include "Game/GameCinematic/gciPlayerSpares.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Interfaces/zdiCutsceneService.h"
#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiZendelInterface.h"

#include <bit>

namespace ZendelGame
{
gcoGameObjectDefinition gciCutscene::s_classDefinition;

const char* gciCutscene::getRegisteredName() { return "Cutscene"; }

gcoGameObject* gciCutscene::create() { return CommonCore::create<gciCutscene>("GameCinematic\\gciCutscene", 1); }

[[maybe_unused]] static const bool s_cutsceneRegistered = gciCutscene::s_classDefinition.initWithFactory(
    &gcoGameObject::s_classDefinition, sizeof(gciCutscene), &gciCutscene::getRegisteredName, &gciCutscene::create);

namespace
{
// Used both by the archive and by the editor's property, so a changed name or number affects
// stored cutscenes as well. The null name ends the list.
const CommonCore::zdEnumDictionaryEntry kCutsceneTypes[] = {{"Cinematic", 0}, {"FreeCam", 1}, {"Ambiance", 2},
                                                            {"GamePlay", 3},  {"Test", 4},    {nullptr, 0}};

// Old handle lists stored bare records, without their class names.
bool serializePlainHandleList(Zendel::zdiArchive& archive, CommonCore::zdVector<gciHandleInfo*>& list)
{
    // Entries from before the read would otherwise stay in front and shift the indexes that the
    // objects use.
    gciArchiveHelper::destroyAll(list);
    uint32_t count = 0;
    if (!archive.serializeUInt("HandleInfos", count))
        return false;
    for (uint32_t i = 0; i < count; ++i)
    {
        gciHandleInfo* record = gcoInstanceAs<gciHandleInfo>(gciHandleInfo::create());
        if (!record)
            return false;
        // A record that failed to load or to be added is not in the list, so it is destroyed
        // separately from those already there.
        if (!record->serialize(archive) || !list.pushBack(record))
        {
            record->destroy(gcoGameObject::kDestroyFree);
            gciArchiveHelper::destroyAll(list);
            return false;
        }
    }
    return true;
}
} // namespace

gciCutscene::~gciCutscene()
{
    // The players let go first: their key contexts and cameras still refer
    // to the keys and objects destroyed below.
    while (m_firstPlayer)
        m_firstPlayer->loseCutscene();
    gciArchiveHelper::destroyAll(m_animatedObjects);
    gciArchiveHelper::destroyAll(m_handleInfos);
    // The room is handed over after the entries are destroyed; addHandleInfo and addAnimatedObject
    // of a later cutscene can borrow it.
    gciPlayerSpares::keepServedRoom(m_animatedObjects);
    gciPlayerSpares::keepServedRoom(m_handleInfos);
}

bool gciCutscene::copyInto(gcoGameObject*) const { return true; }

// The stored version selects the layout: own times from 2, the type from 4, handles with class
// names from 6. A cutscene of version 2, for example, reads its own times, keeps its present type,
// reads bare handles, and then goes through both upgrades.
bool gciCutscene::serialize(Zendel::zdiArchive& archive)
{
    gcoArchiveVersion version(archive, 6, "Cutscene");
    const bool reading = archive.isReading();
    // Writing counts as version 6, so the older branches below are taken only when reading.
    const uint32_t stored = reading ? version.getStoredVersion() : 6;
    bool ok = true;
    if (stored > 1)
    {
        archive.serializeFloat("GlobalStartTime", GlobalStartTime);
        archive.serializeFloat("GlobalEndTime", GlobalEndTime);
    }
    else
    {
        gciCutSceneDescription description;
        description.serialize(archive);
        GlobalStartTime = description.GlobalStartTime;
        GlobalEndTime = description.GlobalEndTime;
    }
    if (stored > 3)
        archive.serializeEnum("CutsceneType", CutsceneType, kCutsceneTypes);
    if (stored > 5)
        ok = gciArchiveHelper::serializeTypedList(archive, "HandleInfos", m_handleInfos);
    else
        ok = serializePlainHandleList(archive, m_handleInfos);
    // The call stands before "&& ok" so that it runs even after an earlier failure; otherwise the
    // rest of the section would be skipped.
    ok = gciArchiveHelper::serializeTypedList(archive, "AnimatedObjects", m_animatedObjects) && ok;
    ok = gcoGameObject::serialize(archive) && ok;
    // Objects read from the archive did not pass through addAnimatedObject, so they still need
    // their link to the cutscene.
    attachAnimatedObjects();
    if (archive.isReading() && stored < 3)
        gciCutMiscHelper::mergeLegacyHandles(*this);
    if (archive.isReading() && stored < 5)
        gciCutMiscHelper::migrateInterpolationTypes(*this);
    return ok;
}

// Rounds the length down to whole frames and adds one. From a start of 0, 1.51 s at 30 frames per
// second gives t = -45 and an end of 46/30 s; 2 s gives 61/30 s.
void gciCutscene::setGlobalEndTime(float seconds)
{
    const int32_t t = CommonCore::truncateToInt32(-kFramesPerSecond * (seconds - GlobalStartTime));
    // Widened to 64 bits because 1 - t would overflow for the lowest 32-bit value.
    GlobalEndTime = GlobalStartTime + static_cast<float>(1 - int64_t(t)) / kFramesPerSecond;
}

int32_t gciCutscene::getFrameCount() const
{
    // In double: an end snapped one frame past a whole second (61/30 s as a
    // float, a hair below it) counts the frames up to that second.
    return CommonCore::truncateToInt32(static_cast<double>(GlobalEndTime - GlobalStartTime) * kFramesPerSecond);
}

// Sets the length directly, without the extra frame of setGlobalEndTime: 90 frames from a start of
// 2 s end at 5 s.
void gciCutscene::setFrameCount(int32_t frames)
{
    GlobalEndTime = GlobalStartTime + static_cast<float>(frames) / kFramesPerSecond;
}

// Without a host record, out is emptied and the result is false, so an old text in out does not
// survive.
bool gciCutscene::getName(CommonCore::zdString& out) const
{
    const char* name = getNameText();
    out = name ? name : "";
    return name != nullptr;
}

const char* gciCutscene::getNameText() const { return m_hostRecord ? m_hostRecord->getName() : nullptr; }

void gciCutscene::setHostRecord(uintptr_t value)
{
    // Zero does not clear the record: the one registered earlier stays, as it does when there is
    // no scene service.
    if (value == 0)
        return;
    if (Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService))
        m_hostRecord = scene->registerCutscene(value);
}

// Accepts any index. Callers rely on getting null for -1, the value of an object bound to no
// handle.
gciHandleInfo* gciCutscene::getHandleInfo(int32_t index) const
{
    return m_handleInfos.isIndexValid(index) ? m_handleInfos[index] : nullptr;
}

int32_t gciCutscene::findHandleInfo(const gciHandleInfo& record) const
{
    // Compares by isSameHandle and not by address, so a record outside the list can be used to
    // look for its equal. The first match wins.
    for (int32_t i = 0; i < m_handleInfos.getCount(); ++i)
        if (m_handleInfos[i] && m_handleInfos[i]->isSameHandle(record))
            return i;
    return -1;
}

int32_t gciCutscene::indexOfAnimatedObject(const gciAnimatedObj* object) const
{
    for (int32_t i = 0; i < m_animatedObjects.getCount(); ++i)
        if (m_animatedObjects[i] == object)
            return i;
    return -1;
}

// Looks at the objects' own ResCutObjID and not at those of their tracks.
bool gciCutscene::isHandleUsed(int32_t index) const
{
    for (const gciAnimatedObj* object : m_animatedObjects)
        if (object && object->ResCutObjID == index)
            return true;
    return false;
}

// On success the cutscene owns the record and will destroy it; on false it stays with the caller.
bool gciCutscene::addHandleInfo(gciHandleInfo* record)
{
    if (!record)
        return false;
    // A list without room takes kept room (a dialogue line's cutscene is
    // built during play).
    gciPlayerSpares::lendServedRoom(m_handleInfos);
    return m_handleInfos.pushBack(record);
}

// Handles after the index move down by one, and the ResCutObjID values that refer to them are not
// adjusted here. The caller has to do that, or objects end up on the wrong handle.
void gciCutscene::removeHandleInfoAt(int32_t index)
{
    if (!m_handleInfos.isIndexValid(index))
        return;
    gciHandleInfo* record = m_handleInfos[index];
    m_handleInfos.removeAt(index);
    if (record)
        record->destroy(kDestroyFree);
}

bool gciCutscene::addAnimatedObject(gciAnimatedObj* object)
{
    if (!object)
        return false;
    gciPlayerSpares::lendServedRoom(m_animatedObjects);
    if (!m_animatedObjects.pushBack(object))
        return false;
    // Set only once the object is in the list, so a refused object is not linked to a cutscene
    // that does not hold it.
    object->setCutscene(this);
    return true;
}

// The object is taken out but not destroyed, so it belongs to the caller again.
bool gciCutscene::detachAnimatedObject(gciAnimatedObj* object)
{
    const int32_t index = indexOfAnimatedObject(object);
    if (index < 0)
        return false;
    m_animatedObjects.removeAt(index);
    return true;
}

// Changes only the order of the objects. Their ResCutObjID values index the handle list, so they
// stay correct.
void gciCutscene::swapAnimatedObjects(int32_t a, int32_t b)
{
    if (!m_animatedObjects.isIndexValid(a) || !m_animatedObjects.isIndexValid(b))
        return;
    gciAnimatedObj* kept = m_animatedObjects[a];
    m_animatedObjects[a] = m_animatedObjects[b];
    m_animatedObjects[b] = kept;
}

void gciCutscene::setEditedBy(bool edited, uintptr_t playerHandle)
{
    editedByEditor = edited;
    // Leaving the edited state also clears the player, whatever handle was passed.
    editingPlayer = edited ? playerHandle : 0;
}

void gciCutscene::attachAnimatedObjects()
{
    for (gciAnimatedObj* object : m_animatedObjects)
        if (object)
            object->setCutscene(this);
}

// Only keys ask for resources, so the walk goes down to them and hands on the context unchanged;
// collectCutsceneResources passes the handle of the world.
void gciCutscene::preload(CommonCore::zdResourceHandler* handler, uintptr_t context)
{
    for (gciAnimatedObj* object : m_animatedObjects)
        if (object)
            for (gciTrack* track : object->getTracks())
                if (track)
                    for (gciKey* key : track->getKeys())
                        if (key)
                            key->preload(handler, context);
}

// --- the property table "Cutscene": the editor's time range, length in
// frames and type. The end time snaps to frames as set.
namespace
{
// The reader is a template argument, so each property gets its own plain function with the
// signature the descriptor expects. False means that the object is not a cutscene or that there is
// nowhere to put the value.
template <typename Value, Value (*Read)(const gciCutscene&)>
bool getCutsceneValue(Value* out, gcoGameObject** object, int32_t)
{
    const gciCutscene* cutscene = gcoInstanceAs<gciCutscene>(object);
    if (!cutscene || !out)
        return false;
    *out = Read(*cutscene);
    return true;
}
// Writes the value as given: the limits in the descriptors are not applied here.
template <typename Value, void (*Write)(gciCutscene&, Value)>
bool setCutsceneValue(gcoGameObject** object, const Value* value, int32_t)
{
    gciCutscene* cutscene = gcoInstanceAs<gciCutscene>(object);
    if (!cutscene || !value)
        return false;
    Write(*cutscene, *value);
    return true;
}
float readStart(const gciCutscene& c) { return c.GlobalStartTime; }
// The end time stays put, so moving the start changes the length: with an end at 10 s, a start
// moved from 0 to 4 s leaves 6 s.
void writeStart(gciCutscene& c, float v) { c.GlobalStartTime = v; }
float readEnd(const gciCutscene& c) { return c.GlobalEndTime; }
void writeEnd(gciCutscene& c, float v) { c.setGlobalEndTime(v); }
int32_t readFrames(const gciCutscene& c) { return c.getFrameCount(); }
void writeFrames(gciCutscene& c, int32_t v) { c.setFrameCount(v); }
int32_t readType(const gciCutscene& c) { return c.CutsceneType; }
void writeType(gciCutscene& c, int32_t v) { c.CutsceneType = v; }

// The limits are passed as raw bits, which is why the float properties go through bit_cast while
// the frame count passes plain integers. The enum leaves both at 0 and supplies its dictionary.
// The frame limit of 18000 matches the time limit: 600 s at 30 frames per second.
template <typename Get, typename Set>
gcoPropertyDescriptor describeCutscene(const char* name, int32_t type, Get get, Set set, uintptr_t minimum,
                                       uint32_t maximum, const CommonCore::zdEnumDictionaryEntry* dictionary)
{
    gcoPropertyDescriptor descriptor(name, nullptr, type, false);
    descriptor.value.init(get, set, minimum, maximum, 0, dictionary);
    return descriptor;
}

gcoPropertyDescriptor s_cutsceneDescriptors[] = {
    describeCutscene("CUTSCENE\\GlobalStartTime", gcoPropertyType::FLOAT, &getCutsceneValue<float, &readStart>,
                     &setCutsceneValue<float, &writeStart>, std::bit_cast<uint32_t>(0.0f),
                     std::bit_cast<uint32_t>(600.0f), nullptr),
    describeCutscene("CUTSCENE\\GlobalEndTime", gcoPropertyType::FLOAT, &getCutsceneValue<float, &readEnd>,
                     &setCutsceneValue<float, &writeEnd>, std::bit_cast<uint32_t>(0.0f),
                     std::bit_cast<uint32_t>(600.0f), nullptr),
    describeCutscene("CUTSCENE\\FrameDuration", gcoPropertyType::INT, &getCutsceneValue<int32_t, &readFrames>,
                     &setCutsceneValue<int32_t, &writeFrames>, 0, 18000, nullptr),
    describeCutscene("CUTSCENE\\CutsceneType", gcoPropertyType::ENUM, &getCutsceneValue<int32_t, &readType>,
                     &setCutsceneValue<int32_t, &writeType>, 0, 0, kCutsceneTypes),
};
// The table takes pointers and a separate count, so a new descriptor must be added here and the 4
// below raised. Descriptors, list and table must keep this order, as they are initialized from top
// to bottom.
gcoPropertyDescriptor* const s_cutsceneDescriptorList[] = {&s_cutsceneDescriptors[0], &s_cutsceneDescriptors[1],
                                                           &s_cutsceneDescriptors[2], &s_cutsceneDescriptors[3]};
gcoPropertyTable s_cutscenePropertyTable("Cutscene", &gciCutscene::s_classDefinition, s_cutsceneDescriptorList, 4);
} // namespace
} // namespace ZendelGame
