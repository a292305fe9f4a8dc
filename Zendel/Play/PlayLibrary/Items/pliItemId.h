#pragma once
// pliItemId: the name of one concrete item: a base item of the item library
// (part 0) and up to three items crafted onto it (parts 1 to 3, in the order
// of the base item's craft slots).
//
// It has two forms. Resolved, it holds pointers into the loaded item library
// (not owned: valid while that library stays loaded). Textual, it holds the
// parts' ids joined by '#', always with the three separators ("sword###"),
// which is what saved games store and what is resolved again after a load.
// A textual identifier whose text did not resolve keeps its text unchanged,
// so saving it again writes the same text; its parts hold whatever the text
// resolved before the failure. Identifiers are equal when their four parts
// are; kind and text play no part.

#include "Common/CommonCore/zdString.h"
#include "Common/CommonCore/zdUniString.h"

namespace Zendel
{
class zdiArchive;
}

namespace ZendelGame
{
struct pliItemDesc;
class pliConditionContext;
class pliDescriptionResult;

class pliItemId
{
public:
    enum Kind : uint32_t
    {
        EMPTY = 0,
        RESOLVED = 1,
        TEXTUAL = 2,
    };
    static constexpr uint32_t kPartCount = 4;

    pliItemId();
    explicit pliItemId(const pliItemDesc* item);
    // Resolved when every id of the text is found, else textual with a copy
    // of the text.
    explicit pliItemId(const char* text);
    // Copies kind and parts, and the text only when it is not empty.
    pliItemId(const pliItemId& other);
    // Copies kind, parts and text (an empty text frees the stored one).
    pliItemId& operator=(const pliItemId& other);
    ~pliItemId() = default; // the text frees itself

    // Empty: no parts, the text freed.
    void clear();

    uint32_t getKind() const { return m_kind; }
    static uint32_t getPartCount() { return kPartCount; }
    // The part at `index`, null when empty or outside 0 to 3.
    const pliItemDesc* getPart(uint32_t index) const { return index < kPartCount ? m_parts[index] : nullptr; }
    // Stores the item in the first empty part; nothing when all are used.
    // Kind and text stay as they are.
    void addPart(const pliItemDesc* item);
    // Empties one part; the others keep their places (the next addPart
    // fills the emptied one first).
    void removePart(uint32_t index);
    bool hasSameParts(const pliItemId& other) const;

    // The description entries of each part that is an equipment item, in
    // part order, evaluated for the context into `list`; empty parts and
    // other items are skipped.
    void collectDescriptions(const pliConditionContext& context, pliDescriptionResult& list) const;

    // Resolved: the id of part 0 (null when empty). Otherwise the text, null
    // when empty.
    const char* getIdText() const;
    // Appends the text form of the parts to out (out is not emptied first).
    void buildText(CommonCore::zdString& out) const;
    // The same text form written into a room of the caller's (a stack
    // buffer), so that a save writes an id without a host block. False, with
    // an empty room, when it does not fit.
    static constexpr uint32_t kTextRoom = 4 * 64 + 4;
    bool storeText(char* room, uint32_t roomSize) const;
    // Unless textual: the text form of the parts becomes the text, the parts
    // are emptied and the identifier is textual.
    void makeTextual();
    // Unless resolved: parses the text; resolved (text freed) when every id is
    // found, textual (text kept) otherwise.
    void resolve();
    // Parses `text`: resolved on success (the stored text left as it was),
    // else textual with a copy of `text`.
    void setText(const char* text);
    // The text form of the parts (never the stored text), widened into out.
    void toUniString(CommonCore::zdUniString& out) const;

    // Sets the parts from a text form: fields split at '#', the first four
    // looked up by id in the loaded item library (an empty field leaves its
    // part empty), later ones ignored. False when no item library is loaded,
    // the text is null or empty, or an id is not found (the other fields are
    // still looked up). Kind and text are left to the caller.
    bool parseParts(const char* text);

    const CommonCore::zdString& getText() const { return m_text; }
    // Writes the stored text as the archive's string field `name` (a save
    // writes it straight from here, without a copy). False when the archive
    // refuses it.
    bool writeText(Zendel::zdiArchive& archive, const char* name);

private:
    uint32_t m_kind;
    const pliItemDesc* m_parts[kPartCount];
    CommonCore::zdString m_text;
};
} // namespace ZendelGame
