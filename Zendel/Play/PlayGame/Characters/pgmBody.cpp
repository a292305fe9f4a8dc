/*
 * Steers a character's bone sites towards a look direction and hands the resulting angles to the
 * graphic controller. setConstraints builds the sites and their states, which stay parallel: index
 * i means the same bone in both arrays. Restrictions become modifiers kept in vectors here and
 * linked into the parameter lists inside the sites, so they must be unlinked before a vector
 * changes or a site is destroyed. update sets a target for each state, steps the states in index
 * order, and then sends each site's angles with its parent's. The property table at the end
 * exposes the body to the editor.
 */
#include "Play/PlayGame/Characters/pgmBody.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Common/CommonCore/zdYawPitch.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoDescriptorPointers.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Play/PlayGame/Characters/pgmBodyBoneSite.h"
#include "Play/PlayGame/Characters/pgmCharacterStateValueNames.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayGame/Characters/pgmGCoGraphicController.h"
#include "Play/PlayLibrary/Bodies/pliBodyBoneSiteRestriction.h"
#include "Play/PlayLibrary/Bodies/pliBodyBoneSiteRestrictionConstraints.h"
#include "Play/PlayLibrary/Bodies/pliBodyConstraints.h"
#include "Play/PlayLibrary/Bodies/pliBodyDefinitionDesc.h"
#include "Play/PlayLibrary/Bodies/pliBodyRestrictionByMode.h"
#include "Play/PlayLibrary/Bodies/pliBodyRestrictionDesc.h"
#include "Play/PlayLibrary/Bodies/pliBoneSiteAxisConstraints.h"
#include "Play/PlayLibrary/Characters/pliECharacterStateType.h"
#include "Play/PlayLibrary/Bodies/pliLookAtLibrary.h"

#include <cmath>
#include <cstring>
#include <numbers>

