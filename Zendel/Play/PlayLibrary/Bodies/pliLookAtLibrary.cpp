#include "Play/PlayLibrary/Bodies/pliLookAtLibrary.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliLookAtLibrary, "pliLookAtLibrary")

namespace
{
// The record as a Desc of the family when it is one (or derives from one).
template <typename Desc, typename Record> Desc* asDesc(const Record* record)
{
    if (!record || !record->isKindOf(Desc::getStaticMetadata()))
        return nullptr;
    return static_cast<Desc*>(const_cast<Record*>(record));
}

// The Desc under that key in one map of the loaded library, or null.
template <typename Desc, typename Map> Desc* findIn(const Map& map, const char* name)
{
    // The whole text makes the key (length 0): hash first, then the text.
    return asDesc<Desc>(map.findRecord(CommonCore::zdHashLookupKey(name)));
}

template <typename Desc, typename Link, typename Base, typename Find>
Desc* resolve(const Base* reference, Find find, const CommonCore::zdLibString Link::*id)
{
    if (!reference)
        return nullptr;
    if (Desc* desc = asDesc<Desc>(reference))
        return desc;
    // A Link is followed once: what it names is stored as a Desc, so no chain.
    if (reference->isKindOf(Link::getStaticMetadata()))
        return find(static_cast<const Link*>(reference)->*id);
    return nullptr;
}
} // namespace

pliLookAtLibrary* pliLookAtLibrary::getLoaded()
{
    return static_cast<pliLookAtLibrary*>(getStaticMetadata()->getCurrentInstance());
}

pliBodyDefinitionDesc* pliLookAtLibrary::findBodyDefinition(const char* name)
{
    pliLookAtLibrary* library = name ? getLoaded() : nullptr;
    return library ? findIn<pliBodyDefinitionDesc>(library->bodyDefinitions, name) : nullptr;
}

pliBodyDefinitionDesc* pliLookAtLibrary::resolveBodyDefinition(const pliBodyDefinitionBase* reference)
{
    return resolve<pliBodyDefinitionDesc, pliBodyDefinitionLink>(reference, &findBodyDefinition,
                                                                 &pliBodyDefinitionLink::id_definition);
}

pliBodyRestrictionDesc* pliLookAtLibrary::findBodyRestriction(const char* name)
{
    pliLookAtLibrary* library = name ? getLoaded() : nullptr;
    return library ? findIn<pliBodyRestrictionDesc>(library->bodyRestrictions, name) : nullptr;
}

pliBodyRestrictionDesc* pliLookAtLibrary::resolveBodyRestriction(const pliBodyRestrictionBase* reference)
{
    return resolve<pliBodyRestrictionDesc, pliBodyRestrictionLink>(reference, &findBodyRestriction,
                                                                   &pliBodyRestrictionLink::id_restriction);
}
} // namespace ZendelGame
