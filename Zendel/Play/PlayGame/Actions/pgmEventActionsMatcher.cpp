/*
 * Decides whether one event entry may run and runs it. Its owner drives it in two steps:
 * checkConditions evaluates the condition list and answers the result, and fire records the once
 * conditions and executes the command list without testing anything again, so the test has to come
 * first. Both steps take the world from the owner, which setOwner shares with the two lists. The
 * rest stores, copies and exposes the same three parts: the event kind, the conditions and the
 * actions.
 */
#include "Play/PlayGame/Actions/pgmEventActionsMatcher.h"

#include "Game/GameCinematic/gciGAcCutscenePlayer.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayLibrary/Commands/pliCommandContext.h"
#include "Play/PlayLibrary/Conditions/pliConditionContext.h"

namespace ZendelGame
{
// serialize hands this table to the archive, which ties the names to stored data. The entry with
// the null name ends the table.
const CommonCore::zdEnumDictionaryEntry pgmEventActionsKindEnumDict[] = {
    {"NONE", pgmEventActionsKind_NONE},
    {"FIGHT_WON", pgmEventActionsKind_FIGHT_WON},
    {"FIGHT_LOST", pgmEventActionsKind_FIGHT_LOST},
    {"FIGHT_CANCELLED", pgmEventActionsKind_FIGHT_CANCELLED},
    {"CHARACTER_DEAD", pgmEventActionsKind_CHARACTER_DEAD},
    {"CHARACTER_TOOK_DAMAGE", pgmEventActionsKind_CHARACTER_TOOK_DAMAGE},
    {"SQUAD_DEAD", pgmEventActionsKind_SQUAD_DEAD},
    {nullptr, pgmEventActionsKind_NONE}};

gcoGameObjectDefinition pgmEventActionsMatcher::s_classDefinition;

const char* pgmEventActionsMatcher::getRegisteredName() { return "EventActionsMatcher"; }

// Not created by name: the launcher allocates its matchers.
[[maybe_unused]] static const bool s_eventActionsMatcherRegistered =
    pgmEventActionsMatcher::s_classDefinition.initAbstract(
        &gcoGameObject::s_classDefinition, sizeof(pgmEventActionsMatcher), &pgmEventActionsMatcher::getRegisteredName);

bool pgmEventActionsMatcher::isDebugDisplayEnabled() const { return gcoGameObject::isDebugDisplayEnabled(); }

void pgmEventActionsMatcher::setOwner(gcoGameObject* owner)
{
    gcoGameObject::setOwner(owner);
    m_actions.setOwner(owner);
    m_conditions.setOwner(owner);
}

bool pgmEventActionsMatcher::copyInto(gcoGameObject* target) const
{
    // A target of another class is refused before anything is written. Later failures are not
    // undone: if the action list fails to copy, the target already has the new kind and its
    // conditions stay as they were.
    pgmEventActionsMatcher* other = gcoInstanceAs<pgmEventActionsMatcher>(target);
    if (!other)
        return false;
    other->m_eventKind = m_eventKind;
    return m_actions.copyTo(other->m_actions) && m_conditions.copyTo(other->m_conditions);
}

bool pgmEventActionsMatcher::hasActions() const
{
    // The arrays can hold null places, so a count above zero does not yet mean that there is a
    // command.
    for (int32_t i = 0; i < m_actions.getOwnCount(); ++i)
        if (m_actions.getOwnAction(i))
            return true;
    for (int32_t i = 0; i < m_actions.getExternalCount(); ++i)
        if (m_actions.getExternalAction(i))
            return true;
    return false;
}

gcoGameActor* pgmEventActionsMatcher::getSubject() const
{
    gcoGameObject* owner = getOwner();
    // A cutscene player's events speak for the actor it plays for.
    if (const gciGAcCutscenePlayer* player = gcoInstanceAs<gciGAcCutscenePlayer>(owner))
        if (gcoGameActor* bound = gcoInstanceAs<gcoGameActor>(player->getGameObjectOfHandle(0)))
            return bound;
    return gcoInstanceAs<gcoGameActor>(owner);
}

bool pgmEventActionsMatcher::checkConditions()
{
    auto* owner = gcoInstanceAs<gcoGameLevelObject>(getOwner());
    // An owner that is not a level object gives a null world; the conditions are evaluated all the
    // same.
    pliConditionContext context(owner ? owner->getWorld() : nullptr, getSubject(), nullptr);
    m_conditions.evaluate(context);
    return m_conditions.getLastResult();
}

void pgmEventActionsMatcher::fire()
{
    auto* owner = gcoInstanceAs<gcoGameLevelObject>(getOwner());
    Zendel::zdiWorld* world = owner ? owner->getWorld() : nullptr;
    const gcoGameActor* subject = getSubject();
    // Recorded before the actions run, so whatever the commands set off finds the once conditions
    // already recorded.
    m_conditions.recordOnceConditions(true, world, subject ? subject->getName() : nullptr, 1);
    // The commands get the owner, not the subject: for a cutscene player the conditions are
    // recorded under the actor's name while the commands run for the player.
    m_actions.execute(pliCommandContext(world, owner, nullptr));
}

bool pgmEventActionsMatcher::serialize(Zendel::zdiArchive& archive)
{
    gcoArchiveVersion version(archive, 1, "EventActionsMatcher");
    // Every stored matcher opens its section: one without it is past the
    // matchers the archive holds (a launcher's count cannot be trusted).
    if (archive.isReading() && version.getStoredVersion() == 0)
        return false;
    archive.serializeEnum("Event", m_eventKind, pgmEventActionsKindEnumDict);
    // A stored number outside the known kinds, such as 7, becomes NONE, and the lists behind it
    // are still read.
    if (archive.isReading() && (m_eventKind < pgmEventActionsKind_NONE || m_eventKind > pgmEventActionsKind_SQUAD_DEAD))
        m_eventKind = pgmEventActionsKind_NONE;
    // Both results are taken before they are combined. Joined in one expression, a failed action
    // list would skip the condition list.
    const bool actions = m_actions.serialize(archive);
    const bool conditions = m_conditions.serialize(archive);
    return actions && conditions;
}

// --- editor properties: the two lists as sub-objects.
namespace
{
template <bool Conditions> bool getList(gcoGameObject** out, gcoGameObject** object, int32_t)
{
    pgmEventActionsMatcher* matcher = gcoInstanceAs<pgmEventActionsMatcher>(object);
    if (!matcher || !out)
        return false;
    *out = Conditions ? static_cast<gcoGameObject*>(&matcher->getConditions())
                      : static_cast<gcoGameObject*>(&matcher->getActions());
    return true;
}

template <bool Conditions> gcoPropertyDescriptor listProperty(const char* name)
{
    gcoPropertyDescriptor descriptor(name, nullptr, gcoPropertyType::OBJECT, false);
    // With just a getter, the list is reached through the returned pointer and edited in place.
    descriptor.value.init(&getList<Conditions>, nullptr, 0, 0, 0, nullptr);
    return descriptor;
}

gcoPropertyDescriptor s_eventActionsMatcherConditions = listProperty<true>("MATCHER\\ConditionList");
gcoPropertyDescriptor s_eventActionsMatcherActions = listProperty<false>("MATCHER\\ActionList");
gcoPropertyDescriptor* s_eventActionsMatcherProperties[] = {&s_eventActionsMatcherConditions,
                                                            &s_eventActionsMatcherActions};
// The count 2 is written by hand and has to follow the array above.
gcoPropertyTable s_eventActionsMatcherPropertyTable("EventActionsMatcher", &pgmEventActionsMatcher::s_classDefinition,
                                                    s_eventActionsMatcherProperties, 2);
} // namespace
} // namespace ZendelGame
