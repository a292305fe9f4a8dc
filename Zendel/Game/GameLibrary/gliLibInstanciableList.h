#pragma once
// gliLibInstanciableList<Def, N>::StaticList: the static list of the type
// names of one instanciable kind, as an enum dictionary of N + 1 entries.
// Entry 0 is {"None", 0}; the registered names follow with their index as
// value; entry N is always {null, 0}, so the dictionary ends even when all
// other entries are in use.
//
// Def names the kind: it gives the kind's registration list through
//     static gliLibInstanciableTypeNode* getTypeNodes();
// whose nodes the kind's type sources append at module load
// (gliLibInstanciableTypeNode::append), in registration order.
//
// A list is reset on its first use (every name "None") and rebuilt by
// refresh. Two kinds use it: command actions (N = 50) and command conditions
// (N = 100).

#include "Common/CommonCore/zdEnumDictionary.h"
#include "Game/GameLibrary/gliLibInstanciableElt.h"
#include "Game/GameLibrary/gliLibInstanciableStaticList.h"

namespace ZendelGame
{
template <typename Def, uint32_t N> class gliLibInstanciableList
{
public:
    static_assert(N >= 2, "a list holds None and at least one name");

    class StaticList : public gliLibInstanciableStaticList
    {
    public:
        static constexpr uint32_t kEntryCount = N + 1;

        explicit StaticList(const char* name) : gliLibInstanciableStaticList(name), m_built(0), m_self(nullptr) {}

        // Every entry i < N becomes {"None", i}, entry N {null, 0}; not built.
        void reset()
        {
            for (uint32_t i = 0; i < N; ++i)
                m_entries[i] = {"None", static_cast<int32_t>(i)};
            m_entries[N] = {nullptr, 0};
            m_built = 0;
            m_self = this;
        }

        // Rebuilds the entries from the kind's registration list: {"None", 0},
        // then the non-empty names in list order with their index as value,
        // at most N - 1 of them, then {null, 0}. Built once a type is listed.
        void refresh(bool force) override
        {
            ensureReset();
            if (m_built && !force)
                return;
            m_entries[0] = {"None", 0};
            uint32_t next = 1;
            bool anyRegistered = false;
            uint32_t steps = 0;
            for (const gliLibInstanciableTypeNode* node = Def::getTypeNodes(); node && steps < 65536;
                 node = node->next, ++steps)
            {
                anyRegistered = true;
                if (!node->name || !node->name[0] || next >= N)
                    continue;
                m_entries[next] = {node->name, static_cast<int32_t>(next)};
                ++next;
            }
            m_entries[next] = {nullptr, 0};
            m_built = anyRegistered ? 1 : 0;
        }

        // The dictionary (reset first when the list was never used).
        const CommonCore::zdEnumDictionaryEntry* getEntries()
        {
            ensureReset();
            return m_entries;
        }
        // The name of the entry with that value, "UNKNOWN" when none has it.
        const char* getTypeName(int32_t value)
        {
            const char* name = CommonCore::findEnumNameByValue(getEntries(), value);
            return name ? name : "UNKNOWN";
        }
        // The value of a name (the closing entry's 0 when none matches).
        int32_t getTypeValue(const char* name, bool* found = nullptr)
        {
            return *CommonCore::findEnumValueByName(getEntries(), name, found);
        }
        // A record of the type whose value is given, named through format
        // ("pliComAction_%s"); null for "None" and unknown values.
        gliLibInstanciableElt* createByValue(const char* format, int32_t value)
        {
            const char* name = CommonCore::findEnumNameByValue(getEntries(), value);
            if (!name || isNone(name))
                return nullptr;
            return gliLibInstanciableElt::createByName(format, name);
        }

        bool isBuilt() const { return m_self == this && m_built != 0; }
        bool isReset() const { return m_self == this; }

    private:
        void ensureReset()
        {
            if (m_self != this)
                reset();
        }
        static bool isNone(const char* name)
        {
            return name[0] == 'N' && name[1] == 'o' && name[2] == 'n' && name[3] == 'e' && name[4] == '\0';
        }

        CommonCore::zdEnumDictionaryEntry m_entries[N + 1];
        uint8_t m_built;
        StaticList* m_self;
    };
};
} // namespace ZendelGame
