#pragma once
// pgmBodyModifier and pgmBodyParameter: one tunable parameter of a bone site
// (a limit, a speed or a smoothing time of the yaw or pitch axis) and the
// modifiers stacked on it. A parameter is a list of modifier nodes with its
// default (the base node, type 0) at the back; modifiers are linked at the
// front, so the newest is evaluated first. Each node's type says what it
// does to the accumulated value (see pgmStackedValue): 0 sets the base, 1
// adds to an offset, 2 combines into a factor, 3 sets the base and discards
// offset and factor. The bone sites evaluate with clamp mode 0: the first
// node that gives a base decides.
//
// Setting a new base bumps the list's stamp and detaches every modifier:
// they stay in their owners' vectors, unlinked. Unlinking a node of an older
// stamp only clears it. Nodes are owned by whoever links them and must be
// unlinked (or their list given a new base) before they go.
//
// A list can keep its value where its owner reads it every frame
// (keepValueIn): the value is worked out again at each change of the list
// (a new base, a node linked or taken out), so a linked node's value is not
// changed; a node is given its value before it is linked.

#include "Common/CommonCore/zdTypes.h"

namespace ZendelGame
{
class pgmBodyParameter;

struct pgmBodyModifier
{
    enum Type : int32_t
    {
        SET_BASE = 0,
        ADD_OFFSET = 1,
        COMBINE_FACTOR = 2,
        REPLACE = 3,
    };

    pgmBodyModifier() = default;
    pgmBodyModifier(float modifierValue, int32_t modifierType, int32_t site, int32_t modifierAxis, int32_t modifierKind)
        : value(modifierValue), type(modifierType), siteIndex(site), axis(modifierAxis), kind(modifierKind)
    {
    }
    // A copy is never linked.
    pgmBodyModifier(const pgmBodyModifier& other)
        : value(other.value), type(other.type), siteIndex(other.siteIndex), axis(other.axis), kind(other.kind)
    {
    }
    pgmBodyModifier& operator=(const pgmBodyModifier&) = delete;

    bool isLinked() const { return list != nullptr; }
    // Forgets the list without touching it.
    void clearLink()
    {
        list = nullptr;
        stamp = -1;
        next = previous = nullptr;
    }

    float value = 0.0f;
    int32_t type = SET_BASE;
    pgmBodyParameter* list = nullptr;
    int32_t stamp = -1;
    pgmBodyModifier* next = nullptr;
    pgmBodyModifier* previous = nullptr;
    int32_t siteIndex = 0;
    int32_t axis = 0;
    int32_t kind = 0;
};

class pgmBodyParameter
{
public:
    explicit pgmBodyParameter(int32_t factorMode = 1) : m_factorMode(factorMode) {}
    pgmBodyParameter(const pgmBodyParameter&) = delete;
    pgmBodyParameter& operator=(const pgmBodyParameter&) = delete;
    // Detaches whatever is still linked.
    ~pgmBodyParameter();

    // The default: a new stamp, every modifier detached, the base node alone.
    void setBase(float value);
    // Links at the front; false when the node is linked already or null.
    bool link(pgmBodyModifier* modifier);
    // Takes a node of this list and stamp out; a node of an older stamp is
    // only cleared. False when the node is not linked here.
    bool unlink(pgmBodyModifier* modifier);
    // The value the list gives (clamp mode 0); 0 before the first base.
    float evaluate() const;
    // From now on the list writes its value there after every change (and
    // at once); null stops it.
    void keepValueIn(float* value);

    int32_t getStamp() const { return m_stamp; }
    const pgmBodyModifier* getFirst() const { return m_first; }

private:
    int32_t m_factorMode;
    pgmBodyModifier m_baseNode;
    pgmBodyModifier* m_first = nullptr;
    pgmBodyModifier* m_last = nullptr;
    int32_t m_stamp = -1;
    float* m_keptValue = nullptr;

    void refreshKeptValue()
    {
        if (m_keptValue)
            *m_keptValue = evaluate();
    }
};
} // namespace ZendelGame
