/*
 * Owns a list of keys and keeps them tied to their track through loading, copying and editing.
 * Keys enter by addKey, by loading or by cloning, and each path calls setTrack on them. The list's
 * room can be borrowed from the shared spares and is offered back on destruction.
 */
#include "Game/GameCinematic/gciTrack.h"

#include "Game/GameCinematic/gciArchiveHelper.h"
#include "Game/GameCinematic/gciKeySort.h"
#include "Game/GameCinematic/gciPlayerSpares.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Interfaces/zdiArchive.h"

namespace ZendelGame
{
gcoGameObjectDefinition gciTrack::s_classDefinition;

const char* gciTrack::getRegisteredName() { return "Track"; }

[[maybe_unused]] static const bool s_trackRegistered = gciTrack::s_classDefinition.initAbstract(
    &gciResCutObject::s_classDefinition, sizeof(gciTrack), &gciTrack::getRegisteredName);

gciTrack::gciTrack(int32_t handleIndex, gciAnimatedObj* animatedObject, gcoGameObjectDefinition* keyClass)
    : m_animatedObject(animatedObject), m_keyClass(keyClass)
{
    ResCutObjID = handleIndex;
}

gciTrack::~gciTrack()
{
    // The keys go first, because only an emptied list can give its room back.
    gciArchiveHelper::destroyAll(m_keys);
    gciPlayerSpares::keepServedRoom(m_keys);
}

bool gciTrack::copyInto(gcoGameObject* target) const
{
    if (!gciResCutObject::copyInto(target))
        return false;
    gciTrack* copy = gcoInstanceAs<gciTrack>(target);
    // Copying onto itself must stop here, or the keys would be destroyed before they are cloned.
    if (!copy || copy == this)
        return true;
    copy->m_lastKeyId = m_lastKeyId;
    copy->m_keyClass = m_keyClass;
    // The copy belongs to no animated object until setAnimatedObject is called on it.
    copy->m_animatedObject = nullptr;
    gciArchiveHelper::destroyAll(copy->m_keys);
    for (const gciKey* key : m_keys)
    {
        gciKey* made = gcoInstanceAs<gciKey>(gcoGameObject::clone(key));
        if (!made)
            continue;
        made->setTrack(copy);
        // A clone the list could not take has no other owner, so it is destroyed.
        if (!copy->m_keys.pushBack(made))
            made->destroy(kDestroyFree);
    }
    return true;
}

bool gciTrack::serialize(Zendel::zdiArchive& archive) { return serializeTrack(archive); }

bool gciTrack::serializeTrack(Zendel::zdiArchive& archive)
{
    gcoArchiveVersion version(archive, 2, "Track");
    const bool reading = archive.isReading();
    archive.serializeUInt("CurrentId", m_lastKeyId);
    bool ok = gciArchiveHelper::serializeTypedList(archive, "Keys", m_keys);
    for (gciKey* key : m_keys)
        key->setTrack(this);
    // Version 1 data holds no class name, so reading it leaves m_keyClass alone; writing always
    // includes the name.
    if (!reading || version.getStoredVersion() >= 2)
    {
        // The key class travels by its registered short name.
        CommonCore::zdString className(m_keyClass ? m_keyClass->getName() : "");
        // This key name was already used for the number above, so the order of the two calls
        // matters.
        archive.serializeString("CurrentId", className);
        if (reading && className.c_str() && *className.c_str())
            m_keyClass = gcoGameObjectDefinition::findByName(className.c_str());
    }
    // The base part is serialized even when the keys failed, since ok is tested last.
    return gciResCutObject::serialize(archive) && ok;
}

bool gciTrack::addKey(gciKey* key)
{
    // A key turned down here is left untouched, unlike one refused below, which is destroyed.
    if (!key || !acceptsKey(key))
        return false;
    // A list without room takes kept room (a dialogue line's cutscene is
    // built during play); an empty list has no key at any time.
    gciPlayerSpares::lendServedRoom(m_keys);
    if (hasKeyAt(key->Time) || !m_keys.pushBack(key))
    {
        key->destroy(kDestroyFree);
        return false;
    }
    key->setTrack(this);
    return true;
}

// The counter is archived and detaching does not lower it, so with 7 stored the next id is 8 even
// if key 7 has gone.
uint32_t gciTrack::nextKeyId() { return ++m_lastKeyId; }

bool gciTrack::isLocked() const
{
    for (const gciKey* key : m_keys)
        if (key && key->isLocked())
            return true;
    return false;
}

bool gciTrack::hasKeyAt(float time) const
{
    // Times are compared exactly, so keys at 1.0 and 1.001 can stand side by side.
    for (const gciKey* key : m_keys)
        if (key && key->Time == time)
            return true;
    return false;
}

// Only unlinks the key; it is not destroyed, so the caller takes it over.
bool gciTrack::detachKey(gciKey* key)
{
    for (int32_t i = 0; i < m_keys.getCount(); ++i)
        if (m_keys[i] == key)
        {
            m_keys.removeAt(i);
            return true;
        }
    return false;
}

// addKey appends at the end whatever the time, so time order comes from this call.
void gciTrack::sortKeys() { gciKeySort::sortKeysByTime(m_keys); }

void gciTrack::setAnimatedObject(gciAnimatedObj* animatedObject)
{
    m_animatedObject = animatedObject;
    for (gciKey* key : m_keys)
        if (key)
            key->setTrack(this);
}
} // namespace ZendelGame
