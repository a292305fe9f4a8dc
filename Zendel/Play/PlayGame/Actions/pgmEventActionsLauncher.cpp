/*
 * Keeps a list of matchers, each joining an event kind to conditions and actions, and fires the
 * ones that fit an incoming game event. onGameEvent reduces the event to a kind, and launch walks
 * the list for that kind. The launcher owns its matchers: editing, copying and loading all create
 * them through makeMatcher and free them through destroyMatcher, so a matcher is either in one
 * list or still in the hands of the method that made it. The owner set on the launcher is handed
 * on to the matchers as well. The last part shows the first four matchers to the editor as
 * properties.
 */
#include "Play/PlayGame/Actions/pgmEventActionsLauncher.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayGame/Actions/pgmEventActionsMatcher.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmEventActionsLauncher::s_classDefinition;

const char* pgmEventActionsLauncher::getRegisteredName() { return "EventActionsLauncher"; }

// Not created by name: owners embed it.
[[maybe_unused]] static const bool s_eventActionsLauncherRegistered =
    pgmEventActionsLauncher::s_classDefinition.initAbstract(&gcoGameObject::s_classDefinition,
                                                            sizeof(pgmEventActionsLauncher),
                                                            &pgmEventActionsLauncher::getRegisteredName);

namespace
{
constexpr const char* kEventActionsLauncherSource = "PlayGame\\pgmEventActionsLauncher";
constexpr uint32_t kMakeLine = 20;
constexpr uint32_t kEventActionsLauncherFreeLine = 21;
// The fight outcomes a FIGHT_END event carries in its second parameter.
constexpr intptr_t kEventActionsLauncherOutcomeCancelled = 0;
constexpr intptr_t kEventActionsLauncherOutcomeWon = 1;
constexpr intptr_t kEventActionsLauncherOutcomeLost = 2;
constexpr intptr_t kOutcomeLostToo = 3;
// The matcher slot old squad data's fight actions go to.
constexpr int32_t kLegacySlot = 3;
} // namespace

// The list holds plain pointers, so clearing it alone would leak the matchers.
pgmEventActionsLauncher::~pgmEventActionsLauncher() { destroyAll(); }

bool pgmEventActionsLauncher::isDebugDisplayEnabled() const { return gcoGameObject::isDebugDisplayEnabled(); }

// The new matcher is not in the list yet: the caller must push it or give it to destroyMatcher.
// Null when the creation fails.
pgmEventActionsMatcher* pgmEventActionsLauncher::makeMatcher()
{
    pgmEventActionsMatcher* matcher =
        CommonCore::create<pgmEventActionsMatcher>(kEventActionsLauncherSource, kMakeLine);
    if (matcher)
        matcher->setOwner(getOwner());
    return matcher;
}

void pgmEventActionsLauncher::destroyMatcher(pgmEventActionsMatcher* matcher)
{
    if (matcher)
        CommonCore::destroy(matcher, kEventActionsLauncherSource, kEventActionsLauncherFreeLine);
}

// Frees the matchers before clearing the list, since clearing drops the only pointers to them. The
// launcher can be filled again afterwards, as copyTo and serialize do.
void pgmEventActionsLauncher::destroyAll()
{
    for (pgmEventActionsMatcher* matcher : m_matchers)
        destroyMatcher(matcher);
    m_matchers.clear();
}

// Null for an index outside the list, so the editor can ask for its four fixed places however few
// matchers there are.
pgmEventActionsMatcher* pgmEventActionsLauncher::getMatcher(int32_t index) const
{
    return m_matchers.isIndexValid(index) ? m_matchers[index] : nullptr;
}

// Matchers take the owner when they are made, so those made before this call must be told of the
// change here.
void pgmEventActionsLauncher::setOwner(gcoGameObject* owner)
{
    gcoGameObject::setOwner(owner);
    for (pgmEventActionsMatcher* matcher : m_matchers)
        if (matcher)
            matcher->setOwner(owner);
}

