/*
 * Lets the editor shape position tracks of a cutscene by dragging actors in the world. An edited
 * track has an entry with one slot per sorted key: a key handle stands at the key's position, and
 * manual spline keys add tangent handles. Showing a track builds its entry from the keys, dragging
 * writes the handles back to the keys, and key edits rebuild the entry. All entries share one
 * bound player, which is needed to convert positions into and out of the master's space, so it
 * must be adopted before entries are made. The manager observes the player and the key handles to
 * drop its pointers when one is destroyed.
 */
#include "Play/PlayCinematic/pciCutCurveEditorManager.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Common/CommonCore/zdString.h"
#include "Game/GameCinematic/gciCutMiscHelper.h"
#include "Game/GameCinematic/gciCutscene.h"
#include "Game/GameCinematic/gciAnimatedObj.h"
#include "Game/GameCinematic/gciGAcCutscenePlayer.h"
#include "Game/GameCinematic/gciKeyExtraDataTangente3D.h"
#include "Game/GameCinematic/gciKeyInterpFloat3.h"
#include "Game/GameCinematic/gciTrack.h"
#include "Game/GameCore/gcoGameActorManager.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Interfaces/zdiDebugDrawService.h"
#include "Interfaces/zdiEngineObject.h"
#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayCinematic/pciGacCutCurvePos.h"
#include "Play/PlayCinematic/pciGacCutCurveTang.h"

#include <cstdio>

