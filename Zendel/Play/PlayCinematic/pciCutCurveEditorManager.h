#pragma once
// pciCutCurveEditorManager ("pciCutCurveEditorManager"): the editor's curve
// editor for cutscene position tracks. While the editor shows a track of
// three-float keys of the bound cutscene player, every key has a handle
// actor in the level (and hand-tangent segments tangent handles); the user
// drags them and the keys follow, and the curve is drawn every frame as
// debug lines. It answers the cinematic core's notifications by rebuilding
// the handles of an edited track whose keys changed.
//
// A singleton of the game data object, registered with the hooks of
// gciCutCurveEditorManager (the cinematic core reaches it through them).

#include "Common/CommonCore/zdVector.h"
#include "Game/GameCinematic/gciCutCurveEditorManager.h"

namespace Zendel
{
class zdiWorld;
}

namespace ZendelGame
{
struct gcoFrameData;
class gciGAcCutscenePlayer;
class pciGacCutCurvePos;

class pciCutCurveEditorManager : public gciCutCurveEditorManager
{
    GCO_DECLARE_CLASS()

public:
    // The handles of one edited track: one per key in time order (a slot
    // empties when the world takes its actor down).
    struct Entry
    {
        gciTrack* track = nullptr;
        CommonCore::zdVector<pciGacCutCurvePos*> handles;
    };

    pciCutCurveEditorManager() = default;
    // Stops observing; the handle actors stay with their world.
    ~pciCutCurveEditorManager() override;

    static gcoGameObject* create();
    // The curve editor while the host answers valid, null otherwise.
    static pciCutCurveEditorManager* getInstance();

    // --- what the editor asks
    // Binds the player when none is; then rebuilds every edited track.
    void curveEditorSetPlayer(Zendel::zdiWorld* world, gciGAcCutscenePlayer* player);
    // Shows or hides the handles of a position track of the bound player
    // (the first player shown binds).
    void curveEditorShowTrack(Zendel::zdiWorld* world, gciGAcCutscenePlayer* player, gciTrack* track, bool show);
    // Rebuilds the handles of an edited track.
    void curveEditorRefreshTrack(Zendel::zdiWorld* world, gciGAcCutscenePlayer* player, gciTrack* track);
    // Leaving cutscene editing: every handle goes and the player is unbound.
    void unbindPlayer(Zendel::zdiWorld* world);

    // --- what the cinematic core tells
    void onTracksRemoved(gciCutscene* cutscene, gciAnimatedObj* animatedObject) override;
    void onTrackRemoved(gciCutscene* cutscene, gciTrack* track) override;
    void onKeyRemoved(gciCutscene* cutscene, gciKey* key) override;
    void onKeyAdded(gciCutscene* cutscene, gciKey* key) override;
    void onKeyChanged(gciCutscene* cutscene, gciKey* key) override;

    // Editor picks (kind 6: code 1 picks the engine object in parameter 2,
    // code 2 drops it) and the world going away (kind 2, code 8).
    void onGameEvent(const gcoGameEvent* event) override;
    // The frame's pass: the keys of the dragged track follow its handles,
    // then every edited curve is drawn; nothing without a world.
    virtual void update(const gcoFrameData* frameData, Zendel::zdiWorld* world);

    // The bound player goes: every handle goes; a handle goes: its slot empties.
    void onActorDestroyed(gcoGameActor* actor) override;

    gciGAcCutscenePlayer* getPlayer() const { return m_player; }
    const CommonCore::zdVector<Entry*>& getEntries() const { return m_entries; }
    const Entry* findEntry(const gciTrack* track) const;
    const Entry* getSelectedEntry() const { return m_selectedEntry; }

private:
    Entry* entryOf(const gciTrack* track) const;
    void addEntry(Zendel::zdiWorld* world, gciGAcCutscenePlayer* player, gciTrack* track);
    void removeEntry(const gciTrack* track);
    void removeAllEntries();
    void rebuildEntry(gciTrack* track);
    void placeHandles(const Entry& entry) const;
    void applyHandlesToKeys(const Entry& entry) const;
    void drawCurve(const Entry& entry) const;
    // The entry holding the actor as a key handle or as a tangent handle of
    // one; the key handle it belongs to into owner.
    Entry* findEntryOfActor(const gcoGameActor* actor, pciGacCutCurvePos*& owner) const;
    bool adoptPlayer(gciGAcCutscenePlayer* player);
    void freeEntries();

    gciGAcCutscenePlayer* m_player = nullptr;
    CommonCore::zdVector<Entry*> m_entries;
    Entry* m_selectedEntry = nullptr;
};
} // namespace ZendelGame