// Maps a host event to the kind the matchers are compared with. NONE means that the event concerns
// no matcher, and onGameEvent then stops there.
int32_t pgmEventActionsLauncher::kindOfEvent(const gcoGameEvent& event)
{
    if (event.kind != gcoGameEventKind::GAMEPLAY)
        return pgmEventActionsKind_NONE;
    switch (event.code)
    {
    case gcoGameplayEventCode::FIGHT_END:
        // For FIGHT_END the code alone is not enough, the outcome decides: 1 gives FIGHT_WON, 2
        // and 3 both give FIGHT_LOST, 0 gives FIGHT_CANCELLED, and another value such as 4 gives
        // NONE.
        switch (event.param1)
        {
        case kEventActionsLauncherOutcomeWon:
            return pgmEventActionsKind_FIGHT_WON;
        case kEventActionsLauncherOutcomeLost:
        case kOutcomeLostToo:
            return pgmEventActionsKind_FIGHT_LOST;
        case kEventActionsLauncherOutcomeCancelled:
            return pgmEventActionsKind_FIGHT_CANCELLED;
        default:
            return pgmEventActionsKind_NONE;
        }
    case gcoGameplayEventCode::CHARACTER_DEAD:
        return pgmEventActionsKind_CHARACTER_DEAD;
    case gcoGameplayEventCode::CHARACTER_TOOK_DAMAGE:
        return pgmEventActionsKind_CHARACTER_TOOK_DAMAGE;
    case gcoGameplayEventCode::SQUAD_DEAD:
        return pgmEventActionsKind_SQUAD_DEAD;
    default:
        return pgmEventActionsKind_NONE;
    }
}

void pgmEventActionsLauncher::onGameEvent(const gcoGameEvent* event)
{
    const int32_t kind = event ? kindOfEvent(*event) : pgmEventActionsKind_NONE;
    if (kind != pgmEventActionsKind_NONE)
        launch(kind);
}

// Fires, in list order, every matcher of the kind whose conditions hold. The result only says that
// a matcher of the kind exists: it is true even when its conditions refused and nothing was fired.
bool pgmEventActionsLauncher::launch(int32_t kind)
{
    bool found = false;
    // By index: an action may edit this launcher while it runs.
    for (int32_t i = 0; i < m_matchers.getCount(); ++i)
    {
        pgmEventActionsMatcher* matcher = m_matchers[i];
        if (!matcher || matcher->getEventKind() != kind)
            continue;
        // Set before the conditions are asked, so a refusal still counts as found. Kind NONE can
        // be found too, but the test below keeps such a matcher from ever firing.
        found = true;
        if (kind != pgmEventActionsKind_NONE && matcher->checkConditions())
            matcher->fire();
    }
    return found;
}

// Looks at the kind and at the presence of actions, not at the conditions: true does not promise
// that launch would fire something now.
bool pgmEventActionsLauncher::hasActionsForEvent(int32_t kind) const
{
    for (const pgmEventActionsMatcher* matcher : m_matchers)
        if (matcher && matcher->getEventKind() == kind && matcher->hasActions())
            return true;
    return false;
}

bool pgmEventActionsLauncher::hasFightWonActions() const { return hasActionsForEvent(pgmEventActionsKind_FIGHT_WON); }

bool pgmEventActionsLauncher::hasFightLostActions() const { return hasActionsForEvent(pgmEventActionsKind_FIGHT_LOST); }

// The callback receives each action list by reference together with the caller's data pointer,
// passed through untouched. It must not add or remove matchers, because the loop walks the list
// itself.
void pgmEventActionsLauncher::forEachActionList(ActionListCallback callback, void* data)
{
    if (!callback)
        return;
    for (pgmEventActionsMatcher* matcher : m_matchers)
        if (matcher)
            callback(matcher->getActions(), data);
}

void pgmEventActionsLauncher::loadResources()
{
    for (pgmEventActionsMatcher* matcher : m_matchers)
        if (matcher)
            matcher->getActions().loadResources();
}

// Only the first array is filled; the second is part of the signature and stays as the caller gave
// it.
void pgmEventActionsLauncher::collectStreamingItems(gcoGameActor::StreamingItemArray& list,
                                                    gcoGameActor::StreamingItemArray&) const
{
    for (const pgmEventActionsMatcher* matcher : m_matchers)
        if (matcher)
            matcher->getActions().collectStreamingItems(list);
}

// Edits the list by index and returns where the matcher now stands, or -1 when nothing stands
// there. With two matchers, index 3 appends one and returns 2; index 1 with a real kind changes
// that matcher and returns 1; index 1 with NONE removes it and returns -1. Callers must therefore
// use the returned index, not the one they passed.
int32_t pgmEventActionsLauncher::setEventType(int32_t index, int32_t kind)
{
    if (m_matchers.getCount() > kEditedMatchers || index < 0)
        return -1;
    if (index >= m_matchers.getCount())
    {
        // Whatever the index, a new matcher goes to the end.
        pgmEventActionsMatcher* matcher = makeMatcher();
        if (!matcher)
            return -1;
        matcher->setEventKind(kind);
        if (!m_matchers.pushBack(matcher))
        {
            // The list did not take the matcher, so this method still owns it and must free it.
            destroyMatcher(matcher);
            return -1;
        }
        return m_matchers.getCount() - 1;
    }
    if (kind != pgmEventActionsKind_NONE)
    {
        m_matchers[index]->setEventKind(kind);
        return index;
    }
    // Freed first, while the list still holds the pointer. The removal then shortens the list, so
    // indices kept from before the call may no longer be right.
    destroyMatcher(m_matchers[index]);
    m_matchers.removeAt(index);
    return -1;
}