namespace ZendelGame
{
using CommonCore::zdVec3;

namespace
{
constexpr const char* kCutCurveEditorManagerSourcePath = "PlayCinematic\\pciCutCurveEditorManager";
// The lines that this class's factory and its entries report to the host
// allocator.
constexpr uint32_t kCutCurveEditorManagerFactoryLine = 13;
constexpr uint32_t kCutCurveEditorManagerEntryLine = 60;
constexpr uint32_t kEntryFreeLine = 61;
// The editor's pick events, and the level event of a world going away.
constexpr int32_t kEditorPickKind = 6;
constexpr int32_t kPickCode = 1;
constexpr int32_t kDropCode = 2;
constexpr int32_t kWorldUnloadedCode = 8;
// Tangents are ten times a tangent handle's offset from its key handle.
constexpr float kCutCurveEditorManagerTangentScale = 10.0f;
// The curve is sampled every 0.15 s and drawn thick: copies shifted by
// 0.1 on every axis either way.
constexpr float kCurveStep = 0.15f;
constexpr float kCurveShift = 0.1f;

Zendel::zdiSceneService* cutCurveEditorManagerSceneService()
{
    return Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
}

bool isManualTangent(const gciKey* key)
{
    const gciKeyInterpolation* interpolation = gcoInstanceAs<gciKeyInterpolation>(const_cast<gciKey*>(key));
    return interpolation && interpolation->getInterpolationType() == gciInterpolationCurve::SPLINE_TANG_MANUAL;
}

gciKeyExtraDataTangente3D* tangentsOf(const gciKey* key)
{
    const gciKeyInterpolation* interpolation = gcoInstanceAs<gciKeyInterpolation>(const_cast<gciKey*>(key));
    return interpolation ? gcoInstanceAs<gciKeyExtraDataTangente3D>(interpolation->getExtraData()) : nullptr;
}

// A track is edited only when its first key holds a position.
bool isPositionTrack(const gciTrack* track, CommonCore::zdVector<gciKey*>& keys)
{
    // The keys come back sorted as a side effect, and addEntry builds its handles from that list.
    // Later keys are not checked here, which is why placeHandles and applyHandlesToKeys test the
    // class of each key again.
    return track && gciCutMiscHelper::getSortedKeys(track, keys) && !keys.isEmpty() &&
           gcoInstanceAs<gciKeyInterpFloat3>(keys[0]) != nullptr;
}

// An enabled handle actor of the class, named, in the world; null when the
// engine or the actor manager refuses it.
gcoGameActor* makeHandle(Zendel::zdiWorld* world, const char* className, const char* name)
{
    Zendel::zdiSceneService* scene = cutCurveEditorManagerSceneService();
    gcoGameActorManager* actors = gcoGameActorManager::getInstance();
    if (!scene || !actors || !world)
        return nullptr;
    const Zendel::zdiHandle engineObject = scene->createGameObject(world, className, name);
    gcoGameActor* actor = engineObject ? actors->createActorByName(className, engineObject) : nullptr;
    if (!actor)
        return nullptr;
    actor->initComponents();
    actor->setEnabled(true);
    return actor;
}

void destroyHandle(gcoGameActor* actor)
{
    Zendel::zdiSceneService* scene = cutCurveEditorManagerSceneService();
    if (!actor)
        return;
    actor->setEnabled(false);
    const Zendel::zdiEngineId id = actor->getEngineId();
    if (scene && id)
        scene->destroyObject(id);
}
} // namespace

// Statics of one source file are initialised from top to bottom, so this definition has to stay
// above the registration that uses it.
gcoGameObjectDefinition pciCutCurveEditorManager::s_classDefinition;

const char* pciCutCurveEditorManager::getRegisteredName() { return "pciCutCurveEditorManager"; }

gcoGameObject* pciCutCurveEditorManager::create()
{
    return CommonCore::create<pciCutCurveEditorManager>(kCutCurveEditorManagerSourcePath,
                                                        kCutCurveEditorManagerFactoryLine);
}

// The comma operator first installs the factory in the base class, then registers this class on
// top of the base's definition. Destroy, get and set are the base's functions, so both classes
// share one instance.
[[maybe_unused]] static const bool s_registeredCurveEditor =
    (gciCutCurveEditorManager::setFactory(&pciCutCurveEditorManager::create),
     pciCutCurveEditorManager::s_classDefinition.initSingleton(
         &gciCutCurveEditorManager::s_classDefinition, sizeof(pciCutCurveEditorManager),
         &pciCutCurveEditorManager::getRegisteredName, &pciCutCurveEditorManager::create,
         &gciCutCurveEditorManager::destroyInstance, &gciCutCurveEditorManager::getInstanceUnguarded,
         &gciCutCurveEditorManager::setInstance));

pciCutCurveEditorManager* pciCutCurveEditorManager::getInstance()
{
    return gcoInstanceAs<pciCutCurveEditorManager>(gciCutCurveEditorManager::getInstance());
}

pciCutCurveEditorManager::~pciCutCurveEditorManager()
{
    if (m_player)
        m_player->removeObserver(this);
    // Handles are not destroyed here; they are told to forget this observer, since they may
    // outlive the manager and would otherwise call into freed memory.
    for (Entry* entry : m_entries)
        for (pciGacCutCurvePos* handle : entry->handles)
            if (handle)
                handle->removeObserver(this);
    freeEntries();
}

// Frees the records and leaves the handle actors alone; removeEntry is the way to destroy those
// too. The selection points at one of the records, so it is cleared with them.
void pciCutCurveEditorManager::freeEntries()
{
    for (Entry* entry : m_entries)
        CommonCore::destroy(entry, kCutCurveEditorManagerSourcePath, kEntryFreeLine);
    m_entries.clear();
    m_selectedEntry = nullptr;
}

pciCutCurveEditorManager::Entry* pciCutCurveEditorManager::entryOf(const gciTrack* track) const
{
    for (Entry* entry : m_entries)
        if (entry->track == track)
            return entry;
    return nullptr;
}

const pciCutCurveEditorManager::Entry* pciCutCurveEditorManager::findEntry(const gciTrack* track) const
{
    return entryOf(track);
}

// The first player offered is bound and observed once; offering it again succeeds without adding a
// second observer. Another player is refused until unbindPlayer, a world unload or the bound
// player's destruction clears the pointer.
bool pciCutCurveEditorManager::adoptPlayer(gciGAcCutscenePlayer* player)
{
    if (!player)
        return false;
    if (!m_player)
    {
        m_player = player;
        player->addObserver(this);
    }
    return m_player == player;
}

// Expects the player to be bound already, since placeHandles converts with m_player and not with
// the argument. Tracks that do not start with a position key and tracks already edited are
// ignored.
void pciCutCurveEditorManager::addEntry(Zendel::zdiWorld* world, gciGAcCutscenePlayer* player, gciTrack* track)
{
    CommonCore::zdVector<gciKey*> keys;
    if (!isPositionTrack(track, keys) || entryOf(track))
        return;
    Entry* entry = CommonCore::create<Entry>(kCutCurveEditorManagerSourcePath, kCutCurveEditorManagerEntryLine);
    if (!entry)
        return;
    entry->track = track;
    if (!m_entries.pushBack(entry))
    {
        CommonCore::destroy(entry, kCutCurveEditorManagerSourcePath, kEntryFreeLine);
        return;
    }
    const char* trackName = track->getDisplayName(player);
    if (!trackName)
        trackName = "";
    char name[256];
    for (int32_t i = 0; i < keys.getCount(); ++i)
    {
        std::snprintf(name, sizeof(name), "CutCurvePos_%i_%s", static_cast<int>(i), trackName);
        pciGacCutCurvePos* handle = gcoInstanceAs<pciGacCutCurvePos>(makeHandle(world, "pciGacCutCurvePos", name));
        // A refused handle is stored as null so that slot i keeps standing for key i.
        entry->handles.pushBack(handle);
        if (handle)
            handle->addObserver(this);
    }
    // The tangents stored with key i shape the stretch from key i-1 to key i, so the first key has
    // none to show. With keys 0, 1 and 2 where just key 2 is manual, handle 1 gets the outgoing
    // tangent and handle 2 the incoming one; handle 0 gets nothing.
    for (int32_t i = 1; i < keys.getCount() && i < entry->handles.getCount(); ++i)
    {
        if (!isManualTangent(keys[i]))
            continue;
        if (pciGacCutCurvePos* before = entry->handles[i - 1])
        {
            std::snprintf(name, sizeof(name), "CutCurveTangLowerOut_%i_%s", static_cast<int>(i), trackName);
            before->setOutTangent(gcoInstanceAs<pciGacCutCurveTang>(makeHandle(world, "pciGacCutCurveTang", name)));
        }
        if (pciGacCutCurvePos* handle = entry->handles[i])
        {
            std::snprintf(name, sizeof(name), "CutCurveTangUpperOut_%i_%s", static_cast<int>(i), trackName);
            handle->setInTangent(gcoInstanceAs<pciGacCutCurveTang>(makeHandle(world, "pciGacCutCurveTang", name)));
        }
    }
    placeHandles(*entry);
}

void pciCutCurveEditorManager::placeHandles(const Entry& entry) const
{
    CommonCore::zdVector<gciKey*> keys;
    if (!gciCutMiscHelper::getSortedKeys(entry.track, keys))
        return;
    for (int32_t i = 0; i < keys.getCount() && i < entry.handles.getCount(); ++i)
    {
        pciGacCutCurvePos* handle = entry.handles[i];
        if (const gciKeyInterpFloat3* key = gcoInstanceAs<gciKeyInterpFloat3>(keys[i]); key && handle)
        {
            zdVec3 value = key->Value;
            gciKeyInterpolation::toMasterSpace(m_player, key, value);
            handle->setPosition(value);
        }
        const gciKeyExtraDataTangente3D* tangents = i >= 1 ? tangentsOf(keys[i]) : nullptr;
        if (!tangents || !isManualTangent(keys[i]))
            continue;
        pciGacCutCurvePos* before = entry.handles[i - 1];
        if (before && before->getOutTangent())
            before->getOutTangent()->setTangent(tangents->TangLowerOut);
        // TangUpperOut is stored with the opposite sign to the handle's side: a value of 2 on x is
        // handed over as -2, and applyHandlesToKeys turns the sign back.
        if (handle && handle->getInTangent())
            handle->getInTangent()->setTangent(-tangents->TangUpperOut);
        // Both key handles already have their positions, the earlier one from the previous pass,
        // so their tangent handles can now be placed. A handle whose own key and next key are both
        // manual is placed twice, the second time with its outgoing tangent set.
        if (before)
            before->placeTangentHandles();
        if (handle)
            handle->placeTangentHandles();
    }
}

void pciCutCurveEditorManager::applyHandlesToKeys(const Entry& entry) const
{
    CommonCore::zdVector<gciKey*> keys;
    // With unequal counts, index i could pair a handle with the wrong key, so nothing is written
    // at all.
    if (!gciCutMiscHelper::getSortedKeys(entry.track, keys) || keys.getCount() != entry.handles.getCount())
        return;
    for (int32_t i = 0; i < keys.getCount(); ++i)
    {
        pciGacCutCurvePos* handle = entry.handles[i];
        gciKeyInterpFloat3* key = gcoInstanceAs<gciKeyInterpFloat3>(keys[i]);
        if (handle && key)
        {
            // Back out of the master's space, so that a track relative to
            // the master keeps its keys relative.
            zdVec3 value = handle->getPosition();
            gciKeyInterpolation::fromMasterSpace(m_player, key, value);
            key->Value = value;
        }
        gciKeyExtraDataTangente3D* tangents = i >= 1 ? tangentsOf(keys[i]) : nullptr;
        if (!tangents || !isManualTangent(keys[i]))
            continue;
        const pciGacCutCurvePos* before = entry.handles[i - 1];
        const pciGacCutCurveTang* out = before ? before->getOutTangent() : nullptr;
        const pciGacCutCurveTang* in = handle ? handle->getInTangent() : nullptr;
        // An outgoing handle 0.5 away from its key handle on x gives a TangLowerOut of 5 on x. A
        // missing tangent handle writes zero.
        tangents->TangLowerOut =
            out ? (out->getPosition() - before->getPosition()) * kCutCurveEditorManagerTangentScale : zdVec3();
        // The factor is negative to match placeHandles: an incoming handle at -0.2 on x from its
        // key handle gives a TangUpperOut of 2.
        tangents->TangUpperOut =
            in ? (in->getPosition() - handle->getPosition()) * -kCutCurveEditorManagerTangentScale : zdVec3();
    }
}

void pciCutCurveEditorManager::drawCurve(const Entry& entry) const
{
    Zendel::zdiDebugDrawService* draw = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getDebugDrawService);
    const gciCutscene* cutscene = m_player ? m_player->getCutscene() : nullptr;
    if (!draw || CommonCore::isGameMode() || !cutscene || !m_player->isInEditionMode() || !entry.track ||
        entry.track->getKeys().getCount() < 2)
        return;
    const float end = cutscene->getGlobalEndTime();
    zdVec3 previous;
    bool previousDrawn = false;
    for (int32_t step = 0;; ++step)
    {
        // Counted in steps so that rounding does not add or drop a sample.
        const float t = static_cast<float>(step) * kCurveStep;
        // The end itself is excluded, and a NaN end stops the loop at once because the comparison
        // is negated. An end of 1.0 gives samples 0 to 6, the last at 0.9; step 7 would be 1.05.
        if (!(t < end))
            break;
        gciKeyPair pair;
        gciKeyInterpolation::findKeyPair(entry.track, pair, &t);
        // Without a key on both sides there is nothing to interpolate; clearing the flag keeps the
        // next sample from being joined across the gap.
        if (!pair.before || !pair.after)
        {
            previousDrawn = false;
            continue;
        }
        zdVec3 point;
        gciKeyInterpFloat3::evaluateInWorld(m_player, pair, gciKeyInterpolation::computeInterpolationFactor(&t, pair),
                                            point);
        // The later key of the pair decides how the stretch is interpolated. A step stretch jumps
        // instead of moving, so no line is drawn in it, nor from its last sample to the next one.
        const bool drawn = pair.after->getInterpolationType() != gciKeyInterpolation::kStep;
        if (drawn && previousDrawn)
        {
            for (const float shift : {0.0f, kCurveShift, -kCurveShift})
            {
                const zdVec3 offset(shift, shift, shift);
                const zdVec3 from = previous + offset;
                const zdVec3 to = point + offset;
                draw->drawLine(&from.x, &to.x, 255, 255, 50, 255, 0);
            }
        }
        previous = point;
        previousDrawn = drawn;
    }
}

