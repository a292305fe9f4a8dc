/*
 * Holds the tracks that animate one object of a cutscene and passes the player's calls on to them.
 * Updating, stopping and seeking look up the object bound to ResCutObjID once, then hand it to the
 * tracks in list order. A track links back to its owner, so code that stores tracks here sets that
 * link once they are in the list. Tracks and skip info are destroyed with the object, while the
 * cutscene is only pointed to.
 */
#include "Game/GameCinematic/gciAnimatedObj.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCinematic/gciArchiveHelper.h"
#include "Game/GameCinematic/gciCutscene.h"
#include "Game/GameCinematic/gciGAcCutscenePlayer.h"
#include "Game/GameCinematic/gciHandleInfo.h"
#include "Game/GameCinematic/gciSkipInfo.h"
#include "Game/GameCinematic/gciTrack.h"
#include "Game/GameCinematic/gciPlayerSpares.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Interfaces/zdiEngineObject.h"
#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiZendelInterface.h"

#include <cstring>

namespace ZendelGame
{
gcoGameObjectDefinition gciAnimatedObj::s_classDefinition;

const char* gciAnimatedObj::getRegisteredName() { return "AnimatedObj"; }

gcoGameObject* gciAnimatedObj::create()
{
    // A dialogue line's cutscene makes its master's object during play: a
    // kept block serves when there is one.
    return gciPlayerSpares::makeServed<gciAnimatedObj>("GameCinematic\\gciAnimatedObj", 1);
}

[[maybe_unused]] static const bool s_animatedObjRegistered =
    gciAnimatedObj::s_classDefinition.initWithFactory(&gciResCutObject::s_classDefinition, sizeof(gciAnimatedObj),
                                                      &gciAnimatedObj::getRegisteredName, &gciAnimatedObj::create);

gciAnimatedObj::~gciAnimatedObj()
{
    // The tracks go first, since the list holds the pointers needed to free them; once emptied,
    // its block can be kept for a later addTrack to borrow.
    gciArchiveHelper::destroyAll(m_tracks);
    gciPlayerSpares::keepServedRoom(m_tracks);
    setSkipInfo(nullptr);
}

bool gciAnimatedObj::copyInto(gcoGameObject* target) const
{
    if (!gciResCutObject::copyInto(target))
        return false;
    gciAnimatedObj* copy = gcoInstanceAs<gciAnimatedObj>(target);
    // Copying onto itself must stop here: the next step would destroy the very tracks about to be
    // cloned.
    if (!copy || copy == this)
        return true;
    gciArchiveHelper::destroyAll(copy->m_tracks);
    for (const gciTrack* track : m_tracks)
    {
        gciTrack* made = gcoInstanceAs<gciTrack>(gcoGameObject::clone(track));
        if (made && !copy->m_tracks.pushBack(made))
            made->destroy(kDestroyFree);
    }
    copy->setSkipInfo(gcoInstanceAs<gciSkipInfo>(gcoGameObject::clone(m_skipInfo)));
    copy->m_cutscene = m_cutscene;
    for (gciTrack* track : copy->m_tracks)
        track->setAnimatedObject(copy);
    return true;
}

bool gciAnimatedObj::serialize(Zendel::zdiArchive& archive)
{
    gcoArchiveVersion version(archive, 2, "AnimatedObj");
    const bool reading = archive.isReading();
    bool ok = true;
    // Writing stores both parts. Reading goes by the stored version: 0 has neither, 1 has the
    // tracks only and leaves m_skipInfo as it was, 2 has both.
    if (!reading || version.getStoredVersion() >= 1)
    {
        ok = gciArchiveHelper::serializeTypedList(archive, "Tracks", m_tracks);
        for (gciTrack* track : m_tracks)
            track->setAnimatedObject(this);
    }
    // The call stands left of ok, so the section is read even after the tracks failed; the base
    // class's part below is handled the same way.
    if (!reading || version.getStoredVersion() >= 2)
        ok = gciArchiveHelper::serializeOptional(archive, "SkipInfo", m_skipInfo) && ok;
    return gciResCutObject::serialize(archive) && ok;
}

gciBoundObject gciAnimatedObj::getBound(gciGAcCutscenePlayer* player) const
{
    return player ? player->getBoundObject(ResCutObjID) : 0;
}

bool gciAnimatedObj::update(gciGAcCutscenePlayer* player, const float& from, const float& to, int32_t cameraFilter)
{
    // A filtered-out object still answers true. With filter 2 (bit 0 clear) even a CutCamera stops
    // here, with 3 it goes on, and -1 bypasses the test for any object.
    if (cameraFilter != -1)
    {
        const gciHandleInfo* handle = m_cutscene ? m_cutscene->getHandleInfo(ResCutObjID) : nullptr;
        const char* created = handle ? handle->Str2.c_str() : nullptr;
        if (!created || std::strcmp(created, "CutCamera") != 0 || !(cameraFilter & 1))
            return true;
    }
    const gciBoundObject bound = getBound(player);
    for (int32_t i = 0; i < m_tracks.getCount(); ++i)
        if (m_tracks[i])
            m_tracks[i]->update(player, bound, from, to);
    return true;
}

bool gciAnimatedObj::stop(gciGAcCutscenePlayer* player)
{
    const gciBoundObject bound = getBound(player);
    for (gciTrack* track : m_tracks)
        if (track)
            track->stopKeys(player, bound);
    return true;
}

// No camera filter applies here, so tracks of objects that update would pass over are moved too.
bool gciAnimatedObj::seek(gciGAcCutscenePlayer* player, const float& from, const float& to)
{
    const gciBoundObject bound = getBound(player);
    for (gciTrack* track : m_tracks)
        if (track)
            track->seek(player, bound, from, to);
    return true;
}

bool gciAnimatedObj::isLocked() const
{
    for (const gciTrack* track : m_tracks)
        if (track && track->isLocked())
            return true;
    return false;
}

const char* gciAnimatedObj::getDisplayName(gciGAcCutscenePlayer* player) const
{
    const gciHandleInfo* handle = (ResCutObjID >= 0 && m_cutscene) ? m_cutscene->getHandleInfo(ResCutObjID) : nullptr;
    if (!handle)
        return nullptr;
    if (handle->CreateInstance)
        return handle->Str1.c_str();
    Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
    const gciBoundObject bound = getBound(player);
    Zendel::zdiEngineObject* object =
        scene && bound ? scene->getObjectLink(static_cast<Zendel::zdiHandle>(bound)) : nullptr;
    return object ? object->getName() : nullptr;
}

void gciAnimatedObj::setCutscene(gciCutscene* cutscene)
{
    m_cutscene = cutscene;
    for (gciTrack* track : m_tracks)
        if (track)
            track->setAnimatedObject(this);
}

int32_t gciAnimatedObj::indexOfTrack(const gciTrack* track) const
{
    for (int32_t i = 0; i < m_tracks.getCount(); ++i)
        if (m_tracks[i] == track)
            return i;
    return -1;
}

bool gciAnimatedObj::usesHandle(int32_t index) const
{
    // Asks only the tracks' own ResCutObjID; this object's own handle is not compared.
    for (const gciTrack* track : m_tracks)
        if (track && track->ResCutObjID == index)
            return true;
    return false;
}

bool gciAnimatedObj::hasKeyOfClass(const gcoGameObjectDefinition* keyClass) const
{
    // Compares definitions by address, so a key of a derived class does not count.
    for (const gciTrack* track : m_tracks)
        if (track)
            for (const gciKey* key : track->getKeys())
                if (key && key->getClassDefinition() == keyClass)
                    return true;
    return false;
}

bool gciAnimatedObj::detachTrack(gciTrack* track)
{
    const int32_t index = indexOfTrack(track);
    if (index < 0)
        return false;
    // The track's link back to this object stays set until a later addTrack, on whichever object,
    // replaces it.
    m_tracks.removeAt(index);
    return true;
}

// Tracks are updated, stopped and sought in list order, so a swap also changes which of the two
// runs first.
void gciAnimatedObj::swapTracks(int32_t a, int32_t b)
{
    if (!m_tracks.isIndexValid(a) || !m_tracks.isIndexValid(b))
        return;
    gciTrack* kept = m_tracks[a];
    m_tracks[a] = m_tracks[b];
    m_tracks[b] = kept;
}

bool gciAnimatedObj::addTrack(gciTrack* track)
{
    if (!track)
        return false;
    // A list without room takes kept room (a dialogue line's cutscene is
    // built during play).
    gciPlayerSpares::lendServedRoom(m_tracks);
    if (!m_tracks.pushBack(track))
        return false;
    // Linked only once stored: after a false return the track is unchanged and still the caller's.
    track->setAnimatedObject(this);
    return true;
}

void gciAnimatedObj::setSkipInfo(gciSkipInfo* skipInfo)
{
    // Passing the current skip info again must not destroy it, or m_skipInfo would point at freed
    // memory.
    if (m_skipInfo && m_skipInfo != skipInfo)
        m_skipInfo->destroy(kDestroyFree);
    m_skipInfo = skipInfo;
}
} // namespace ZendelGame
