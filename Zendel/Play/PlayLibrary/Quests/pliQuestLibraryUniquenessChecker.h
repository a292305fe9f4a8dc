#pragma once
// pliQuestLibraryUniquenessChecker: the set of names the quest library's
// uniqueness pass has met (pliQuestLibrary::checkNameUniqueness). Each
// distinct non-empty name takes one host block, freed with the checker.

#include "Common/CommonCore/zdHashEntryConst.h"
#include "Common/CommonCore/zdHashMap.h"

namespace ZendelGame
{
struct pliLibraryQuestElement;

class pliQuestLibraryUniquenessChecker
{
public:
    // An entry of the set: the name and the element that brought it.
    class Entry : public CommonCore::zdHashEntryConst
    {
    public:
        Entry(const char* name, const pliLibraryQuestElement* element)
            : CommonCore::zdHashEntryConst(name), m_element(element)
        {
        }
        const pliLibraryQuestElement* getElement() const { return m_element; }

    private:
        const pliLibraryQuestElement* m_element;
    };

    pliQuestLibraryUniquenessChecker() = default;
    // Removes and frees every entry.
    ~pliQuestLibraryUniquenessChecker();
    pliQuestLibraryUniquenessChecker(const pliQuestLibraryUniquenessChecker&) = delete;
    pliQuestLibraryUniquenessChecker& operator=(const pliQuestLibraryUniquenessChecker&) = delete;

    // Notes the element's name. False when the element is null or not a
    // quest element, its name is empty, the name was met already, or the host
    // refuses the entry (the name is then skipped).
    bool visit(const pliLibraryQuestElement* element);
    // The element that first brought the name, or null.
    const pliLibraryQuestElement* find(const char* name) const;
    uint32_t getCount() const { return m_count; }

private:
    CommonCore::zdHashMap<Entry> m_names;
    uint32_t m_count = 0;
};
} // namespace ZendelGame