void pciCutCurveEditorManager::removeEntry(const gciTrack* track)
{
    Entry* entry = entryOf(track);
    if (!entry)
        return;
    for (pciGacCutCurvePos* handle : entry->handles)
    {
        if (!handle)
            continue;
        // The observer goes first, so that destroying the handle does not come back through
        // onActorDestroyed while its list is being walked.
        handle->removeObserver(this);
        pciGacCutCurveTang* tangents[2] = {handle->getInTangent(), handle->getOutTangent()};
        destroyHandle(handle);
        for (pciGacCutCurveTang* tangent : tangents)
            destroyHandle(tangent);
    }
    if (m_selectedEntry == entry)
        m_selectedEntry = nullptr;
    m_entries.removeAt(m_entries.findIndex(entry));
    CommonCore::destroy(entry, kCutCurveEditorManagerSourcePath, kEntryFreeLine);
}

void pciCutCurveEditorManager::removeAllEntries()
{
    while (!m_entries.isEmpty())
        removeEntry(m_entries[m_entries.getCount() - 1]->track);
    m_selectedEntry = nullptr;
}

// Handles are made anew instead of matched up, because adding or removing a key shifts the indices
// behind it. If this entry was selected the selection is lost, so update stops writing its keys
// until the next pick. If the track no longer starts with a position key, the entry is not made
// again.
void pciCutCurveEditorManager::rebuildEntry(gciTrack* track)
{
    if (!m_player || !entryOf(track))
        return;
    removeEntry(track);
    addEntry(m_player->getWorld(), m_player, track);
}

