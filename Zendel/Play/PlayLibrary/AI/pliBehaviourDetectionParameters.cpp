/*
 * Copies, stores and shows in the editor the one field this type adds to the detection ranges: the
 * flag that chooses the character's own parameters. The ranges belong to the base type
 * pliDetectionParameters and are not touched by these callbacks. Nothing here owns memory, so
 * copying is a plain assignment.
 */
#include "Play/PlayLibrary/AI/pliBehaviourDetectionParameters.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Play/PlayLibrary/AI/pliBehaviour.h"
#include "Play/PlayLibrary/General/pliLibPropertyAccessor.h"

namespace ZendelGame
{
namespace
{
using BehaviourDetectionParametersRecord = pliBehaviourDetectionParameters;

bool behaviourDetectionParametersSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<BehaviourDetectionParametersRecord*>(element);
    gcoArchiveVersion section(archive, 1,
                              gliLibInstanciableElt::getSerialTypeName(
                                  archive, BehaviourDetectionParametersRecord::getStaticMetadata(), element));
    // The flag is stored as a whole 32-bit word, not a single byte. If the key is missing on
    // reading, the flag keeps the value it had before.
    pliBehaviour::serializeWord(archive, "useCharacterParams", record.useCharacterParams.m_value);
    return true;
}

void behaviourDetectionParametersCopyKind(const gliLibInstanciableElt* source, gliLibInstanciableElt* target)
{
    static_cast<BehaviourDetectionParametersRecord*>(target)->useCharacterParams =
        static_cast<const BehaviourDetectionParametersRecord*>(source)->useCharacterParams;
}

// The two nulls are the init and release callbacks, not needed for a plain flag. No run-time class
// follows them, unlike in the behaviour types, because this record is a part of a behaviour and
// not one itself.
gliLibInstanciableEltDef s_behaviourDetectionParametersCallbacks(&behaviourDetectionParametersCopyKind,
                                                                 &behaviourDetectionParametersSerializeKind, nullptr,
                                                                 nullptr);
} // namespace

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliBehaviourDetectionParameters, "behaviourDetectionParams",
                                  &s_behaviourDetectionParametersCallbacks)

namespace
{
gcoPropertyDescriptor s_useCharacterParams("BEHAVIOURPARAMS\\UseCharacterParams", nullptr, gcoPropertyType::BOOL,
                                           false);
gcoPropertyDescriptor* const s_behaviourDetectionParametersProperties[] = {&s_useCharacterParams};
// The getter and setter are generated from the member pointer, so both are bound to the same
// field.
[[maybe_unused]] const bool s_behaviourDetectionParametersPropertiesReady =
    (s_useCharacterParams.value.init(
         &pliLibPropertyAccessor::getFlag<&BehaviourDetectionParametersRecord::useCharacterParams>,
         &pliLibPropertyAccessor::setFlag<&BehaviourDetectionParametersRecord::useCharacterParams>, 0, 0, 0, nullptr),
     true);
gcoLibPropertyTable s_behaviourDetectionParametersPropertyTable("behaviourDetectionParams",
                                                                &pliBehaviourDetectionParameters_Metadata::s_instance,
                                                                s_behaviourDetectionParametersProperties, 1);
} // namespace
} // namespace ZendelGame
