#pragma once
// gliLibInstanciableStaticList: a named static list of the type names of one
// instanciable kind (command actions, command conditions), kept as an enum
// dictionary so that type values and type names convert both ways. Every
// list joins one module-wide list at module load, so that all of them can be
// rebuilt at once (refreshAll) after types were registered.
//
// The type names a list shows come from the kind's registration list: a
// static gliLibInstanciableTypeNode per registered type, appended in
// registration order (see gliLibInstanciableList.h).

#include "Common/CommonCore/zdTypes.h"

namespace ZendelGame
{
// One registered type of a kind: the name the kind's list shows for it.
struct gliLibInstanciableTypeNode
{
    gliLibInstanciableTypeNode* next = nullptr;
    const char* name = nullptr;

    // Appends the node at the tail of the list whose head is head (module
    // load; a node already listed stays where it is). Answers true.
    static bool append(gliLibInstanciableTypeNode*& head, gliLibInstanciableTypeNode& node, const char* name);
};

class gliLibInstanciableStaticList
{
public:
    // Joins the module-wide list of static lists.
    explicit gliLibInstanciableStaticList(const char* name);
    gliLibInstanciableStaticList(const gliLibInstanciableStaticList&) = delete;
    gliLibInstanciableStaticList& operator=(const gliLibInstanciableStaticList&) = delete;
    // Leaves the module-wide list.
    virtual ~gliLibInstanciableStaticList();

    // Rebuilds the list's content from the registered types; with force
    // false, a list that is built already stays as it is.
    virtual void refresh(bool force) = 0;

    const char* getName() const { return m_name; }
    gliLibInstanciableStaticList* getNextList() const { return m_nextList; }

    // refresh on every static list of the module, newest first.
    static void refreshAll(bool force);
    static gliLibInstanciableStaticList* getListHead();

private:
    const char* m_name;
    gliLibInstanciableStaticList* m_nextList;
};
} // namespace ZendelGame