void pciCutCurveEditorManager::curveEditorSetPlayer(Zendel::zdiWorld*, gciGAcCutscenePlayer* player)
{
    if (!adoptPlayer(player))
        return;
    // Each entry once: a rebuilt entry goes to the end of the list.
    CommonCore::zdVector<gciTrack*> tracks;
    for (const Entry* entry : m_entries)
        tracks.pushBack(entry->track);
    for (gciTrack* track : tracks)
        rebuildEntry(track);
}

void pciCutCurveEditorManager::curveEditorShowTrack(Zendel::zdiWorld* world, gciGAcCutscenePlayer* player,
                                                    gciTrack* track, bool show)
{
    CommonCore::zdVector<gciKey*> keys;
    if (!isPositionTrack(track, keys) || !adoptPlayer(player))
        return;
    const bool edited = entryOf(track) != nullptr;
    if (show && !edited)
        addEntry(world, player, track);
    else if (!show && edited)
        removeEntry(track);
}

void pciCutCurveEditorManager::curveEditorRefreshTrack(Zendel::zdiWorld* world, gciGAcCutscenePlayer* player,
                                                       gciTrack* track)
{
    if (!player || player != m_player || !entryOf(track))
        return;
    removeEntry(track);
    addEntry(world, player, track);
}

void pciCutCurveEditorManager::unbindPlayer(Zendel::zdiWorld*)
{
    if (m_player)
        m_player->removeObserver(this);
    removeAllEntries();
    m_player = nullptr;
}

