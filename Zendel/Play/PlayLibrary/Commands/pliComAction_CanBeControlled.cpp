/*
 * Switches player control of a character on or off through that character's state object. The
 * command stores a name and a flag; execute looks the name up in the context's world at each run,
 * so no pointer to the character is held between runs. The serialize callback writes one layout
 * but reads several older ones, and this is where most of the care is needed. Copying and editing
 * go through the same two fields.
 */
#include "Play/PlayLibrary/Commands/pliComAction_CanBeControlled.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayLibrary/Commands/pliCommandActionLibItemDefinition.h"
#include "Play/PlayLibrary/Commands/pliCommandContext.h"
#include "Play/PlayLibrary/General/pliLibPropertyAccessor.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"

namespace ZendelGame
{
namespace
{
bool comAction_CanBeControlledSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<pliComAction_CanBeControlled*>(element);
    // Sections are written as version 4. The stored version, known once this object is built,
    // selects the layout for reading.
    gcoArchiveVersion version(
        archive, 4,
        gliLibInstanciableElt::getSerialTypeName(archive, pliComAction_CanBeControlled::getStaticMetadata(), element));
    const bool reading = archive.isReading();
    const uint32_t stored = version.getStoredVersion();
    // By stored version: below 2, a number is read and dropped, then the flag, and no text; at 2,
    // the flag and then the text under "EventTag"; at 3 or 4, the flag and then the text under
    // "Name".
    if (reading && stored < 2)
    {
        // The first sections held a number in place of the name: it names
        // nobody, so the command reads back with an empty name.
        uint32_t dropped = 0;
        archive.serializeUInt("Name", dropped);
        record.name.assign("");
    }
    pliCommandActionLibItem::serializeFlag(archive, "Enabled", record.enabled);
    // The stored version only counts while reading. Writing takes this branch whatever it holds
    // and uses the key "Name", so the old key is never written again.
    if (!reading || stored >= 2)
        pliCommandActionLibItem::serializeText(archive, reading && stored == 2 ? "EventTag" : "Name", record.name);
    return true;
}

void comAction_CanBeControlledCopyKind(const gliLibInstanciableElt* sourceElement, gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const pliComAction_CanBeControlled*>(sourceElement);
    auto& target = *static_cast<pliComAction_CanBeControlled*>(targetElement);
    // The text is handed over through assign, while the flag is a plain value copy.
    target.name.assign(source.name.get());
    target.enabled = source.enabled;
}

gliLibInstanciableEltDef s_comAction_CanBeControlledCallbacks(&comAction_CanBeControlledCopyKind,
                                                              &comAction_CanBeControlledSerializeKind, nullptr, nullptr,
                                                              &pliComAction_CanBeControlled::s_definition);
} // namespace

constinit pliCommandActionLibItemDefinition
    pliComAction_CanBeControlled::s_definition(&pliComAction_CanBeControlled_Metadata::s_instance,
                                               &pliComAction_CanBeControlled::execute, 0);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliComAction_CanBeControlled, "CanBeControlled",
                                  &s_comAction_CanBeControlledCallbacks)

// --- editor properties
namespace
{
gcoPropertyDescriptor s_comAction_CanBeControlledProperty0("CANBECONTROLLED\\ControlledName", nullptr,
                                                           gcoPropertyType::TEXT, false);
gcoPropertyDescriptor s_comAction_CanBeControlledProperty1("CANBECONTROLLED\\ControlledEnabled", nullptr,
                                                           gcoPropertyType::BOOL, false);
gcoPropertyDescriptor* const s_comAction_CanBeControlledProperties[] = {&s_comAction_CanBeControlledProperty0,
                                                                        &s_comAction_CanBeControlledProperty1};
// Binds each descriptor to its field while static objects are initialised; the comma expression
// ends in true only to give the variable a value. It has to stay between the descriptors and the
// table.
[[maybe_unused]] const bool s_comAction_CanBeControlledPropertiesReady =
    (s_comAction_CanBeControlledProperty0.value.init(
         &pliLibPropertyAccessor::getText<&pliComAction_CanBeControlled::name>,
         &pliLibPropertyAccessor::setText<&pliComAction_CanBeControlled::name>, 0, 0, 0, nullptr),
     s_comAction_CanBeControlledProperty1.value.init(
         &pliLibPropertyAccessor::getFlag<&pliComAction_CanBeControlled::enabled>,
         &pliLibPropertyAccessor::setFlag<&pliComAction_CanBeControlled::enabled>, 0, 0, 0, nullptr),
     true);
gcoLibPropertyTable s_comAction_CanBeControlledPropertyTable("CanBeControlled",
                                                             &pliComAction_CanBeControlled_Metadata::s_instance,
                                                             s_comAction_CanBeControlledProperties, 2);
} // namespace

bool pliComAction_CanBeControlled::execute(const pliCommandActionLibItem* command, const pliCommandContext& context)
{
    // A name that was never set fails here, before the world is searched.
    const auto* self = static_cast<const pliComAction_CanBeControlled*>(command);
    if (!self->name.get())
        return false;
    pgmGAcCharacter* character = pgmGAcCharacter::fromActor(findGameObject(context.world, self->name.get()));
    // An object that is not a character and a character without a state both end as a null state,
    // so a single test handles them.
    pgmCharacterState* state = character ? character->getCharacterState() : nullptr;
    if (!state)
        return false;
    state->setCanBeControlled(self->enabled);
    return true;
}
} // namespace ZendelGame
