#pragma once
// pliDescriptionLineResult: a description entry evaluated for a context: the
// line it resolved to, the values the line's definitions computed (in the
// line's order; a definition without computation leaves none, so later
// values move down one index) and flags about the line. The texts are then
// produced in the host's language, placeholders "@VALUEn" replaced by the
// n-th value.

#include "Common/CommonCore/zdUniString.h"
#include "Common/CommonCore/zdVector.h"
#include "Play/PlayLibrary/Descriptions/pliDescriptionValueResult.h"

namespace ZendelGame
{
class pliConditionContext;
struct pliDescriptionEntryBase;
struct pliDescriptionLine;
struct pliDescriptionValueBase;

class pliDescriptionLineResult
{
public:
    // Flag bits, set when an evaluation finishes (flags stay -1 until then).
    static constexpr int32_t kNoLine = 1;
    static constexpr int32_t kNoValue = 2;
    static constexpr int32_t kValueDisabled = 4; // a value in error or equal to its disable value
    static constexpr int32_t kConditionFails = 8;

    // A value text that leads back to a placeholder would be substituted
    // without end: substitution stops after this many replacements.
    static constexpr uint32_t kMaxSubstitutions = 64;

    pliDescriptionLineResult() = default;
    // Deep: the line, the flags and a copy of every value.
    pliDescriptionLineResult(const pliDescriptionLineResult& other) = default;
    pliDescriptionLineResult& operator=(const pliDescriptionLineResult& other) = default;

    // Frees the values' texts and empties the values; the capacity stays.
    void clearValues();
    // No line, flags -1 and no values; the values' room stays.
    void reset();
    // Makes room for n values. False when the host refuses the memory.
    bool reserveValues(int32_t n) { return m_values.reserve(n); }
    // The same content as `other`, written into the room this result has
    // where it fits (a copy otherwise). False when the host refuses the
    // memory (the values may then be partly copied).
    bool assignFrom(const pliDescriptionLineResult& other);

    // Evaluates `entry` (a line, a library entry or an entry id) for the
    // context, discarding the previous content. An entry that resolves to no
    // line leaves no line, no values and flags -1.
    void evaluate(const pliDescriptionEntryBase* entry, const pliConditionContext& context);
    // Appends the definition's computed value (nothing for a definition
    // without computation).
    void evaluateValue(const pliDescriptionValueBase* definition, const pliConditionContext& context);
    // Sets the flags from the line, the values and the line's condition set.
    void finish(const pliConditionContext& context);

    // The line's text, localised and substituted. False, with out untouched,
    // without line or with a null or empty key.
    bool formatText(CommonCore::zdUniString& out) const;
    // The line's main-value text, localised and substituted; the empty text
    // for a null or empty key. False only without line.
    bool formatMainValueText(CommonCore::zdUniString& out) const;
    // Replaces the placeholders of `text` by the values' texts, in order,
    // scanning inserted texts too. Stops, leaving the rest as it is, at an
    // '@' that starts no "@VALUE" with digits, at an index not below the
    // number of values, or after kMaxSubstitutions replacements.
    void substituteValues(CommonCore::zdUniString& text) const;
    // The index of the placeholder "@VALUE<digits>" at `at`, and the number
    // of its characters; false when there is none.
    static bool parsePlaceholder(const char16_t* at, uint32_t& index, uint32_t& length);
    // `text` with its `length` characters from `at` replaced by `insert`.
    // False, and text unchanged, when the host refuses the memory.
    static bool replacePlaceholder(CommonCore::zdUniString& text, uint32_t at, uint32_t length,
                                   const CommonCore::zdUniString& insert);

    // A deep copy whose first value is reset to its unit's neutral value:
    // 1 for PERCENT_MULT_ADD, the empty text for TEXT, 0 for the other
    // numeric units; ERROR stays.
    static pliDescriptionLineResult copyAsNeutral(const pliDescriptionLineResult& source);
    // The same neutral copy written into this result's room (assignFrom).
    bool assignAsNeutral(const pliDescriptionLineResult& source);

    const pliDescriptionLine* getLine() const { return m_line; }
    int32_t getFlags() const { return m_flags; }
    const CommonCore::zdVector<pliDescriptionValueResult>& getValues() const { return m_values; }

private:
    void neutraliseFirstValue();

    const pliDescriptionLine* m_line = nullptr;
    int32_t m_flags = -1;
    CommonCore::zdVector<pliDescriptionValueResult> m_values;
};
} // namespace ZendelGame
