#pragma once
// zdString: the module's 8-bit string. Storage comes from the host's string
// family and every new block is exact-size: the many short names and keys of
// the data libraries stay small, and callers that build long texts reserve
// first. Assigning a text (operator= from a text, assignKeepingRoom) writes it
// into the buffer already held when that has room, so a string reassigned
// every frame asks the host for nothing once it is large enough.
//
// State: buffer null, length 0, capacity 0 when empty. Otherwise the buffer
// holds length - 1 characters and a zero (length counts the terminator).
// After clear() the length is 0 but the buffer stays, holding an empty text.
//
// Every operation that needs memory leaves the string as it was when the host
// refuses the block. A text argument may point into the string's own buffer.
//
// The whole member set is exported: the host and other modules link against it.

#include "Common/CommonCore/zdTypes.h"

#include <cstdarg>

namespace CommonCore
{
class ZD_EXPORT zdString
{
public:
    zdString();
    zdString(const char* text);
    zdString(const char* text, uint32_t n);
    zdString(const zdString& other);
    // Moves take the buffer over and never allocate (containers rely on it).
    zdString(zdString&& other) noexcept;
    ~zdString();

    // A non-empty text goes into the buffer held when it has room, otherwise
    // into a new exact-size block; null or empty text gives the empty state.
    zdString& operator=(const char* text);
    // An exact-size copy of the other's text (its capacity is not taken).
    zdString& operator=(const zdString& other);
    zdString& operator=(zdString&& other) noexcept;

    // Stores the first n characters of text (fewer when text ends earlier);
    // null text or n == 0 gives the empty state. False when the host refused.
    bool copy(const char* text, uint32_t n);
    // As operator= from a text, except that null or empty text empties the
    // string and keeps the buffer (as clear would). False, and nothing
    // changed, when the host refused.
    bool assignKeepingRoom(const char* text);
    // Frees the buffer: back to the empty state.
    void destroy();
    // Empties the text but keeps the buffer and its capacity.
    void clear();
    void reset();

    // Number of characters, without the terminator.
    uint32_t len() const;
    // True for length 0 or 1 (no characters).
    bool isEmpty() const;
    const char* c_str() const;
    char* getBuffer();
    const char* getBuffer() const;
    operator const char*();
    operator const char*() const;
    uint32_t getBufsize() const;
    // No bound test.
    char& operator[](uint32_t i);
    const char& operator[](uint32_t i) const;

    // A new string-family block holding the characters and terminator (null
    // when empty); the caller frees it with CommonCore::memoryStringFree.
    char* getCopy() const;
    // The caller has written n characters and a zero at index n.
    void forceLen(uint32_t n);
    // Makes the buffer n bytes (grow, or shrink while n exceeds the length).
    bool reserve(uint32_t n);
    // Length n + 1 with a zero at index n; new characters are zero. False,
    // and nothing changed, when the host refuses (or n + 1 does not fit).
    bool resize(uint32_t n);

    // Appends the first n characters of text; returns the new length
    // (unchanged when the host refuses).
    int peq(const char* text, int n);
    // Appends [begin, end).
    int append(const char* begin, const char* end);
    zdString& operator+=(const char* text);
    zdString& operator+=(const zdString& other);
    zdString& operator+=(int value);
    // Inserts text before character pos (pos past the end appends).
    bool insert(uint32_t pos, const char* text);
    // Removes up to count characters from pos; the buffer stays.
    void remove(uint32_t pos, uint32_t count);
    void replace(char a, char b);
    // Replaces every non-overlapping occurrence of from, left to right; the
    // inserted text is never searched again.
    bool replace(const char* from, const char* to);
    // printf-style, cut to 1023 characters, then stored in an exact-size block.
    bool format(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
    bool format(const char* fmt, va_list args);

    bool operator==(const char* text) const;
    bool equals(const char* text) const;
    bool operator!=(const char* text) const;
    bool operator<(const char* text) const;
    bool equalsI(const char* text) const;
    bool equalsI(const zdString& other) const;
    bool startWith(const char* text) const;
    bool startWithI(const char* text) const;
    bool prefixEquals(const char* text) const;
    bool prefixEqualsI(const char* text) const;
    bool endWith(const char* text) const;
    bool endWithI(const char* text) const;

    // Searches answer -1 on an empty string, for a start at or past len(), and
    // when nothing is found. An empty text occurs everywhere: indexOf finds it
    // at start, lastIndexOf at len(). lastIndexOf counts overlapping
    // occurrences ("aa" in "aaa" is at 1).
    int indexOf(char c, uint32_t start = 0) const;
    int indexOf(const char* text, uint32_t start = 0) const;
    int indexOfAny(const char* set, uint32_t start = 0) const;
    int lastIndexOf(char c) const;
    int lastIndexOf(const char* text) const;
    int lastIndexOfAny(const char* set) const;

    // A new string: this one followed by text.
    zdString concat(const char* text) const;

protected:
    bool internalReserve(uint32_t n);

private:
    // Replaces the buffer with an exact copy of n characters of text (n > 0).
    __attribute__((visibility("hidden"))) bool assignChars(const char* text, uint32_t n);
    // Writes n characters of text (n > 0) into the buffer held when it has
    // room for them, otherwise as assignChars.
    __attribute__((visibility("hidden"))) bool assignInRoom(const char* text, uint32_t n);

    char* m_buffer;
    uint32_t m_length;
    uint32_t m_capacity;
};

// True when copy should hold the characters of source but is empty because
// the host refused its buffer (see CommonCore::isLostCopy).
inline bool zdIsLostCopy(const zdString& copy, const zdString& source)
{
    return copy.isEmpty() && !source.isEmpty() && source.c_str()[0] != '\0';
}
// The same for a copy assigned from a text, tested on the text itself rather
// than on a second copy made only to compare.
inline bool zdIsLostCopy(const zdString& copy, const char* text) { return copy.isEmpty() && text && text[0] != '\0'; }
} // namespace CommonCore
