#include "Play/PlayLibrary/AI/pliBehaviourLibraryLink.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Play/PlayLibrary/AI/pliBehaviourLibrary.h"
#include "Play/PlayLibrary/AI/pliBehaviourRuntimeClass.h"

namespace ZendelGame
{
namespace
{
using Record = pliBehaviourLibraryLink;

bool serializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    gcoArchiveVersion section(archive, 1,
                              gliLibInstanciableElt::getSerialTypeName(archive, Record::getStaticMetadata(), element));
    pliBehaviour::serializeLibString(archive, "libEntryId", static_cast<Record*>(element)->libEntryId);
    return true;
}

void copyKind(const gliLibInstanciableElt* source, gliLibInstanciableElt* target)
{
    static_cast<Record*>(target)->libEntryId.assign(static_cast<const Record*>(source)->libEntryId);
}

gliLibInstanciableEltDef s_callbacks(&copyKind, &serializeKind, nullptr, nullptr, &Record::s_runtimeClass);
} // namespace

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliBehaviourLibraryLink, "behaviourLibraryLink", &s_callbacks)

pliBehaviour* pliBehaviourLibraryLink::resolve(const pliBehaviourLibraryLink* link)
{
    return link ? pliBehaviourLibrary::findBehaviour(link->libEntryId) : nullptr;
}

// --- editor property: the name of the library behaviour, accepted only when
// the library holds it (a refused name keeps the old one).
namespace
{
bool getId(const char** out, gcoGameObject** holder, int32_t)
{
    const Record* record = holder ? reinterpret_cast<const Record*>(*holder) : nullptr;
    *out = record ? record->libEntryId.get() : nullptr;
    return true;
}
bool setId(gcoGameObject** holder, const char* const* value, int32_t)
{
    Record* record = holder ? reinterpret_cast<Record*>(*holder) : nullptr;
    if (!record)
        return true;
    const char* text = *value;
    if (!text || !text[0])
        record->libEntryId.assign(nullptr);
    else if (pliBehaviourLibrary::findBehaviour(text))
        record->libEntryId.assign(text);
    return true;
}

gcoPropertyDescriptor s_id("BEHAVIOURLIBRARYLINK\\LibEntryId", nullptr, gcoPropertyType::TEXT, false);
gcoPropertyDescriptor* const s_properties[] = {&s_id};
[[maybe_unused]] const bool s_propertiesReady = (s_id.value.init(&getId, &setId, 0, 0, 0, nullptr), true);
gcoLibPropertyTable s_propertyTable("behaviourLibraryLink", &pliBehaviourLibraryLink_Metadata::s_instance, s_properties,
                                    1);
} // namespace
} // namespace ZendelGame