namespace ZendelGame
{
namespace
{
constexpr const char* kBodySource = "PlayGame\\pgmBody";
constexpr uint32_t kSiteLine = 60;
// The yaw of straight ahead: the forward axis (0, 1, 0) lies a quarter turn from the x axis.
constexpr float kBodyHalfPi = std::numbers::pi_v<float> / 2.0f;
} // namespace

gcoGameObjectDefinition pgmBody::s_classDefinition;

const char* pgmBody::getRegisteredName() { return "PlayBody"; }

// initAbstract is given no create function, unlike the initWithFactory registrations of the
// effects.
[[maybe_unused]] static const bool s_bodyRegistered = pgmBody::s_classDefinition.initAbstract(
    &gcoGameObject::s_classDefinition, sizeof(pgmBody), &pgmBody::getRegisteredName);

pgmBody::pgmBody() = default;

// The order matters: a linked modifier points to a list inside a site, so it has to be unlinked
// while the sites still exist. The sites go next, while m_states, which their parameters point
// into, is still alive.
pgmBody::~pgmBody()
{
    dropModifiers(m_modeModifiers);
    dropModifiers(m_forcedModifiers);
    destroySites();
}

void pgmBody::destroySites()
{
    for (pgmBodyBoneSite*& site : m_sites)
        CommonCore::destroy(site, kBodySource, kSiteLine);
    m_sites.clear();
}

pgmBodyBoneSite* pgmBody::getSite(int32_t index) const
{
    return m_sites.isIndexValid(index) ? m_sites[index] : nullptr;
}

// Compares names exactly, case included. With duplicate names the lowest index is returned, and a
// site without a name is skipped.
int32_t pgmBody::findSite(const char* name) const
{
    if (!name)
        return -1;
    for (int32_t i = 0; i < m_sites.getCount(); ++i)
    {
        const char* siteName = m_sites[i]->getName();
        if (siteName && std::strcmp(siteName, name) == 0)
            return i;
    }
    return -1;
}

// Rebuilds the body for new constraints in a fixed order: drop the modifiers, trim the surplus
// sites, detach the states, resize the state array, add sites, then attach and set up each one.
// Sites that remain are reused, but setup gives them new base values and resets their angles.
void pgmBody::setConstraints(const pliBodyConstraints* constraints)
{
    m_constraints = constraints;
    dropModifiers(m_modeModifiers);
    dropModifiers(m_forcedModifiers);
    const pliBodyDefinitionDesc* definition =
        constraints ? pliLookAtLibrary::resolveBodyDefinition(constraints->bodyDefinition.get()) : nullptr;
    // A definition that can't be resolved counts as none and gives the default four sites, while
    // one with an empty list gives no sites.
    const int32_t count = definition ? int32_t(definition->boneSites.getCount()) : kDefaultSiteCount;

    while (m_sites.getCount() > count)
    {
        pgmBodyBoneSite* last = m_sites[m_sites.getCount() - 1];
        CommonCore::destroy(last, kBodySource, kSiteLine);
        m_sites.popBack();
    }
    // The sites keep their own states while the array is made again.
    for (pgmBodyBoneSite* site : m_sites)
        site->keepStateIn(nullptr);
    // If the states can't grow, only as many sites are made as there are states to hold them, so
    // the body works with a shorter chain.
    int32_t room = count;
    if (m_states.getCount() < count && !m_states.resize(count))
        room = m_states.getCount();
    while (m_sites.getCount() < room)
    {
        pgmBodyBoneSite* site = CommonCore::create<pgmBodyBoneSite>(kBodySource, kSiteLine);
        if (!site)
            break;
        // A site the vector did not take has no other owner, so it is destroyed at once.
        if (!m_sites.pushBack(site))
        {
            CommonCore::destroy(site, kBodySource, kSiteLine);
            break;
        }
    }
    // Restores one state per site when site creation stopped early or the new chain is shorter.
    // update walks m_states and indexes m_sites with the same number, so a surplus state would
    // reach past the sites.
    while (m_states.getCount() > m_sites.getCount())
        m_states.popBack();
    for (int32_t i = 0; i < m_sites.getCount(); ++i)
    {
        // The state array has its final size by now, so the address handed out stays valid until
        // the next setConstraints, which detaches the sites again before resizing.
        m_sites[i]->keepStateIn(&m_states[i]);
        m_sites[i]->setOwner(getOwner());
        m_sites[i]->setup(this, definition, i);
    }
    // The modes' restrictions are built as the mode changes in play (a
    // state the character takes): each is built here once, so that the
    // list has the room of the largest before the first change.
    if (constraints)
        for (const pliBodyRestrictionByMode& entry : constraints->restrictionSet)
        {
            buildModifiers(pliLookAtLibrary::resolveBodyRestriction(entry.restriction.get()), m_modeModifiers);
            // A plain clear is enough here, because these modifiers were never linked into a list.
            m_modeModifiers.clear();
        }
    // The restrictions of the mode the body had are built again.
    const int32_t previous = m_mode;
    // setMode does nothing when the mode is unchanged, so the stored mode is reset first. A body
    // that was in mode 3 goes to 0 and back to 3, which builds the modifiers of mode 3 against the
    // new sites.
    m_mode = 0;
    setMode(previous);
}

// Translates a restriction into one modifier per value it sets. A null restriction adds nothing,
// and an entry naming a bone this body lacks is skipped. The modifiers refer to sites by index, so
// they hold only for the current set of sites.
void pgmBody::buildModifiers(const pliBodyRestrictionDesc* restriction,
                             CommonCore::zdVector<pgmBodyModifier>& out) const
{
    if (!restriction)
        return;
    for (const pliBodyBoneSiteRestriction& entry : restriction->boneSites)
    {
        const int32_t site = findSite(entry.name.get());
        if (site < 0)
            continue;
        const pliBodyBoneSiteRestrictionConstraints* constraints = entry.constraints.get();
        for (int32_t axis = pgmBodyBoneSite::YAW; axis <= pgmBodyBoneSite::PITCH; ++axis)
        {
            const pliBoneSiteAxisConstraints* values =
                axis == pgmBodyBoneSite::YAW ? constraints->yaw.get() : constraints->pitch.get();
            if (!values)
                continue;
            // The order must match the parameter kinds, since kind indexes this array, the flag
            // bits and the units alike.
            const float fields[4] = {values->lower, values->upper, values->speed, values->smoothTime};
            const uint32_t flags = values->flags;
            for (int32_t kind = 0; kind < 4; ++kind)
                if (flags & (1u << kind))
                    out.pushBack(pgmBodyModifier(fields[kind] * pgmBodyBoneSite::unitOf(kind),
                                                 pgmBodyModifier::SET_BASE, site, axis, kind));
        }
    }
}

// Linking stores pointers to the vector's elements, so it comes after the whole vector is built. A
// later pushBack could move the elements and leave the lists pointing at old memory.
void pgmBody::linkModifiers(CommonCore::zdVector<pgmBodyModifier>& modifiers)
{
    // In vector order at the front of their lists: the last one wins.
    for (pgmBodyModifier& modifier : modifiers)
        if (pgmBodyBoneSite* site = getSite(modifier.siteIndex))
            if (pgmBodyParameter* list = site->getParameterList(modifier.axis, modifier.kind))
                list->link(&modifier);
}

// Unlinks before clearing, as the lists would otherwise keep pointers to destroyed elements. A
// modifier that was never linked has no list and is passed over.
void pgmBody::dropModifiers(CommonCore::zdVector<pgmBodyModifier>& modifiers)
{
    for (pgmBodyModifier& modifier : modifiers)
        if (modifier.list)
            modifier.list->unlink(&modifier);
    modifiers.clear();
}

// Swaps the modifiers of the old mode for those of the new one. If several entries carry the same
// mode, all of them are built, and where they set the same value the later entry wins. A mode
// without entries just removes the old restrictions.
void pgmBody::setMode(int32_t mode)
{
    if (mode == m_mode)
        return;
    dropModifiers(m_modeModifiers);
    if (m_constraints)
        for (const pliBodyRestrictionByMode& entry : m_constraints->restrictionSet)
            if (entry.mode.get() == mode)
                buildModifiers(pliLookAtLibrary::resolveBodyRestriction(entry.restriction.get()), m_modeModifiers);
    m_mode = mode;
    linkModifiers(m_modeModifiers);
}

// Reads the mode from the owner's state, so the owner must be set first. Without an owning actor
// the mode becomes -1.
void pgmBody::refreshMode()
{
    const gcoGameActor* owner = gcoInstanceAs<gcoGameActor>(getOwner());
    setMode(owner ? pgmGetCharacterStateValue(owner, pliECharacterStateType_LOOKAT_CONSTRAINTS) : -1);
}

void pgmBody::handleGameEvent(const gcoGameEvent* event)
{
    if (event && event->kind == gcoGameEventKind::GAMEPLAY &&
        event->code == gcoGameplayEventCode::CHARACTER_STATE_CHANGED &&
        (event->param1 == pliECharacterStateType_LOOKAT_CONSTRAINTS || event->param1 == kAllCharacterStates))
        refreshMode();
}

// Removes the previous forced modifiers before looking up the id, so a null, empty or unknown id
// simply clears the restriction.
void pgmBody::setForcedRestriction(const char* id)
{
    dropModifiers(m_forcedModifiers);
    const pliBodyRestrictionDesc* restriction = id && *id ? pliLookAtLibrary::findBodyRestriction(id) : nullptr;
    // The id may point into m_forcedRestrictionId itself, as the property getter hands out that
    // text. The copy is therefore made, and the id read for the last time, before the member is
    // replaced.
    CommonCore::zdString copy(restriction ? id : "");
    // If the copy of the id was lost, the restriction is dropped too, so that no modifiers are in
    // force without their id.
    if (CommonCore::isLostCopy(copy, CommonCore::zdString(restriction ? id : "")))
        restriction = nullptr;
    m_forcedRestrictionId = std::move(copy);
    buildModifiers(restriction, m_forcedModifiers);
    linkModifiers(m_forcedModifiers);
}

// Straight ahead is yaw pi/2 and pitch 0, with a tolerance of 0.01 radians (about 0.6 degrees).
// The much tighter 0.0001 between value and target catches a site that is still closing in. A body
// without states is at rest.
bool pgmBody::isAtRest() const
{
    for (const pgmBodySiteState& state : m_states)
    {
        const pgmSmoothedAnglePair& angles = state.angles;
        if (std::fabs(angles.yaw.value - kBodyHalfPi) > 0.01f || std::fabs(angles.pitch.value) > 0.01f ||
            std::fabs(angles.yaw.value - angles.yaw.target) > 0.0001f ||
            std::fabs(angles.pitch.value - angles.pitch.target) > 0.0001f)
            return false;
    }
    return true;
}

// The context is taken by value, so the changes to its smoothing flag and time scale do not reach
// the caller.
void pgmBody::update(pgmBodyUpdateContext context)
{
    // The request is used up by this update, even if the test for rest below ends it early.
    if (m_snapOnce)
    {
        context.smooth = false;
        m_snapOnce = false;
    }
    if (m_noSmooth)
        context.smooth = false;
    context.timeScale = m_timeScale;
    // The directions must be exactly equal for this shortcut. While the body is turning back to
    // straight ahead, isAtRest is false and the steps go on.
    if (context.reference == context.look && isAtRest())
        return;

    // Both directions in the frame of the reference: (right, forward, up).
    const CommonCore::zdVec3 forward = context.reference;
    CommonCore::zdVec3 right;
    CommonCore::zdVec3 up;
    pgmMakeBasisFromDirection(forward, right, up);
    auto local = [&](const CommonCore::zdVec3& direction) {
        return CommonCore::zdVec3{direction.dot(right), direction.dot(forward), direction.dot(up)};
    };
    // With a unit reference this comes out as (0, 1, 0), the direction in which setup starts each
    // site. Working in this frame keeps the angles relative to the body, whichever way it faces in
    // the world.
    const CommonCore::zdVec3 ahead = local(context.reference);
    const CommonCore::zdVec3 look = local(context.look);

    // The targets here are still without limits; updateState clamps those of the child sites
    // against their parents.
    for (pgmBodySiteState& state : m_states)
        state.angles.setTargetDirection(state.parentIndex < 0 ? ahead : look);
    // A site with force values in use links them around its step.
    for (int32_t i = 0; i < m_states.getCount(); ++i)
    {
        pgmBodySiteState& state = m_states[i];
        if (state.useForce)
            m_sites[i]->update(context);
        else
            pgmBodyBoneSite::updateState(
                state, m_states.isIndexValid(state.parentIndex) ? &m_states[state.parentIndex] : nullptr, context);
    }
    // The model is found once for all the sites (a look-up in the host).
    const Zendel::zdiHandle model = context.graphic ? context.graphic->getSceneModel() : 0;
    // Without a model only the output is skipped; the angles above have already moved on.
    if (!model)
        return;
    // The angles of a parent that came before its child are the ones worked
    // out for it: each site's are worked out once.
    constexpr int32_t kKeptAngles = 8;
    CommonCore::zdYawPitch kept[kKeptAngles];
    for (int32_t i = 0; i < m_states.getCount(); ++i)
    {
        const pgmBodySiteState& state = m_states[i];
        const int32_t parentIndex = state.parentIndex;
        const pgmBodySiteState* parent = m_states.isIndexValid(parentIndex) ? &m_states[parentIndex] : nullptr;
        const CommonCore::zdYawPitch own = CommonCore::directionToYawPitch(state.angles.getValueDirection());
        if (i < kKeptAngles)
            kept[i] = own;
        // A root site has straight ahead as its parent orientation, the same yaw of pi/2 and pitch
        // 0 that isAtRest compares with.
        const CommonCore::zdYawPitch parentAngles =
            !parent ? CommonCore::zdYawPitch(kBodyHalfPi, 0.0f)
            : parentIndex < i && parentIndex < kKeptAngles
                ? kept[parentIndex]
                : CommonCore::directionToYawPitch(parent->angles.getValueDirection());
        context.graphic->setBoneSiteAngles(model, own, parentAngles, i);
    }
}
} // namespace ZendelGame