int32_t pgmEventActionsLauncher::getEventType(int32_t index) const
{
    const pgmEventActionsMatcher* matcher = getMatcher(index);
    return matcher ? matcher->getEventKind() : pgmEventActionsKind_NONE;
}

bool pgmEventActionsLauncher::copyInto(gcoGameObject* target) const
{
    pgmEventActionsLauncher* other = gcoInstanceAs<pgmEventActionsLauncher>(target);
    return other && copyTo(*other);
}

// Makes new matchers for the target instead of sharing pointers, since both launchers free what
// they hold. A matcher that copies badly is kept and only turns the result false; a failed
// creation or push ends the copy with the matchers made so far.
bool pgmEventActionsLauncher::copyTo(pgmEventActionsLauncher& target) const
{
    // Copying onto itself must stop here, because the destroyAll below would free the very
    // matchers to be copied.
    if (&target == this)
        return true;
    // What the target held goes first, so that its matchers are not lost.
    target.destroyAll();
    bool copied = true;
    for (const pgmEventActionsMatcher* matcher : m_matchers)
    {
        pgmEventActionsMatcher* made = target.makeMatcher();
        if (!made)
            return false;
        // An empty place in the source gives a fresh matcher in the target, so the indices of both
        // lists stay equal.
        if (matcher)
            copied = matcher->copyInto(made) && copied;
        // Set again after the copy, so that the matcher ends with the target's owner whatever
        // copyInto did to it.
        made->setOwner(target.getOwner());
        if (!target.m_matchers.pushBack(made))
        {
            target.destroyMatcher(made);
            return false;
        }
    }
    return copied;
}

// Writes or reads the count and then that many matchers, in list order. Both directions must keep
// this order, as the count tells the reader how many matchers follow.
bool pgmEventActionsLauncher::serialize(Zendel::zdiArchive& archive)
{
    gcoArchiveVersion version(archive, kVersion, "EventActionsLauncher");
    // Data without the count holds no matcher.
    int32_t count = archive.isReading() ? 0 : m_matchers.getCount();
    archive.serializeInt("NbMatchers", count);
    if (!archive.isReading())
    {
        bool written = true;
        // The call stands before "&& written", so a failure does not keep the later matchers from
        // being written; it only makes the final result false.
        for (pgmEventActionsMatcher* matcher : m_matchers)
            written = (matcher && matcher->serialize(archive)) && written;
        return written;
    }
    // Reading replaces what the launcher held (freed, not lost).
    destroyAll();
    // A negative count is refused, but only after the old matchers were freed: the launcher is
    // left empty.
    if (count < 0)
        return false;
    for (int32_t i = 0; i < count; ++i)
    {
        pgmEventActionsMatcher* matcher = makeMatcher();
        if (!matcher)
            return false;
        // A damaged archive ends the list rather than reading garbage on: a
        // count past the matchers present ends at the first one missing.
        const bool read = matcher->serialize(archive);
        matcher->setOwner(getOwner());
        // On failure the matchers already read stay in the list, and only the one in hand is
        // freed.
        if (!read || !m_matchers.pushBack(matcher))
        {
            destroyMatcher(matcher);
            return false;
        }
    }
    return true;
}

// Reads two bare action lists, won first and lost second, into the matchers of those kinds.
// Without such a matcher one is obtained through setEventType: in an empty launcher, index 3 lies
// past the end, so the won matcher lands at 0 and the lost one at 1.
bool pgmEventActionsLauncher::readLegacyFightActions(Zendel::zdiArchive& archive)
{
    bool read = true;
    for (const int32_t kind : {int32_t(pgmEventActionsKind_FIGHT_WON), int32_t(pgmEventActionsKind_FIGHT_LOST)})
    {
        int32_t index = -1;
        for (int32_t i = 0; i < m_matchers.getCount() && index < 0; ++i)
            if (m_matchers[i] && m_matchers[i]->getEventKind() == kind)
                index = i;
        const bool found = index >= 0;
        if (!found)
            index = setEventType(kLegacySlot, kind);
        if (index < 0)
            continue;
        pgmEventActionsMatcher* matcher = m_matchers[index];
        // Serialized before "&& read", so the lost list is still read when the won one failed.
        read = matcher->getActions().serialize(archive) && read;
        // A matcher obtained only for this read is dropped again when its list came out empty. One
        // that was there before stays, even without actions.
        if (!found && !matcher->hasActions())
        {
            destroyMatcher(matcher);
            m_matchers.removeAt(index);
        }
    }
    return read;
}