void pciCutCurveEditorManager::onTracksRemoved(gciCutscene* cutscene, gciAnimatedObj* animatedObject)
{
    if (!cutscene || !m_player || m_entries.isEmpty() || !animatedObject)
        return;
    for (const gciTrack* track : animatedObject->getTracks())
        removeEntry(track);
}

void pciCutCurveEditorManager::onTrackRemoved(gciCutscene* cutscene, gciTrack* track)
{
    if (!cutscene || !m_player || m_entries.isEmpty())
        return;
    removeEntry(track);
}

void pciCutCurveEditorManager::onKeyRemoved(gciCutscene*, gciKey* key)
{
    if (key)
        rebuildEntry(key->getTrack());
}

void pciCutCurveEditorManager::onKeyAdded(gciCutscene*, gciKey* key)
{
    if (key)
        rebuildEntry(key->getTrack());
}

void pciCutCurveEditorManager::onKeyChanged(gciCutscene*, gciKey* key)
{
    if (key)
        rebuildEntry(key->getTrack());
}

// The owner is the key handle itself or the one whose tangent was given. Tangent handles are found
// through their owner, as entries list key handles alone.
pciCutCurveEditorManager::Entry* pciCutCurveEditorManager::findEntryOfActor(const gcoGameActor* actor,
                                                                            pciGacCutCurvePos*& owner) const
{
    owner = nullptr;
    // More than a usual null check: a null actor would equal the missing tangent of a handle and
    // match the wrong entry.
    if (!actor)
        return nullptr;
    for (Entry* entry : m_entries)
        for (pciGacCutCurvePos* handle : entry->handles)
            if (handle && (handle == actor || static_cast<const gcoGameActor*>(handle->getInTangent()) == actor ||
                           static_cast<const gcoGameActor*>(handle->getOutTangent()) == actor))
            {
                owner = handle;
                return entry;
            }
    return nullptr;
}

