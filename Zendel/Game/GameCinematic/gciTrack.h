#pragma once
// gciTrack: the keys of one animated object that act on one handle of the
// cutscene (ResCutObjID). A track owns its keys and numbers them
// (lastKeyId, all bits set until the first key). keyClass is the class of
// key the track is made for, or null. Keys are appended in the order they
// are added, never sorted. Section "Track" version 2, after the concrete
// track's own section.

#include "Common/CommonCore/zdVector.h"
#include "Game/GameCinematic/gciKey.h"
#include "Game/GameCinematic/gciResCutObject.h"

namespace ZendelGame
{
class gciAnimatedObj;

class gciTrack : public gciResCutObject
{
    GCO_DECLARE_CLASS()

public:
    gciTrack() = default;
    gciTrack(int32_t handleIndex, gciAnimatedObj* animatedObject, gcoGameObjectDefinition* keyClass);
    ~gciTrack() override;

    // Numbering and key class, then new copies of every key (same classes,
    // in order); the copy belongs to no animated object yet.
    bool copyInto(gcoGameObject* target) const override;
    bool serialize(Zendel::zdiArchive& archive) override;

    // Takes the key. False for a null key or one the track refuses (the
    // caller keeps it), and for a key at a time the track already holds (the
    // key is then destroyed).
    virtual bool addKey(gciKey* key);
    virtual uint32_t nextKeyId();
    // The interval (from, to] the player's time moved through.
    virtual bool update(gciGAcCutscenePlayer* player, gciBoundObject bound, const float& from, const float& to) = 0;
    // The player rewinds.
    virtual bool stopKeys(gciGAcCutscenePlayer* player, gciBoundObject bound) = 0;
    // The player sets its time without playing through the interval.
    virtual bool seek(gciGAcCutscenePlayer* player, gciBoundObject bound, const float& from, const float& to) = 0;
    virtual bool isLocked() const;
    virtual bool acceptsKey(const gciKey* key) const = 0;
    virtual const char* getDisplayName(gciGAcCutscenePlayer* player) const = 0;
    // A key at exactly that time.
    virtual bool hasKeyAt(float time) const;

    // Takes the key off the list without destroying it (false when it is
    // not there); the caller owns it then.
    bool detachKey(gciKey* key);
    // The keys in ascending time (equal times keep their order).
    void sortKeys();
    // The owner; every key is pointed back at this track.
    void setAnimatedObject(gciAnimatedObj* animatedObject);
    gciAnimatedObj* getAnimatedObject() const { return m_animatedObject; }
    const CommonCore::zdVector<gciKey*>& getKeys() const { return m_keys; }
    gcoGameObjectDefinition* getKeyClass() const { return m_keyClass; }
    uint32_t getLastKeyId() const { return m_lastKeyId; }

protected:
    // The "Track" section (count, keys, key class).
    bool serializeTrack(Zendel::zdiArchive& archive);

    uint32_t m_lastKeyId = 0xFFFFFFFFu;
    gciAnimatedObj* m_animatedObject = nullptr;
    CommonCore::zdVector<gciKey*> m_keys;
    gcoGameObjectDefinition* m_keyClass = nullptr;
};
} // namespace ZendelGame