// --- editor properties: the kind and the matcher of the four edited slots.
namespace
{
pgmEventActionsLauncher* launcherOf(gcoGameObject** object) { return gcoInstanceAs<pgmEventActionsLauncher>(object); }

// The index is a template argument because the descriptor takes plain function pointers: each
// edited place needs its own function.
template <int32_t Index> bool eventActionsLauncherGetType(int32_t* out, gcoGameObject** object, int32_t)
{
    const pgmEventActionsLauncher* launcher = launcherOf(object);
    if (!launcher || !out)
        return false;
    *out = launcher->getEventType(Index);
    return true;
}

// True means that the launcher and the value were there; the index returned by setEventType is not
// passed on. Choosing NONE for an existing matcher removes it, so the later ones move down one
// place in the editor.
template <int32_t Index> bool eventActionsLauncherSetType(gcoGameObject** object, const int32_t* value, int32_t)
{
    pgmEventActionsLauncher* launcher = launcherOf(object);
    if (!launcher || !value)
        return false;
    launcher->setEventType(Index, *value);
    return true;
}

template <int32_t Index> bool getMatcherOf(gcoGameObject** out, gcoGameObject** object, int32_t)
{
    const pgmEventActionsLauncher* launcher = launcherOf(object);
    if (!launcher || !out)
        return false;
    *out = launcher->getMatcher(Index);
    return true;
}

template <int32_t Index> gcoPropertyDescriptor eventActionsLauncherTypeProperty(const char* name)
{
    gcoPropertyDescriptor descriptor(name, nullptr, gcoPropertyType::ENUM, false);
    descriptor.value.init(&eventActionsLauncherGetType<Index>, &eventActionsLauncherSetType<Index>, 0, 0, 0,
                          pgmEventActionsKindEnumDict);
    return descriptor;
}

// No setter is given, unlike for the type property: the editor reaches the matcher, but cannot put
// another object in its place, and the launcher keeps ownership.
template <int32_t Index> gcoPropertyDescriptor matcherProperty(const char* name)
{
    gcoPropertyDescriptor descriptor(name, nullptr, gcoPropertyType::OBJECT, false);
    descriptor.value.init(&getMatcherOf<Index>, nullptr, 0, 0, 0, nullptr);
    return descriptor;
}

gcoPropertyDescriptor s_eventActionsLauncherDescriptors[] = {
    eventActionsLauncherTypeProperty<0>("EVENTACTIONS\\EventType0"), matcherProperty<0>("EVENTACTIONS\\Matcher0"),
    eventActionsLauncherTypeProperty<1>("EVENTACTIONS\\EventType1"), matcherProperty<1>("EVENTACTIONS\\Matcher1"),
    eventActionsLauncherTypeProperty<2>("EVENTACTIONS\\EventType2"), matcherProperty<2>("EVENTACTIONS\\Matcher2"),
    eventActionsLauncherTypeProperty<3>("EVENTACTIONS\\EventType3"), matcherProperty<3>("EVENTACTIONS\\Matcher3"),
};
// Counted from the array, so a new pair needs no other change: four types and four matchers give
// 8.
constexpr int32_t kEventActionsLauncherDescriptorCount =
    static_cast<int32_t>(sizeof(s_eventActionsLauncherDescriptors) / sizeof(s_eventActionsLauncherDescriptors[0]));
gcoPropertyDescriptor* s_eventActionsLauncherProperties[kEventActionsLauncherDescriptorCount] = {};
// The initializer runs for its side effect. Statics of one file are initialized in the order they
// are written, so the pointers are filled before the table below is built from them; keep this
// order.
[[maybe_unused]] const bool s_eventActionsLauncherListed = []
{
    for (int32_t i = 0; i < kEventActionsLauncherDescriptorCount; ++i)
        s_eventActionsLauncherProperties[i] = &s_eventActionsLauncherDescriptors[i];
    return true;
}();
gcoPropertyTable s_eventActionsLauncherPropertyTable("EventActionsLauncher",
                                                     &pgmEventActionsLauncher::s_classDefinition,
                                                     s_eventActionsLauncherProperties,
                                                     kEventActionsLauncherDescriptorCount);
} // namespace
} // namespace ZendelGame
