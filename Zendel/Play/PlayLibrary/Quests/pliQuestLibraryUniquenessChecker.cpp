/*
 * Collects distinct element names in a hash map whose entries this class creates and frees. A
 * visit filters out unusable or known names, then creates an entry and hands it to the map.
 */
#include "Play/PlayLibrary/Quests/pliQuestLibraryUniquenessChecker.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Play/PlayLibrary/Quests/pliLibraryQuestElement.h"

namespace ZendelGame
{
namespace
{
constexpr const char* kQuestLibraryUniquenessCheckerSource = "PlayLibrary\\pliQuestLibraryUniquenessChecker";
}

pliQuestLibraryUniquenessChecker::~pliQuestLibraryUniquenessChecker()
{
    for (;;)
    {
        // A fresh iterator is taken each round, so none is used after its entry was erased. The
        // entry leaves the map before it is destroyed.
        CommonCore::zdHashMap<Entry>::Iterator it(m_names);
        if (!it.isValid())
            break;
        Entry* entry = it.current();
        m_names.erase(entry);
        CommonCore::destroy(entry, kQuestLibraryUniquenessCheckerSource, __LINE__);
    }
}

bool pliQuestLibraryUniquenessChecker::visit(const pliLibraryQuestElement* element)
{
    if (!element || !element->isKindOf(pliLibraryQuestElement::getStaticMetadata()))
        return false;
    const char* name = element->getName();
    if (!name || !name[0] || m_names.find(name))
        return false;
    Entry* entry = CommonCore::create<Entry>(kQuestLibraryUniquenessCheckerSource, __LINE__, name, element);
    if (!entry)
        return false;
    // Until the insert succeeds the entry belongs to this method, so a refused one is freed here.
    // Counting comes after it, which keeps m_count equal to the entries held.
    if (!m_names.insert(entry))
    {
        CommonCore::destroy(entry, kQuestLibraryUniquenessCheckerSource, __LINE__);
        return false;
    }
    ++m_count;
    return true;
}

const pliLibraryQuestElement* pliQuestLibraryUniquenessChecker::find(const char* name) const
{
    const Entry* entry = m_names.find(name);
    return entry ? entry->getElement() : nullptr;
}
} // namespace ZendelGame
