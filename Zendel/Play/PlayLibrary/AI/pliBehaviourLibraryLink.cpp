/*
 * Registers a behaviour that holds only the id of a library behaviour, and looks that behaviour up
 * on demand. Archives and copies carry the id as text, not the behaviour it names. The editor's
 * setter and resolve both go through the behaviour library's search, so both depend on a library
 * being loaded at that moment.
 */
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
using BehaviourLibraryLinkRecord = pliBehaviourLibraryLink;

bool behaviourLibraryLinkSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    gcoArchiveVersion section(
        archive, 1,
        gliLibInstanciableElt::getSerialTypeName(archive, BehaviourLibraryLinkRecord::getStaticMetadata(), element));
    pliBehaviour::serializeLibString(archive, "libEntryId",
                                     static_cast<BehaviourLibraryLinkRecord*>(element)->libEntryId);
    return true;
}

void behaviourLibraryLinkCopyKind(const gliLibInstanciableElt* source, gliLibInstanciableElt* target)
{
    static_cast<BehaviourLibraryLinkRecord*>(target)->libEntryId.assign(
        static_cast<const BehaviourLibraryLinkRecord*>(source)->libEntryId);
}

gliLibInstanciableEltDef s_behaviourLibraryLinkCallbacks(&behaviourLibraryLinkCopyKind,
                                                         &behaviourLibraryLinkSerializeKind, nullptr, nullptr,
                                                         &BehaviourLibraryLinkRecord::s_runtimeClass);
} // namespace

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliBehaviourLibraryLink, "behaviourLibraryLink", &s_behaviourLibraryLinkCallbacks)

pliBehaviour* pliBehaviourLibraryLink::resolve(const pliBehaviourLibraryLink* link)
{
    // Nothing is cached: each call searches the library now loaded, so a reload needs no update of
    // the link. The search itself copes with an unset id. Only one step is taken, so an entry that
    // is itself a link is returned as it is.
    return link ? pliBehaviourLibrary::findBehaviour(link->libEntryId) : nullptr;
}

// --- editor property: the name of the library behaviour, accepted only when
// the library holds it (a refused name keeps the old one).
namespace
{
bool getId(const char** out, gcoGameObject** holder, int32_t)
{
    // The holder points to a pointer to the record, merely typed as a game object, hence the
    // reinterpret_cast. Without a record the text is null and the call still returns true.
    const BehaviourLibraryLinkRecord* record =
        holder ? reinterpret_cast<const BehaviourLibraryLinkRecord*>(*holder) : nullptr;
    *out = record ? record->libEntryId.get() : nullptr;
    return true;
}
bool setId(gcoGameObject** holder, const char* const* value, int32_t)
{
    BehaviourLibraryLinkRecord* record = holder ? reinterpret_cast<BehaviourLibraryLinkRecord*>(*holder) : nullptr;
    if (!record)
        return true;
    // Null or empty text clears the id. With no library loaded the search finds nothing, so any
    // other text is refused, even an id that was accepted earlier.
    const char* text = *value;
    if (!text || !text[0])
        record->libEntryId.assign(nullptr);
    else if (pliBehaviourLibrary::findBehaviour(text))
        record->libEntryId.assign(text);
    // A refused name also returns true, so the caller must read the property back to learn whether
    // it was taken.
    return true;
}

gcoPropertyDescriptor s_id("BEHAVIOURLIBRARYLINK\\LibEntryId", nullptr, gcoPropertyType::TEXT, false);
gcoPropertyDescriptor* const s_behaviourLibraryLinkProperties[] = {&s_id};
[[maybe_unused]] const bool s_behaviourLibraryLinkPropertiesReady =
    (s_id.value.init(&getId, &setId, 0, 0, 0, nullptr), true);
gcoLibPropertyTable s_behaviourLibraryLinkPropertyTable("behaviourLibraryLink",
                                                        &pliBehaviourLibraryLink_Metadata::s_instance,
                                                        s_behaviourLibraryLinkProperties, 1);
} // namespace
} // namespace ZendelGame