// --- the property table "PlayBody": smoothing, mode, forced restriction and
// the first eight sites.
namespace ZendelGame
{
namespace
{
// Like the other accessors here, it returns false and changes nothing if the object is not a body
// or the value pointer is null.
bool getNoSmooth(bool* out, gcoGameObject** object, int32_t)
{
    pgmBody* body = gcoInstanceAs<pgmBody>(object);
    if (!body || !out)
        return false;
    *out = body->isNoSmooth();
    return true;
}
bool setNoSmooth(gcoGameObject** object, const bool* value, int32_t)
{
    pgmBody* body = gcoInstanceAs<pgmBody>(object);
    if (!body || !value)
        return false;
    body->setNoSmooth(*value);
    return true;
}
bool getMode(int32_t* out, gcoGameObject** object, int32_t)
{
    pgmBody* body = gcoInstanceAs<pgmBody>(object);
    if (!body || !out)
        return false;
    *out = body->getMode();
    return true;
}
// Goes through the same path as play, so a mode set here lasts until the next refreshMode puts the
// owner's state back.
bool setMode(gcoGameObject** object, const int32_t* value, int32_t)
{
    pgmBody* body = gcoInstanceAs<pgmBody>(object);
    if (!body || !value)
        return false;
    body->setMode(*value);
    return true;
}
// Hands out a pointer into the body's own string, which is good only until the forced restriction
// changes or the body is destroyed.
bool getRestriction(const char** out, gcoGameObject** object, int32_t)
{
    pgmBody* body = gcoInstanceAs<pgmBody>(object);
    if (!body || !out)
        return false;
    *out = body->getForcedRestrictionId().c_str();
    return true;
}
bool setRestriction(gcoGameObject** object, const char* value, int32_t)
{
    pgmBody* body = gcoInstanceAs<pgmBody>(object);
    if (!body || !value)
        return false;
    body->setForcedRestriction(value);
    return true;
}
// An index past the last site gives a null object and still returns true, so a body with four
// sites shows Site4 to Site7 empty.
template <int32_t Index> bool getSite(gcoGameObject** out, gcoGameObject** object, int32_t)
{
    pgmBody* body = gcoInstanceAs<pgmBody>(object);
    if (!body || !out)
        return false;
    *out = body->getSite(Index);
    return true;
}

using BodyObjectSetter = bool (*)(gcoGameObject**, gcoGameObject* const*, int32_t);

// The sites have a null setter, cast to a typed function pointer because a bare nullptr would not
// tell the helper the setter's type.
gcoPropertyDescriptor s_bodyDescriptors[] = {
    gcoDescribeProperty("BODY\\NoSmooth", gcoPropertyType::BOOL, &getNoSmooth, &setNoSmooth),
    gcoDescribeProperty("BODY\\Mode", gcoPropertyType::ENUM, &getMode, &setMode, pliLibEBodyConstraintsModeEnumDict),
    gcoDescribeProperty("BODY\\ForceRestrictionId", gcoPropertyType::TEXT, &getRestriction, &setRestriction),
    gcoDescribeProperty("BODY\\Site0", gcoPropertyType::OBJECT, &getSite<0>, BodyObjectSetter(nullptr)),
    gcoDescribeProperty("BODY\\Site1", gcoPropertyType::OBJECT, &getSite<1>, BodyObjectSetter(nullptr)),
    gcoDescribeProperty("BODY\\Site2", gcoPropertyType::OBJECT, &getSite<2>, BodyObjectSetter(nullptr)),
    gcoDescribeProperty("BODY\\Site3", gcoPropertyType::OBJECT, &getSite<3>, BodyObjectSetter(nullptr)),
    gcoDescribeProperty("BODY\\Site4", gcoPropertyType::OBJECT, &getSite<4>, BodyObjectSetter(nullptr)),
    gcoDescribeProperty("BODY\\Site5", gcoPropertyType::OBJECT, &getSite<5>, BodyObjectSetter(nullptr)),
    gcoDescribeProperty("BODY\\Site6", gcoPropertyType::OBJECT, &getSite<6>, BodyObjectSetter(nullptr)),
    gcoDescribeProperty("BODY\\Site7", gcoPropertyType::OBJECT, &getSite<7>, BodyObjectSetter(nullptr)),
};
constexpr uint32_t kBodyPropertyCount = sizeof(s_bodyDescriptors) / sizeof(s_bodyDescriptors[0]);
// The descriptors, this pointer list and the table must stay in this order: statics of one file
// are initialised from top to bottom, and each uses the one before.
gcoDescriptorPointers<kBodyPropertyCount> s_bodyDescriptorList(s_bodyDescriptors);
gcoPropertyTable s_bodyPropertyTable("PlayBody", &pgmBody::s_classDefinition, s_bodyDescriptorList.items,
                                     kBodyPropertyCount);
} // namespace
} // namespace ZendelGame
