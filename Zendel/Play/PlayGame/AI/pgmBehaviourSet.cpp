/*
 * Runs a list of child behaviours as one behaviour. setDefinition builds the children from the
 * definition's entries, and the set owns them until the definition changes, isUsable weeds them
 * out or the set is destroyed. Each update goes through them in list order, turns a change in a
 * child's condition result into its activate or deactivate call, and in first-only mode closes the
 * step to later children once one has run. A save names the class of each child it holds, so that
 * reading can match entries to children even when the list has changed since.
 */
#include "Play/PlayGame/AI/pgmBehaviourSet.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Common/CommonCore/zdString.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoDescriptorPointers.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayLibrary/AI/pliBehaviourSet.h"

#include <cstring>

namespace ZendelGame
{
gcoGameObjectDefinition pgmBehaviourSet::s_classDefinition;

const char* pgmBehaviourSet::getRegisteredName() { return "pgmBehaviourSet"; }

gcoGameObject* pgmBehaviourSet::create()
{
    return CommonCore::create<pgmBehaviourSet>("PlayGame\\pgmBehaviourSet", __LINE__);
}

// Runs during static initialisation, for its side effect alone. The base record given here is the
// link that isBehaviourClass follows when a save names this class.
[[maybe_unused]] static const bool s_pgmBehaviourSetRegistered =
    pgmBehaviourSet::s_classDefinition.initWithFactory(&pgmBehaviour::s_classDefinition, sizeof(pgmBehaviourSet),
                                                       &pgmBehaviourSet::getRegisteredName, &pgmBehaviourSet::create);

namespace
{
// One getter is instantiated per slot, so the slot number is part of the function and the last
// argument goes unused. A slot without a child still succeeds, with a null object.
template <int32_t Index> bool getChildProperty(gcoGameObject** out, gcoGameObject** object, int32_t)
{
    const pgmBehaviourSet* set = gcoInstanceAs<pgmBehaviourSet>(object);
    if (!set || !out)
        return false;
    *out = set->getChild(Index);
    return true;
}
template <int32_t Index> gcoPropertyDescriptor childProperty(const char* name)
{
    gcoPropertyDescriptor descriptor(name, nullptr, gcoPropertyType::OBJECT, false);
    descriptor.value.init(&getChildProperty<Index>, gcoPropertySetter<gcoGameObject*>(nullptr), 0, 0, 0, nullptr);
    return descriptor;
}

// Only the first ten children can be seen as properties; later ones run and are saved like the
// others.
gcoPropertyDescriptor s_pgmBehaviourSetDescriptors[] = {
    childProperty<0>("BEHAVIOURSET\\Behaviour0"), childProperty<1>("BEHAVIOURSET\\Behaviour1"),
    childProperty<2>("BEHAVIOURSET\\Behaviour2"), childProperty<3>("BEHAVIOURSET\\Behaviour3"),
    childProperty<4>("BEHAVIOURSET\\Behaviour4"), childProperty<5>("BEHAVIOURSET\\Behaviour5"),
    childProperty<6>("BEHAVIOURSET\\Behaviour6"), childProperty<7>("BEHAVIOURSET\\Behaviour7"),
    childProperty<8>("BEHAVIOURSET\\Behaviour8"), childProperty<9>("BEHAVIOURSET\\Behaviour9"),
};
constexpr uint32_t kPgmBehaviourSetPropertyCount =
    sizeof(s_pgmBehaviourSetDescriptors) / sizeof(s_pgmBehaviourSetDescriptors[0]);
gcoDescriptorPointers<kPgmBehaviourSetPropertyCount> s_pgmBehaviourSetDescriptorList(s_pgmBehaviourSetDescriptors);
gcoPropertyTable s_pgmBehaviourSetPropertyTable("pgmBehaviourSet", &pgmBehaviourSet::s_classDefinition,
                                                s_pgmBehaviourSetDescriptorList.items, kPgmBehaviourSetPropertyCount);

// Whether the record is a behaviour class (its own or a base record is
// pgmBehaviour's), without making an object of it.
bool isBehaviourClass(const gcoGameObjectDefinition* record)
{
    // The walk starts at the record itself, so pgmBehaviour's own record passes too; a null record
    // gives false at once.
    for (; record; record = record->getBase())
        if (record == &pgmBehaviour::s_classDefinition)
            return true;
    return false;
}

// How deep the sets being read back are nested.
int32_t s_readDepth = 0;
} // namespace

// The owner may be gone by now.
pgmBehaviourSet::~pgmBehaviourSet() { deleteChildren(false); }

// --- the children's list

bool pgmBehaviourSet::Children::pushBack(pgmBehaviour* child)
{
    if (m_spilled)
    {
        // The count grows only after the push has succeeded, so a refusal leaves the list as it
        // was.
        if (!m_more.pushBack(child))
            return false;
        ++m_count;
        return true;
    }
    if (m_count < kInline)
    {
        m_inline[m_count++] = child;
        return true;
    }
    // The inline room is full: every child moves to a block.
    if (!m_more.reserve(kInline + 1))
        return false;
    // The room was reserved above, before anything changed: had it been refused, the list would
    // still be whole in its inline form.
    for (int32_t i = 0; i < m_count; ++i)
        m_more.pushBack(m_inline[i]);
    m_more.pushBack(child);
    ++m_count;
    // From here on m_more holds the whole list and the inline slots are stale, so the flag is set
    // only once the block is complete.
    m_spilled = true;
    return true;
}

// Takes the child out of the list without destroying it; that is the caller's part. Inline, the
// later children move down one place and keep their order: removing index 1 from A B C leaves A C.
// A spilled list stays spilled however short it gets.
void pgmBehaviourSet::Children::removeAt(int32_t index)
{
    if (index < 0 || index >= m_count)
        return;
    if (m_spilled)
        m_more.removeAt(index);
    else
        for (int32_t i = index; i + 1 < m_count; ++i)
            m_inline[i] = m_inline[i + 1];
    --m_count;
}

void pgmBehaviourSet::Children::clear()
{
    // A block taken stays for a later move.
    m_more.clear();
    m_count = 0;
    // The next children go to the inline slots again. The children themselves are not destroyed
    // here, so deleteChildren does that first.
    m_spilled = false;
}

// --- children

pgmBehaviour* pgmBehaviourSet::getChild(int32_t index) const
{
    pgmBehaviour* const* child = m_children.at(index);
    return child ? *child : nullptr;
}

// Searches depth first in list order: a match inside an earlier nested set wins over a later
// direct child. Classes derived from the record match as well.
pgmBehaviour* pgmBehaviourSet::findChildOfClass(const gcoGameObjectDefinition* record) const
{
    if (!record)
        return nullptr;
    for (pgmBehaviour* child : m_children)
    {
        if (!child)
            continue;
        if (child->isKindOf(record))
            return child;
        // Only an exact pgmBehaviourSet is searched inside, which is also what makes the cast
        // valid.
        if (child->getClassDefinition() == &s_classDefinition)
            if (pgmBehaviour* found = static_cast<pgmBehaviourSet*>(child)->findChildOfClass(record))
                return found;
    }
    return nullptr;
}

// On false the child was not taken and still belongs to the caller, who must destroy it.
bool pgmBehaviourSet::appendChild(pgmBehaviour* child) { return child && m_children.pushBack(child); }

// With release set, each child is first told to let go while the owner stays (false: the owner is
// not being destroyed). The destructor skips this step, since the owner can no longer be relied
// on.
void pgmBehaviourSet::deleteChildren(bool release)
{
    for (pgmBehaviour* child : m_children)
    {
        if (child && release)
            child->release(false);
        destroyBehaviour(child);
    }
    m_children.clear();
}

// --- overrides

void pgmBehaviourSet::release(bool destroying)
{
    // The released children stay in the list and can be used again; only deleteChildren and
    // isUsable take them out.
    pgmBehaviour::release(destroying);
    for (pgmBehaviour* child : m_children)
        if (child)
            child->release(destroying);
}

// Relies on the result of the last condition check and evaluates nothing anew. A child that holds
// but was kept from running by first-only mode is therefore drawn too.
bool pgmBehaviourSet::drawDebugDetails(const float* transform, uint32_t* debugFlags)
{
    for (pgmBehaviour* child : m_children)
        if (child && child->getDebug() && child->getLastConditionCheck() && child->isEnabled())
            child->drawDebugDetails(transform, debugFlags);
    return false;
}

bool pgmBehaviourSet::drawDebug(const float* transform, uint32_t* debugFlags)
{
    for (pgmBehaviour* child : m_children)
        if (child && child->getDebug() && child->getLastConditionCheck() && child->isEnabled())
            child->drawDebug(transform, debugFlags);
    return false;
}

// True even for a set without children, so a nested set always gets an entry in its parent's save.
bool pgmBehaviourSet::hasSavedState() const { return true; }

// Layout: the version, the number of entries, then for each entry the class name followed by the
// child's own section, and last the base section. Writing and reading must keep this order.
bool pgmBehaviourSet::serializeState(Zendel::zdiArchive& archive)
{
    gcoArchiveVersion version(archive, 1, "pgmBehaviourSet");
    if (!archive.isReading())
    {
        int32_t count = 0;
        // Must count by the same test as the writing loop below, because the reader takes the
        // number of entries from here.
        for (const pgmBehaviour* child : m_children)
            count += child && child->hasSavedState() ? 1 : 0;
        archive.serializeInt("BehaviourCount", count);
        bool complete = true;
        for (pgmBehaviour* child : m_children)
        {
            if (!child || !child->hasSavedState())
                continue;
            archive.writeString("BehaviourTypeName", child->getClassName());
            // The call stands before the flag so that the remaining children are still written
            // after one has failed.
            complete = child->serializeState(archive) && complete;
        }
        return pgmBehaviour::serializeState(archive) && complete;
    }

    int32_t count = 0;
    archive.serializeInt("BehaviourCount", count);
    // An entry may make a new set from a name in the save, so the nesting depends on the save and
    // not only on the definition; the limit bounds the recursion. Returning before the increment
    // keeps the counter balanced.
    if (s_readDepth >= kMaxSavedDepth)
        return false;
    ++s_readDepth;
    // Which children have taken their entry.
    CommonCore::zdVector<uint8_t> served;
    // If the marks cannot be allocated, no child is matched and every entry is treated as one
    // without a taker.
    const bool marked = served.resize(m_children.getCount());
    for (int32_t entry = 0; entry < count; ++entry)
    {
        CommonCore::zdString name;
        // A count beyond the entries the save holds ends with them.
        if (!archive.serializeString("BehaviourTypeName", name))
            break;
        // An empty name (a damaged save) holds no text; no class has it.
        const char* className = name.c_str() ? name.c_str() : "";
        pgmBehaviour* taker = nullptr;
        // The first child of the entry's class that has no entry yet takes it. With children A, B,
        // A and saved entries A, A, the entries go to children 0 and 2, and child 1 reads nothing.
        for (int32_t i = 0; marked && i < m_children.getCount() && !taker; ++i)
        {
            pgmBehaviour* child = m_children[i];
            if (child && !served[i] && std::strcmp(child->getClassName(), className) == 0)
            {
                served[i] = 1;
                taker = child;
            }
        }
        if (taker)
        {
            taker->serializeState(archive);
            continue;
        }
        const gcoGameObjectDefinition* record = gcoGameObjectDefinition::findByName(className);
        if (!isBehaviourClass(record))
            continue;
        // No child is left for this entry, for instance because the definition has lost one. A
        // temporary object reads the section and is thrown away.
        if (pgmBehaviour* stray = createByClassName(className))
        {
            stray->serializeState(archive);
            destroyBehaviour(stray);
        }
    }
    --s_readDepth;
    return pgmBehaviour::serializeState(archive);
}

void pgmBehaviourSet::setDefinition(const pliBehaviour* definition)
{
    pgmBehaviour::setDefinition(definition);
    // The kept mode was read from the previous definition and must not outlive it.
    m_keptFirstOnly = kModeFromDefinition;
    deleteChildren();
    m_setDefinition = definition && definition->isKindOf(pliBehaviourSet::getStaticMetadata())
                          ? static_cast<const pliBehaviourSet*>(definition)
                          : nullptr;
    if (!m_setDefinition)
        return;
    for (const pliBehaviour* childDefinition : m_setDefinition->behaviours)
    {
        pgmBehaviour* child = createForDefinition(childDefinition);
        if (!child)
            continue;
        // The owner comes before the definition because a child may pass it on while taking its
        // definition, as pgmBehaviourRandomAction does with its simple actions.
        child->setOwner(m_owner);
        child->setDefinition(childDefinition);
        if (!appendChild(child))
            destroyBehaviour(child);
    }
}

bool pgmBehaviourSet::keepGuardIn(pliCompactConditionSet* room)
{
    // Keeps the mode as 0 or 1, so that update need not read the definition. It is a copy:
    // dropKeptGuard or setDefinition returns to reading the definition.
    m_keptFirstOnly = readFirstOnly() ? 1 : 0;
    return pgmBehaviour::keepGuardIn(room);
}

void pgmBehaviourSet::dropKeptGuard()
{
    pgmBehaviour::dropKeptGuard();
    m_keptFirstOnly = kModeFromDefinition;
}

bool pgmBehaviourSet::readFirstOnly() const
{
    // Without a set definition the answer is false, which lets every child that holds run.
    return m_setDefinition && m_setDefinition->updateMode.get() == pliLibEBehaviourSetUpdateMode_UPDATE_FIRST_OK;
}

void pgmBehaviourSet::update(const gcoFrameData* frame)
{
    // The update mode matters only to a child that holds after another ran:
    // it is read then, as kept with the guard or else from the definition (a
    // root whose other children wait reads no definition; nothing a child
    // does writes its set's definition).
    bool ran = false;
    // Once closed, it stays closed for the rest of this step.
    bool open = true;
    for (int32_t i = 0; i < m_children.getCount(); ++i)
    {
        pgmBehaviour* child = m_children[i];
        if (!child)
            continue;
        // Must be read before checkConditions, which replaces the last result; the two together
        // show whether the conditions have just changed.
        const bool held = child->getLastConditionCheck();
        const bool holds = child->checkConditions();
        // In first-only mode with A failing, B and C holding: B runs, then C holds after a run, so
        // the step closes and C only gets updateInactive. A disabled child never sets ran and so
        // does not block the ones after it.
        if (holds && ran && open)
            open = !(m_keptFirstOnly == kModeFromDefinition ? readFirstOnly() : m_keptFirstOnly != 0);
        const bool mayRun = child->isEnabled() && open;
        if (holds)
        {
            if (!held && mayRun)
                child->onActivate();
            if (mayRun)
            {
                child->getStates().update(frame);
                child->update(frame);
                ran = true;
            }
            else
                child->updateInactive(frame);
        }
        else
        {
            // Follows the conditions alone, so it also reaches a child that held without being
            // allowed to run; onDeactivate must cope with that.
            if (held)
                child->onDeactivate();
            // Lets a child keep time while it does not run: pgmBehaviourRandomSkill counts its
            // pause down here.
            child->updateInactive(frame);
        }
    }
}

// Checks no conditions, so no child is activated or deactivated by this path and their last
// results stay as they were.
void pgmBehaviourSet::updateInactive(const gcoFrameData* frame)
{
    for (pgmBehaviour* child : m_children)
        if (child)
            child->updateInactive(frame);
}

// More than a query: children that are not usable are released, destroyed and dropped for good. A
// nested set prunes itself in the same call, and a set left without usable children is itself not
// usable.
bool pgmBehaviourSet::isUsable()
{
    bool anyUsable = false;
    // Goes backwards so that a removal moves only children already visited: of three, removing
    // index 1 brings the last one down to 1, and the loop goes on with 0.
    for (int32_t i = m_children.getCount() - 1; i >= 0; --i)
    {
        pgmBehaviour* child = m_children[i];
        if (child && child->isUsable())
        {
            anyUsable = true;
            continue;
        }
        if (child)
            child->release(false);
        destroyBehaviour(child);
        m_children.removeAt(i);
    }
    return anyUsable;
}

void pgmBehaviourSet::pause()
{
    for (pgmBehaviour* child : m_children)
        if (child)
            child->pause();
}

void pgmBehaviourSet::resume()
{
    for (pgmBehaviour* child : m_children)
        if (child)
            child->resume();
}
} // namespace ZendelGame