void pciCutCurveEditorManager::onGameEvent(const gcoGameEvent* event)
{
    if (!event)
        return;
    if (event->kind == gcoGameEventKind::LEVEL && event->code == kWorldUnloadedCode)
    {
        // The world takes the handles and the player down with it; they
        // stop telling this manager, which may go before they do.
        if (m_player)
            m_player->removeObserver(this);
        for (Entry* entry : m_entries)
            for (pciGacCutCurvePos* handle : entry->handles)
                if (handle)
                    handle->removeObserver(this);
        m_player = nullptr;
        // removeEntry is not used here, because it would destroy handles that the unloading world
        // already takes down.
        freeEntries();
        return;
    }
    if (event->kind != kEditorPickKind || (event->code != kPickCode && event->code != kDropCode))
        return;
    // For these events param2 is used as a pointer to the engine object. Zero leaves the actor and
    // entry null, so picking nothing, or an actor of no entry, clears the selection.
    Zendel::zdiEngineObject* object = reinterpret_cast<Zendel::zdiEngineObject*>(event->param2);
    gcoGameActor* actor = object ? gcoInstanceAs<gcoGameActor>(object->getGameObject()) : nullptr;
    pciGacCutCurvePos* owner = nullptr;
    Entry* entry = findEntryOfActor(actor, owner);
    pciGacCutCurvePos* key = gcoInstanceAs<pciGacCutCurvePos>(actor);
    const bool tangent = gcoInstanceAs<pciGacCutCurveTang>(actor) != nullptr;
    if (event->code == kPickCode)
    {
        m_selectedEntry = entry;
        if (key)
            key->setDragged(true);
        else if (tangent && owner)
            owner->setTangentDragged(true);
        return;
    }
    // The selection ends before the final write, which uses the dropped actor's own entry; the
    // last position is thus stored even if update did not run since the handle moved.
    m_selectedEntry = nullptr;
    if (key)
        key->setDragged(false);
    else if (tangent && owner)
        owner->setTangentDragged(false);
    if (entry)
        applyHandlesToKeys(*entry);
}

void pciCutCurveEditorManager::update(const gcoFrameData*, Zendel::zdiWorld* world)
{
    if (!world)
        return;
    // Keys are written before the curves are drawn, so the drawn line follows the drag in the same
    // frame. Entries that are not selected are drawn from their keys unchanged.
    if (m_selectedEntry)
        applyHandlesToKeys(*m_selectedEntry);
    for (const Entry* entry : m_entries)
        drawCurve(*entry);
}

void pciCutCurveEditorManager::onActorDestroyed(gcoGameActor* actor)
{
    if (!actor)
        return;
    // The pointer is cleared first, so nothing reached from removeAllEntries can use the dying
    // player through it. The handles are actors of their own and have to be destroyed separately.
    if (actor == m_player)
    {
        m_player = nullptr;
        removeAllEntries();
        return;
    }
    // A lost handle leaves a null slot instead of being removed, so the count still matches the
    // keys and the other handles still write to theirs.
    for (Entry* entry : m_entries)
        for (pciGacCutCurvePos*& handle : entry->handles)
            if (handle == actor)
                handle = nullptr;
}
} // namespace ZendelGame
