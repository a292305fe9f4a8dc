/*
 * Gives extra attribute points to a character, and lets the command be archived, copied and
 * edited. The type definition ties the type to its callbacks, and these point to s_definition,
 * through which execute is reached. Executing settles on one actor, by name or from the context,
 * gets that actor's character state, adds the points and then has the main attributes updated. The
 * editor descriptors work on the same record fields that execute reads.
 */
#include "Play/PlayLibrary/Commands/pliComAction_AddExtraAttributePoints.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayLibrary/Commands/pliCommandActionLibItemDefinition.h"
#include "Play/PlayLibrary/Commands/pliCommandContext.h"
#include "Play/PlayLibrary/General/pliLibPropertyAccessor.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"

namespace ZendelGame
{
namespace
{
// Handles both directions; the archive itself tells whether the record is being read or written.
// `element` must be of this kind, as the cast does not test it.
bool comAction_AddExtraAttributePointsSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<pliComAction_AddExtraAttributePoints*>(element);
    // The 2 is the version this code works with; getStoredVersion then tells which layout a record
    // being read has.
    gcoArchiveVersion version(archive, 2,
                              gliLibInstanciableElt::getSerialTypeName(
                                  archive, pliComAction_AddExtraAttributePoints::getStaticMetadata(), element));
    const bool reading = archive.isReading();
    const uint32_t stored = version.getStoredVersion();
    pliCommandActionLibItem::serializeText(archive, "CharName", record.charName);
    // Writing stores the attribute in any case. Reading a record stored as version 1 takes only
    // CharName and leaves attribute and points as they already are in the record; a stored 2 reads
    // all of them.
    if (!reading || stored >= 2)
        pliCommandActionLibItem::serializeEnum(archive, "AttributeType", record.attribute.m_value,
                                               pliLibECharacterAttributeEnumDict);
    // Guarded by the same version as the attribute, so an archived record has either both fields
    // or neither.
    if (!reading || stored >= 2)
        pliCommandActionLibItem::serializeInt(archive, "Points", record.points.m_value);
    return true;
}

// Both elements must be of this kind. The text goes through assign, while the enum and the number
// are plain assignments; base class fields are not handled here.
void comAction_AddExtraAttributePointsCopyKind(const gliLibInstanciableElt* sourceElement,
                                               gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const pliComAction_AddExtraAttributePoints*>(sourceElement);
    auto& target = *static_cast<pliComAction_AddExtraAttributePoints*>(targetElement);
    target.charName.assign(source.charName.get());
    target.attribute = source.attribute;
    target.points = source.points;
}

// The copy function comes before the serialize function, and the two callbacks this kind does not
// supply are null.
gliLibInstanciableEltDef
    s_comAction_AddExtraAttributePointsCallbacks(&comAction_AddExtraAttributePointsCopyKind,
                                                 &comAction_AddExtraAttributePointsSerializeKind, nullptr, nullptr,
                                                 &pliComAction_AddExtraAttributePoints::s_definition);
} // namespace

// Constant initialization makes the record usable by static objects of other source files,
// whatever order those are constructed in.
constinit pliCommandActionLibItemDefinition
    pliComAction_AddExtraAttributePoints::s_definition(&pliComAction_AddExtraAttributePoints_Metadata::s_instance,
                                                       &pliComAction_AddExtraAttributePoints::execute, 0);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliComAction_AddExtraAttributePoints, "AddExtraAttributePoints",
                                  &s_comAction_AddExtraAttributePointsCallbacks)

// --- editor properties
namespace
{
gcoPropertyDescriptor s_comAction_AddExtraAttributePointsProperty0("ADDATTRIBUTE\\AddCharName", nullptr,
                                                                   gcoPropertyType::TEXT, false);
gcoPropertyDescriptor s_comAction_AddExtraAttributePointsProperty1("ADDATTRIBUTE\\AttributeType", nullptr,
                                                                   gcoPropertyType::ENUM, false);
gcoPropertyDescriptor s_comAction_AddExtraAttributePointsProperty2("ADDATTRIBUTE\\Points", nullptr,
                                                                   gcoPropertyType::INT, false);
// The order here is the order in which the table below receives the properties.
gcoPropertyDescriptor* const s_comAction_AddExtraAttributePointsProperties[] = {
    &s_comAction_AddExtraAttributePointsProperty0, &s_comAction_AddExtraAttributePointsProperty1,
    &s_comAction_AddExtraAttributePointsProperty2};
// Runs the init calls as a side effect of initializing a bool. Each call binds a getter and a
// setter to one field; the enum goes through the int accessors and also gets its dictionary. It
// has to stay below the descriptors, which must be constructed first.
[[maybe_unused]] const bool s_comAction_AddExtraAttributePointsPropertiesReady =
    (s_comAction_AddExtraAttributePointsProperty0.value.init(
         &pliLibPropertyAccessor::getText<&pliComAction_AddExtraAttributePoints::charName>,
         &pliLibPropertyAccessor::setText<&pliComAction_AddExtraAttributePoints::charName>, 0, 0, 0, nullptr),
     s_comAction_AddExtraAttributePointsProperty1.value.init(
         &pliLibPropertyAccessor::getInt<&pliComAction_AddExtraAttributePoints::attribute>,
         &pliLibPropertyAccessor::setInt<&pliComAction_AddExtraAttributePoints::attribute>, 0, 0, 0,
         pliLibECharacterAttributeEnumDict),
     s_comAction_AddExtraAttributePointsProperty2.value.init(
         &pliLibPropertyAccessor::getInt<&pliComAction_AddExtraAttributePoints::points>,
         &pliLibPropertyAccessor::setInt<&pliComAction_AddExtraAttributePoints::points>, 0, 0, 0, nullptr),
     true);
// The last argument is the length of the pointer array and must change with it.
gcoLibPropertyTable
    s_comAction_AddExtraAttributePointsPropertyTable("AddExtraAttributePoints",
                                                     &pliComAction_AddExtraAttributePoints_Metadata::s_instance,
                                                     s_comAction_AddExtraAttributePointsProperties, 3);
} // namespace

bool pliComAction_AddExtraAttributePoints::execute(const pliCommandActionLibItem* command,
                                                   const pliCommandContext& context)
{
    const auto* self = static_cast<const pliComAction_AddExtraAttributePoints*>(command);
    gcoGameActor* actor = context.target;
    const char* name = self->charName.get();
    // A name that is not empty replaces the context's target for good: if it leads to no actor,
    // the command does not fall back to the target. Only a null or empty name keeps the target.
    if (name && name[0])
        actor = gcoInstanceAs<gcoGameActor>(findGameObject(context.world, name));
    // This one test ends the command for an actor without character state, before any points are
    // added.
    pgmCharacterState* state = pgmGetCharacterState(actor);
    if (!state)
        return false;
    state->addExtraPoints(int32_t(self->attribute.m_value), self->points);
    // Must follow addExtraPoints, so that the update works with the points just added.
    state->updateMainAttributes();
    return true;
}
} // namespace ZendelGame
