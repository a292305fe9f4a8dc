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
using Record = pliBehaviourDetectionParameters;

bool serializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<Record*>(element);
    gcoArchiveVersion section(archive, 1,
                              gliLibInstanciableElt::getSerialTypeName(archive, Record::getStaticMetadata(), element));
    pliBehaviour::serializeWord(archive, "useCharacterParams", record.useCharacterParams.m_value);
    return true;
}

void copyKind(const gliLibInstanciableElt* source, gliLibInstanciableElt* target)
{
    static_cast<Record*>(target)->useCharacterParams = static_cast<const Record*>(source)->useCharacterParams;
}

gliLibInstanciableEltDef s_callbacks(&copyKind, &serializeKind, nullptr, nullptr);
} // namespace

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliBehaviourDetectionParameters, "behaviourDetectionParams", &s_callbacks)

namespace
{
gcoPropertyDescriptor s_useCharacterParams("BEHAVIOURPARAMS\\UseCharacterParams", nullptr, gcoPropertyType::BOOL,
                                           false);
gcoPropertyDescriptor* const s_properties[] = {&s_useCharacterParams};
[[maybe_unused]] const bool s_propertiesReady =
    (s_useCharacterParams.value.init(&pliLibPropertyAccessor::getFlag<&Record::useCharacterParams>,
                                     &pliLibPropertyAccessor::setFlag<&Record::useCharacterParams>, 0, 0, 0, nullptr),
     true);
gcoLibPropertyTable s_propertyTable("behaviourDetectionParams", &pliBehaviourDetectionParameters_Metadata::s_instance,
                                    s_properties, 1);
} // namespace
} // namespace ZendelGame
