#pragma once
// pgmEffectFilter: chooses effects in the queries of an effect controller
// (counting or gathering them). The base accepts every effect; the derived
// filters choose by definition, by running class or by state. Filters are
// short-lived values built on the caller's stack for one query.

namespace ZendelGame
{
class pgmEffect;

class pgmEffectFilter
{
public:
    pgmEffectFilter() = default;
    virtual ~pgmEffectFilter() = default;
    virtual bool accept(const pgmEffect* effect) const;
};
} // namespace ZendelGame
