#pragma once
// pgmStackedValue: a float value made of a base and a list of modifiers,
// newest first. Each modifier is a node with a value and a type: 0 sets the
// base, 1 adds to an offset, 2 scales (factor mode 1) or adds to a factor,
// 3 sets the base and forgets offset and factor. Evaluation applies the
// modifiers from the newest on: once a base is known, the candidate is the
// base plus the offset, times the factor (or times 1 + the factor outside
// factor mode 1); clamp mode 0 takes the first candidate and stops, clamp
// mode 1 keeps the smallest and 2 the largest of all. When no modifier sets
// a base, the value's own base ends the list. The game state's time scale is
// one (the tactical pause links a modifier of type 0 and value 0.02).
//
// Nodes are owned by whoever links them; a value never frees a node, and a
// node must be unlinked before it goes away.

#include "Common/CommonCore/zdTypes.h"

namespace ZendelGame
{
class pgmStackedValue;

struct pgmStackedModifier
{
    pgmStackedModifier() = default;
    pgmStackedModifier(float modifierValue, int32_t modifierType) : value(modifierValue), type(modifierType) {}
    pgmStackedModifier(const pgmStackedModifier&) = delete;
    pgmStackedModifier& operator=(const pgmStackedModifier&) = delete;

    bool isLinked() const { return owner != nullptr; }

    float value = 0.0f;
    int32_t type = 0;
    pgmStackedModifier* next = nullptr;
    pgmStackedModifier* previous = nullptr;
    pgmStackedValue* owner = nullptr;
};

class pgmStackedValue
{
public:
    enum Flags : uint32_t
    {
        kHasResult = 1u << 0,
        kHasBase = 1u << 1,
        kHasFactor = 1u << 2,
        kHasOffset = 1u << 3,
    };

    explicit pgmStackedValue(float base = 0.0f, int32_t clampMode = 0, int32_t factorMode = 1);
    pgmStackedValue(const pgmStackedValue&) = delete;
    pgmStackedValue& operator=(const pgmStackedValue&) = delete;
    // Unlinks whatever is still linked.
    ~pgmStackedValue();

    // Links the modifier at the front (it becomes the newest); false when it
    // is already linked (here or elsewhere) or null.
    bool link(pgmStackedModifier* modifier);
    // Takes the modifier out; false when it is not linked into this value.
    bool unlink(pgmStackedModifier* modifier);
    pgmStackedModifier* getFirst() const { return m_first; }

    // Applies every modifier from the newest, then the base, as long as the
    // chain goes on; answers the result (the base when nothing applied).
    float evaluate();

    // --- the accumulator
    // Forgets what the last evaluation gathered.
    void reset();
    // Applies one modifier; answers whether the chain goes on.
    bool apply(float value, int32_t type);
    bool apply(const pgmStackedModifier& modifier) { return apply(modifier.value, modifier.type); }
    float getResult() const { return m_result; }
    uint32_t getFlags() const { return m_flags; }

    float getBase() const { return m_defaultBase; }
    void setBase(float base) { m_defaultBase = base; }

private:
    float m_defaultBase;
    int32_t m_clampMode;
    int32_t m_factorMode;
    pgmStackedModifier* m_first = nullptr;
    float m_result = 0.0f;
    float m_base = 0.0f;
    float m_factor = 0.0f;
    float m_offset = 0.0f;
    uint32_t m_flags = 0;
};
} // namespace ZendelGame
