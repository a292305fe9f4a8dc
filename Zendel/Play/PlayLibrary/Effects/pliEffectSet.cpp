/*
 * Flattens a set into the effects it finally consists of. The collector steers the walk by its
 * answers, descending into sets and appending everything else to the caller's vector.
 */
#include "Play/PlayLibrary/Effects/pliEffectSet.h"

#include "Play/PlayLibrary/Effects/pliEffectVisitor.h"

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliEffectSet, "effectSet")

pliEffectSet* pliEffectSet::cast(const CommonCore::zdLibBaseElement* element)
{
    if (!element || !element->isKindOf(getStaticMetadata()))
        return nullptr;
    return static_cast<pliEffectSet*>(const_cast<CommonCore::zdLibBaseElement*>(element));
}

namespace
{
// Descends into the root and into every set below it; appends the rest.
class LeafCollector : public pliEffectVisitor
{
public:
    LeafCollector(const pliEffectSet* root, CommonCore::zdVector<pliEffect*>& leaves) : m_root(root), m_leaves(leaves)
    {
    }

    uint32_t visit(const pliEffect* effect) override
    {
        // Kinds derived from a set pass the cast as well, while an indirection does not and is
        // appended. Null children never get here, as the walk answers them itself: the set (a, (b,
        // null, c), d) gives a, b, c, d.
        if (effect == m_root || pliEffectSet::cast(effect))
            return kDescend | kNext;
        if (!m_leaves.pushBack(const_cast<pliEffect*>(effect)))
        {
            m_refused = true;
            return 0; // stop: the vector cannot take more
        }
        return kNext;
    }

    bool wasRefused() const { return m_refused; }

private:
    const pliEffectSet* m_root;
    CommonCore::zdVector<pliEffect*>& m_leaves;
    // Never cleared, so a collector serves one walk.
    bool m_refused = false;
};
} // namespace

bool pliEffectSet::collectLeafEffects(const pliEffectSet* set, CommonCore::zdVector<pliEffect*>& leaves)
{
    if (!set)
        return true;
    LeafCollector collector(set, leaves);
    collector.walk(set);
    // Only a refused append gives false; a walk cut short by its bounds still gives true.
    return !collector.wasRefused();
}
} // namespace ZendelGame
