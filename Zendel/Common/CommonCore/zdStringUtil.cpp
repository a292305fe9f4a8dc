/*
 * Edits, searches, scans, converts and parses null-terminated text in 8-bit and 16-bit units, on
 * raw pointers as well as zdString and zdUniString. Templates in the unnamed namespace hold search
 * and case logic common to both widths, and thin overloads bind them to a character type. No state
 * is kept between calls: scanners return a position which the caller passes to the next call.
 * Edits that shorten a string object in place write the new terminator, then record the length
 * with forceLen, while changeExtension and the 16-bit replaceAll build a second string and move it
 * in. Number parsers work on a bounded local copy of their input.
 */
#include "Common/CommonCore/zdStringUtil.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <cwctype>
#include <strings.h>
#include <utility>

namespace CommonCore
{
namespace zdStringUtil
{
namespace
{
// Folds by plain range test, so the result does not depend on the C locale: 'A' (65) becomes 'a'
// (97), and units outside A to Z, accented letters included, come back unchanged.
template <typename C> C stringUtilLowerAscii(C c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<C>(c + ('a' - 'A')) : c;
}

template <typename C> C upperAscii(C c) { return (c >= 'a' && c <= 'z') ? static_cast<C>(c - ('a' - 'A')) : c; }

// Null counts as length 0, so callers that test only the length treat a null text and an empty one
// alike.
uint32_t stringUtilTextLen(const char* text) { return text ? static_cast<uint32_t>(strlen(text)) : 0; }
uint32_t stringUtilTextLen(const char16_t* text) { return zdUniString::textLength(text); }

// Index of the dot that starts the extension: the last "." of the last path
// component, or -1. A dot in a directory name is not an extension.
template <typename C> int extensionDot(const C* text, uint32_t length)
{
    // The test runs before the decrement, so the unsigned index goes from length - 1 down to 0 and
    // a length of 0 skips the loop instead of wrapping.
    for (uint32_t i = length; i-- > 0;)
    {
        if (text[i] == '.')
            return static_cast<int>(i);
        // Meeting a separator first means the last component has no dot: in "a.b/c" the scan sees
        // 'c', then '/', and gives -1 without reaching the dot in "a.b".
        if (text[i] == '/' || text[i] == '\\')
            return -1;
    }
    return -1;
}

// Plain forward search that gives the index of the first match. An empty part yields -1 here,
// unlike strstr, which matches it at once; callers that want an empty part to match must test for
// it themselves.
template <typename C> int findUnits(const C* text, const C* part)
{
    uint32_t n = stringUtilTextLen(part);
    if (!text || !n)
        return -1;
    for (const C* p = text; *p; ++p)
    {
        uint32_t k = 0;
        // Needs no end test on p: part[k] is non-zero for k < n, so the terminator of text is a
        // mismatch and stops the comparison before it can run past the end.
        while (k < n && p[k] == part[k])
            ++k;
        if (k == n)
            return static_cast<int>(p - text);
    }
    return -1;
}

template <typename C> int indexOfUnit(const C* text, C c)
{
    if (!text)
        return -1;
    for (const C* p = text; *p; ++p)
        if (*p == c)
            return static_cast<int>(p - text);
    return -1;
}

// The length is not known in advance, so this walks forward once and keeps overwriting found; the
// last match wins.
template <typename C> int lastIndexOfUnit(const C* text, C c)
{
    int found = -1;
    if (text)
        for (const C* p = text; *p; ++p)
            if (*p == c)
                found = static_cast<int>(p - text);
    return found;
}

template <typename C> bool inSet(C c, const C* set)
{
    for (; *set; ++set)
        if (*set == c)
            return true;
    return false;
}

template <typename C> int indexOfAnyUnit(const C* text, const C* set)
{
    if (!text || !set || !*set)
        return -1;
    for (const C* p = text; *p; ++p)
        if (inSet(*p, set))
            return static_cast<int>(p - text);
    return -1;
}

template <typename C> int lastIndexOfAnyUnit(const C* text, const C* set)
{
    int found = -1;
    if (text && set && *set)
        for (const C* p = text; *p; ++p)
            if (inSet(*p, set))
                found = static_cast<int>(p - text);
    return found;
}

// Restarts the search just behind each hit, so matches never overlap: "aa" is counted twice in
// "aaaa", not three times. The early return for n == 0 also guarantees that each round moves text
// forward.
template <typename C> int countUnits(const C* text, const C* part)
{
    uint32_t n = stringUtilTextLen(part);
    if (!text || !n)
        return 0;
    int count = 0;
    for (int hit = findUnits(text, part); hit >= 0; hit = findUnits(text, part))
    {
        ++count;
        text += hit + n;
    }
    return count;
}

template <typename C> bool endsWithUnits(const C* text, const C* suffix)
{
    if (!text || !suffix)
        return false;
    uint32_t n = stringUtilTextLen(text);
    uint32_t s = stringUtilTextLen(suffix);
    // Must come before the subtraction below, which is unsigned and would wrap for a suffix longer
    // than the text. An empty suffix passes and matches, since memcmp over 0 bytes gives 0.
    if (s > n)
        return false;
    return memcmp(text + n - s, suffix, s * sizeof(C)) == 0;
}

// Makes separators and ASCII case equal for pathContains, one character at a time, so neither path
// has to be copied.
char pathFold(char c) { return c == '\\' ? '/' : stringUtilLowerAscii(c); }

// Parsing keeps at most this many characters of the text.
constexpr uint32_t kParseLimit = 255;

// Copies the first kParseLimit characters of text without spaces.
void stripSpaces(const char* text, char (&out)[kParseLimit + 1])
{
    uint32_t o = 0;
    // The limit counts characters read, not characters kept, so skipped spaces use it up too.
    // Since o never exceeds i, the terminator fits in the extra element of out.
    for (uint32_t i = 0; text[i] && i < kParseLimit; ++i)
        if (text[i] != ' ' && text[i] != '\t')
            out[o++] = text[i];
    out[o] = '\0';
}

// Splits the cleaned copy at ';' or ',' and reads one float from each piece. With expected 3, "1;
// 2,3" becomes "1;2,3" and gives 1, 2 and 3. An empty piece fails in sscanf, so "1,,2" is
// rejected. expected must not exceed 4, the size of read.
bool parseFloats(const char* text, float* values, int expected)
{
    if (!text || !values)
        return false;
    char clean[kParseLimit + 1];
    stripSpaces(text, clean);
    if (!clean[0])
        return false;
    float read[4];
    int count = 0;
    char* piece = clean;
    while (true)
    {
        char* stop = piece + strcspn(piece, ";,");
        // Has to be noted before the separator is overwritten with a terminator; afterwards the
        // last piece would look like all the others.
        bool last = *stop == '\0';
        *stop = '\0';
        // The count test comes first because it keeps read[count] in range. It also rejects
        // surplus pieces: "1,2,3," with expected 3 has a fourth, empty piece and fails here.
        if (count == expected || sscanf(piece, "%f", &read[count]) != 1)
            return false;
        ++count;
        if (last)
            break;
        piece = stop + 1;
    }
    if (count != expected)
        return false;
    // The values are handed over only after the whole text has been accepted, so a failed parse
    // leaves the caller's array as it was.
    for (int i = 0; i < expected; ++i)
        values[i] = read[i];
    return true;
}

// Copies [begin, begin + n) into out; false when the host refused.
bool assignRange(zdString& out, const char* begin, uint32_t n)
{
    // An empty range clears the output and reports success without going through copy, so only a
    // non-empty range can fail.
    if (!n)
    {
        out.destroy();
        return true;
    }
    return out.copy(begin, n);
}

bool assignRange(zdUniString& out, const char16_t* begin, uint32_t n)
{
    if (!n)
    {
        out.set(nullptr);
        return true;
    }
    return out.copy(begin, n);
}
} // namespace

// ---------------------------------------------------------------------------
// Case

char toLower(char c) { return stringUtilLowerAscii(c); }
char toUpper(char c) { return upperAscii(c); }
char16_t toLower(char16_t c) { return stringUtilLowerAscii(c); }
char16_t toUpper(char16_t c) { return upperAscii(c); }

void toLower(char* text)
{
    if (text)
        for (; *text; ++text)
            *text = stringUtilLowerAscii(*text);
}

void toUpper(char* text)
{
    if (text)
        for (; *text; ++text)
            *text = upperAscii(*text);
}

void toLower(char16_t* text)
{
    if (text)
        for (; *text; ++text)
            *text = stringUtilLowerAscii(*text);
}

void toUpper(char16_t* text)
{
    if (text)
        for (; *text; ++text)
            *text = upperAscii(*text);
}

// Bounded by the stored length, not by a terminator, so a zero byte inside the string would not
// stop it as it stops the pointer form.
void toLower(zdString& text)
{
    for (uint32_t i = 0; i < text.len(); ++i)
        text[i] = stringUtilLowerAscii(text[i]);
}

void toUpper(zdString& text)
{
    for (uint32_t i = 0; i < text.len(); ++i)
        text[i] = upperAscii(text[i]);
}

void toLower(zdUniString& text)
{
    for (uint32_t i = 0; i < text.len(); ++i)
        text[i] = stringUtilLowerAscii(text[i]);
}

void toUpper(zdUniString& text)
{
    for (uint32_t i = 0; i < text.len(); ++i)
        text[i] = upperAscii(text[i]);
}

// ---------------------------------------------------------------------------
// Comparison

int compare(const char* a, const char* b)
{
    if (a == b)
        return 0;
    // Null and "" are folded into one "empty" class before strcmp, which must not be given a null
    // pointer.
    bool aEmpty = !a || !*a;
    bool bEmpty = !b || !*b;
    if (aEmpty || bEmpty)
        return aEmpty == bEmpty ? 0 : (aEmpty ? -1 : 1);
    int r = strcmp(a, b);
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

bool isEqual(const char* a, const char* b) { return a == b || compare(a, b) == 0; }

int lowerComparePrefix(const char* a, const char* b)
{
    // A null on either side gives 0, the same answer as for a prefix, so 0 does not prove that
    // both texts exist.
    if (!a || !b)
        return 0;
    for (; *a && *b; ++a, ++b)
    {
        // The signed cast fixes the order whatever the sign of plain char: bytes from 128 up turn
        // negative and sort before all ASCII characters, the reverse of compare.
        signed char ca = static_cast<signed char>(stringUtilLowerAscii(*a));
        signed char cb = static_cast<signed char>(stringUtilLowerAscii(*b));
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    return 0;
}

bool startWith(const char* text, const char* prefix)
{
    if (!text)
        return false;
    if (!prefix)
        return true;
    return strncmp(text, prefix, strlen(prefix)) == 0;
}

bool startWith(const zdString& text, const char* prefix) { return startWith(text.c_str(), prefix); }

bool startWith(const char16_t* text, const char16_t* prefix)
{
    if (!text)
        return false;
    if (!prefix)
        return true;
    // Needs no end test on text: if it ends first, its terminator differs from the non-zero prefix
    // unit and the function returns false.
    for (; *prefix; ++text, ++prefix)
        if (*text != *prefix)
            return false;
    return true;
}

// ---------------------------------------------------------------------------
// Paths and extensions

const char* getExtension(const char* text)
{
    int dot = text ? extensionDot(text, stringUtilTextLen(text)) : -1;
    return dot >= 0 ? text + dot + 1 : nullptr;
}

void getExtension(zdString& text)
{
    int dot = extensionDot(text.c_str(), text.len());
    // A dot at index 0 means that the text is already just its extension, and without a dot the
    // text stays whole instead of becoming empty. "a/b.txt" has its dot at 3 and becomes ".txt".
    if (dot > 0)
        text.remove(0, static_cast<uint32_t>(dot));
}

void removeExtension(zdString& text)
{
    int dot = extensionDot(text.c_str(), text.len());
    if (dot < 0)
        return;
    text[static_cast<uint32_t>(dot)] = '\0';
    text.forceLen(static_cast<uint32_t>(dot));
}

void removeExtension(zdUniString& text)
{
    int dot = extensionDot(text.c_str(), text.len());
    if (dot < 0)
        return;
    text[static_cast<uint32_t>(dot)] = 0;
    text.forceLen(static_cast<uint32_t>(dot));
}

void getFileNameWithoutExtension(zdString& text)
{
    // The extension goes first, while the separators are still there to limit the dot search.
    // "dir.v2/file" therefore loses nothing in this step and ends up as "file".
    removeExtension(text);
    int slash = text.lastIndexOfAny("\\/");
    if (slash >= 0)
        text.remove(0, static_cast<uint32_t>(slash) + 1);
}

void getFileNameWithoutExtension(zdUniString& text)
{
    removeExtension(text);
    // The caller's buffer of an external string keeps its start.
    if (text.isExternal())
        return;
    int slash = text.lastIndexOfAny(u"\\/");
    if (slash < 0)
        return;
    uint32_t skip = static_cast<uint32_t>(slash) + 1;
    uint32_t rest = text.len() - skip;
    char16_t* buffer = text.getBuffer();
    // The ranges may overlap, hence memmove, and the extra unit carries the terminator along. For
    // "a/bc" the slash is at 1, so skip is 2, rest is 2 and three units move to the front.
    memmove(buffer, buffer + skip, (rest + 1) * sizeof(char16_t));
    text.forceLen(rest);
}

// Cuts at the first dot of the name, not the last as the string overloads do: "dir/a.tar.gz" gives
// "a" here and "a.tar" there. A name that starts with a dot has nothing before it and counts as
// empty.
bool getFileNameWithoutExtension(const char* text, char* buffer, uint32_t size)
{
    if (!buffer || !size)
        return false;
    buffer[0] = '\0';
    if (!text)
        return false;
    const char* name = text;
    for (const char* p = text; *p; ++p)
        if (*p == '/' || *p == '\\')
            name = p + 1;
    uint32_t n = static_cast<uint32_t>(strcspn(name, "."));
    if (!n)
        return false;
    return copyN(buffer, size, name, n);
}

void getFileName(zdString& text)
{
    // Turns every separator into '/', so the search below needs to look for one character only.
    // The remaining name is lower-cased as a side effect.
    normalizePath(text);
    int slash = text.lastIndexOf('/');
    if (slash >= 0)
        text.remove(0, static_cast<uint32_t>(slash) + 1);
}

// Without a dot the extension is appended to the whole text. A null or empty extension only
// removes the present one, which needs no new storage and returns true.
bool changeExtension(zdString& text, const char* extension)
{
    int dot = extensionDot(text.c_str(), text.len());
    uint32_t base = dot >= 0 ? static_cast<uint32_t>(dot) : text.len();
    uint32_t extLen = stringUtilTextLen(extension);
    if (!extLen)
    {
        if (dot >= 0)
            removeExtension(text);
        return true;
    }
    // Built aside in one exact-size block, so a refusal changes nothing.
    zdString result;
    // Room for the base, the extension and the terminator: "a.txt" with ".png" has a base of 1 and
    // needs 1 + 4 + 1 = 6. With the space secured here, the two appends fit.
    if (!result.reserve(base + extLen + 1))
        return false;
    result.peq(text.c_str(), static_cast<int>(base));
    result.peq(extension, static_cast<int>(extLen));
    text = std::move(result);
    return true;
}

void normalizePath(zdString& text)
{
    toLower(text);
    text.replace('\\', '/');
}

void normalizePathNoLowercase(zdString& text) { text.replace('\\', '/'); }

namespace
{
bool endWithSlash(zdString& text, bool lowercase)
{
    // Either kind of slash at the end counts, because the replacement further down turns '\\' into
    // '/' without changing the length. An empty text needs a slash and becomes "/".
    uint32_t n = text.len();
    bool needSlash = n == 0 || (text[n - 1] != '/' && text[n - 1] != '\\');
    // Take the room first: a refusal must leave the text as it was.
    if (needSlash && text.getBufsize() < n + 2 && !text.reserve(n + 2))
        return false;
    if (lowercase)
        normalizePath(text);
    else
        normalizePathNoLowercase(text);
    if (needSlash)
        text += "/";
    return true;
}
} // namespace

bool normalizeDirectory(zdString& text) { return endWithSlash(text, true); }
bool normalizeDirectoryNoLowercase(zdString& text) { return endWithSlash(text, false); }

bool truncateAfter(zdString& text, char c)
{
    if (text.isEmpty())
        return false;
    int at = text.indexOf(c);
    if (at < 0)
        return false;
    uint32_t keep = static_cast<uint32_t>(at) + 1;
    text[keep] = '\0';
    text.forceLen(keep);
    return true;
}

// Compacts in place with a write index that never passes the read index. Removing 'a' from
// "banana" leaves out at 3, so the text becomes "bnn" and 3 is returned. When nothing matched,
// each character was written back onto itself and the length still holds.
int removeAllOf(zdString& text, char c)
{
    uint32_t n = text.len();
    uint32_t out = 0;
    for (uint32_t i = 0; i < n; ++i)
        if (text[i] != c)
            text[out++] = text[i];
    if (out == n)
        return 0;
    text[out] = '\0';
    text.forceLen(out);
    return static_cast<int>(n - out);
}

// ---------------------------------------------------------------------------
// Classification

bool isAlpha(char c) { return isalpha(static_cast<unsigned char>(c)) != 0; }
bool isAlpha(char16_t c) { return iswalpha(c) != 0; }
bool isAlnum(char c) { return isalnum(static_cast<unsigned char>(c)) != 0; }
bool isAlnum(char16_t c) { return iswalnum(c) != 0; }
bool isDigit(char c) { return isdigit(static_cast<unsigned char>(c)) != 0; }
bool isDigit(char16_t c) { return iswdigit(c) != 0; }
// The cast to signed char gives the same answer on platforms where plain char is unsigned: byte
// 0xC3 reads as -61 and is blank. Excluding 0 is what lets loops of the form "while isBlank" stop
// at the terminator without a test of their own.
bool isBlank(char c) { return c != 0 && static_cast<signed char>(c) <= 32; }
bool isBlank(char16_t c) { return iswspace(c) != 0; }
bool isNewLine(char c) { return c == '\n' || c == '\r'; }
bool isNewLine(char16_t c) { return c == u'\n' || c == u'\r'; }
bool isLatin1(char16_t c) { return c < 256; }

bool isPunctuation(char16_t c)
{
    switch (c)
    {
    case u'!':
    case u'"':
    case u'%':
    case u'\'':
    case u'(':
    case u')':
    case u',':
    case u'.':
    case u':':
    case u';':
    case u'=':
    case u'?':
    case u'[':
    case u']':
    case u'{':
    case u'}':
    case u'|':
    case 8216:
    case 8217:
    case 8218: // single quotation marks
    case 8220:
    case 8221:
    case 8222:  // double quotation marks
    case 8230:  // ellipsis
    case 12290: // ideographic full stop
        return true;
    default:
        return false;
    }
}

// ---------------------------------------------------------------------------
// Searching

int indexOf(const char* text, char c) { return c ? indexOfUnit(text, c) : -1; }
int indexOf(const char16_t* text, char16_t c) { return c ? indexOfUnit(text, c) : -1; }
int lastIndexOf(const char* text, char c) { return c ? lastIndexOfUnit(text, c) : -1; }
int lastIndexOf(const char16_t* text, char16_t c) { return c ? lastIndexOfUnit(text, c) : -1; }
int indexOfAny(const char* text, const char* set) { return indexOfAnyUnit(text, set); }
int indexOfAny(const char16_t* text, const char16_t* set) { return indexOfAnyUnit(text, set); }
int lastIndexOfAny(const char* text, const char* set) { return lastIndexOfAnyUnit(text, set); }
int lastIndexOfAny(const char16_t* text, const char16_t* set) { return lastIndexOfAnyUnit(text, set); }

bool contains(const char* text, const char* part) { return text && part && strstr(text, part); }

bool contains(const char16_t* text, const char16_t* part)
{
    if (!text || !part)
        return false;
    // findUnits reports -1 for an empty part, so that case is accepted separately to agree with
    // the 8-bit form, where strstr matches an empty part.
    return !*part || findUnits(text, part) >= 0;
}

int countOccurrences(const char* text, const char* part) { return countUnits(text, part); }
int countOccurrences(const char16_t* text, const char16_t* part) { return countUnits(text, part); }

// For "a[bc]d" with "[" and "]" from 0, the opener is at 1 and the closer at 4, so begin is 2, end
// is 3 and 5 is returned, ready to be the next start. The bounds are inclusive: an empty "[]"
// gives begin 1 and end 0.
int findDelimited(const char* text, int start, int& begin, int& end, const char* open, const char* close)
{
    begin = 0;
    end = -1;
    if (!close)
        close = open;
    uint32_t length = stringUtilTextLen(text);
    if (!length || !open || !*open || !*close || start < 0 || static_cast<uint32_t>(start) >= length)
        return -1;
    const char* opened = strstr(text + start, open);
    if (!opened)
        return -1;
    begin = static_cast<int>(opened - text + strlen(open));
    const char* closed = strstr(text + begin, close);
    if (!closed)
    {
        // An unclosed section still returns -1, but begin stays behind the opener and end is set
        // to the text length, which tells it apart from a missing opener, where begin is 0 and end
        // is -1.
        end = static_cast<int>(length);
        return -1;
    }
    end = static_cast<int>(closed - text) - 1;
    return static_cast<int>(closed - text + strlen(close));
}

// ---------------------------------------------------------------------------
// Whole-text tests

bool isBlankText(const char* text)
{
    if (text)
        for (; *text; ++text)
            if (!isBlank(*text))
                return false;
    return true;
}

bool isBlankText(const char16_t* text)
{
    if (text)
        for (; *text; ++text)
            if (!isBlank(*text))
                return false;
    return true;
}

bool endsWith(const char* text, const char* suffix) { return endsWithUnits(text, suffix); }
bool endsWith(const char16_t* text, const char16_t* suffix) { return endsWithUnits(text, suffix); }

bool pathContains(const char* path, const char* part)
{
    if (!path || !part)
        return false;
    uint32_t n = stringUtilTextLen(part);
    // The end of path is tested only after the comparison, so an empty part matches even an empty
    // path. Testing p[k] in the inner loop keeps it from reading beyond the terminator.
    for (const char* p = path;; ++p)
    {
        uint32_t k = 0;
        while (k < n && p[k] && pathFold(p[k]) == pathFold(part[k]))
            ++k;
        if (k == n)
            return true;
        if (!*p)
            return false;
    }
}

// ---------------------------------------------------------------------------
// Scanning

const char* skipBlanks(const char* text)
{
    if (text)
        while (isBlank(*text))
            ++text;
    return text;
}

const char16_t* skipBlanks(const char16_t* text)
{
    if (text)
        while (isBlank(*text))
            ++text;
    return text;
}

const char* nextWord(const char* text)
{
    if (!text)
        return nullptr;
    while (*text && !isBlank(*text))
        ++text;
    return skipBlanks(text);
}

const char* skipPast(const char* text, char separator)
{
    if (!text)
        return nullptr;
    // strchr finds the terminator when asked for 0, and hit + 1 would then point beyond the text;
    // a zero separator is therefore treated as not found.
    const char* hit = separator ? strchr(text, separator) : nullptr;
    return hit ? hit + 1 : text + strlen(text);
}

// A separator at the end gives a non-null result that points at the terminator, so the next call
// reports one more, empty token before returning null. split, by contrast, adds no token there.
const char* nextToken(const char* text, char separator, const char*& begin, const char*& end)
{
    begin = end = text;
    if (!text)
        return nullptr;
    end = text;
    while (*end && *end != separator)
        ++end;
    return *end ? end + 1 : nullptr;
}

// ---------------------------------------------------------------------------
// Reading into strings

const char* readWord(const char* text, zdString& word)
{
    if (!text)
    {
        word.destroy();
        return nullptr;
    }
    const char* begin = skipBlanks(text);
    const char* end = begin;
    while (*end && !isBlank(*end))
        ++end;
    // If the text holds only blanks the range is empty: word is cleared and the position of the
    // terminator is returned, not null.
    if (!assignRange(word, begin, static_cast<uint32_t>(end - begin)))
    {
        word.destroy();
        return nullptr;
    }
    return end;
}

const char16_t* readWord(const char16_t* text, zdUniString& word)
{
    // Unlike the 8-bit form, a null or empty text leaves word as it was, so the caller must look
    // at the result before using it.
    if (!text || !*text)
        return nullptr;
    const char16_t* begin = skipBlanks(text);
    const char16_t* end = begin;
    while (*end && !isBlank(*end))
        ++end;
    if (!assignRange(word, begin, static_cast<uint32_t>(end - begin)))
        return nullptr;
    return end;
}

const char* readField(const char* text, char separator, zdString& field)
{
    if (!text)
    {
        field.destroy();
        return nullptr;
    }
    // Accepting a leading separator lets the returned position be fed back in. From "a,,b" the
    // first call skips "a," and returns ",b" with an empty field; the next sees the separator at
    // the start and reads "b". The very first field, "a", is passed over. Past the last field the
    // result points at the terminator with an empty field, not null.
    const char* start = *text == separator && separator ? text + 1 : skipPast(text, separator);
    const char* stop = start;
    while (*stop && *stop != separator)
        ++stop;
    if (!assignRange(field, start, static_cast<uint32_t>(stop - start)))
    {
        field.destroy();
        return nullptr;
    }
    return start;
}

const char* readLine(const char* text, zdString& line) { return readUntil(text, '\n', line); }

const char16_t* readLine(const char16_t* text, zdUniString& line) { return readUntil(text, u'\n', line); }

// Returns the position behind the separator, or the terminator itself at the end of the text, so
// the following call sees an empty text and returns null, which ends a reading loop. An empty line
// clears out and still moves on. A '\r' before the newline stays in the output.
const char* readUntil(const char* text, char separator, zdString& out)
{
    if (!text || !*text)
        return nullptr;
    const char* stop = text;
    while (*stop && *stop != separator && *stop != '\n')
        ++stop;
    if (!assignRange(out, text, static_cast<uint32_t>(stop - text)))
        return nullptr;
    return *stop ? stop + 1 : stop;
}

const char16_t* readUntil(const char16_t* text, char16_t separator, zdUniString& out)
{
    if (!text || !*text)
        return nullptr;
    const char16_t* stop = text;
    while (*stop && *stop != separator && *stop != u'\n')
        ++stop;
    if (!assignRange(out, text, static_cast<uint32_t>(stop - text)))
        return nullptr;
    return *stop ? stop + 1 : stop;
}

// ---------------------------------------------------------------------------
// Editing

void trim(zdString& text)
{
    // The tail is cut first, so the final remove has less to shift and the search for leading
    // blanks is bounded by the new end. A text of blanks only is already empty by then.
    uint32_t n = text.len();
    uint32_t end = n;
    while (end > 0 && isBlank(text[end - 1]))
        --end;
    if (end < n)
    {
        text[end] = '\0';
        text.forceLen(end);
    }
    uint32_t lead = 0;
    while (lead < end && isBlank(text[lead]))
        ++lead;
    text.remove(0, lead);
}

void trimRange(const char*& begin, const char*& end)
{
    if (!begin || !end)
        return;
    while (begin < end && isBlank(*begin))
        ++begin;
    while (end > begin && isBlank(end[-1]))
        --end;
}

void removeChar(char* text, char c)
{
    if (!text || !c)
        return;
    char* out = text;
    for (; *text; ++text)
        if (*text != c)
            *out++ = *text;
    *out = '\0';
}

// Closes the gaps in a single pass: out never passes in, so unread text is not overwritten. Text
// that only comes together through a removal is not looked at again: taking "ab" out of "aabb"
// leaves "ab" and returns 1.
int removeAll(zdString& text, const char* part)
{
    uint32_t n = stringUtilTextLen(part);
    if (!n || text.isEmpty())
        return 0;
    char* buffer = text.getBuffer();
    char* out = buffer;
    const char* in = buffer;
    int count = 0;
    for (const char* hit = strstr(in, part); hit; hit = strstr(in, part))
    {
        memmove(out, in, static_cast<size_t>(hit - in));
        out += hit - in;
        in = hit + n;
        ++count;
    }
    if (!count)
        return 0;
    // Moves the remainder behind the last hit together with its terminator, which the strlen on
    // the next line relies on.
    memmove(out, in, strlen(in) + 1);
    text.forceLen(static_cast<uint32_t>(strlen(buffer)));
    return count;
}

bool truncateAfterText(zdString& text, const char* part)
{
    // An empty part would cut everything: there is nothing to cut after.
    if (!part || !*part)
        return false;
    int at = text.indexOf(part);
    if (at < 0)
        return false;
    uint32_t keep = static_cast<uint32_t>(at) + stringUtilTextLen(part);
    text[keep] = '\0';
    text.forceLen(keep);
    return true;
}

bool cutSuffix(char* text, const char* suffix)
{
    if (!endsWith(text, suffix))
        return false;
    text[strlen(text) - strlen(suffix)] = '\0';
    return true;
}

bool replaceAll(zdString& text, const char* from, const char* to) { return text.replace(from, to); }

bool replaceAll(zdUniString& text, const char16_t* from, const char16_t* to)
{
    uint32_t fromLen = stringUtilTextLen(from);
    uint32_t toLen = stringUtilTextLen(to);
    int hits = countUnits(text.c_str(), from);
    if (!hits)
        return true;
    if (text.isExternal())
        return false;
    // Built aside, so a refusal leaves the text as it was.
    zdUniString result;
    // Subtracting first cannot wrap, because the non-overlapping hits all lie within the text. For
    // "a.b.c" with "." replaced by "--" this is 5 - 2 * 1 + 2 * 2 = 7.
    uint32_t newLen = text.len() - static_cast<uint32_t>(hits) * fromLen + static_cast<uint32_t>(hits) * toLen;
    if (!result.reserve(newLen + 1))
        return false;
    const char16_t* rest = text.c_str();
    for (int at = findUnits(rest, from); at >= 0; at = findUnits(rest, from))
    {
        result.append(rest, at);
        result.append(to, static_cast<int>(toLen));
        // Continues behind the match in the source, so occurrences of from inside the inserted to
        // are not replaced again.
        rest += at + fromLen;
    }
    result.append(rest, static_cast<int>(stringUtilTextLen(rest)));
    if (result.isEmpty())
        result.set(nullptr);
    text = std::move(result);
    return true;
}

bool removeQuotes(zdString& text) { return replaceAll(text, "\"", ""); }

bool escapePercent(zdString& text) { return text.replace("%", "%%"); }

void toAscii(char* text)
{
    if (text)
        for (; *text; ++text)
            if (static_cast<unsigned char>(*text) >= 128)
                *text = '?';
}

void toAscii(zdString& text)
{
    for (uint32_t i = 0; i < text.len(); ++i)
        if (static_cast<unsigned char>(text[i]) >= 128)
            text[i] = '?';
}

// ---------------------------------------------------------------------------
// Conversion

bool toUniString(const char* text, zdUniString& out)
{
    if (out.isExternal())
        return false;
    uint32_t n = stringUtilTextLen(text);
    if (!n)
    {
        out.set(nullptr);
        return true;
    }
    zdUniString wide;
    if (!wide.reserve(n + 1))
        return false;
    char16_t* buffer = wide.getBuffer();
    // Going through unsigned char widens without sign extension, so byte 0xE9 becomes unit 0x00E9
    // and not 0xFFE9. Each byte gives exactly one unit; multi-byte sequences are not decoded.
    for (uint32_t i = 0; i < n; ++i)
        buffer[i] = static_cast<unsigned char>(text[i]);
    buffer[n] = 0;
    wide.forceLen(n);
    out = std::move(wide);
    return true;
}

bool fromUniString(const char16_t* text, zdString& out, int n)
{
    uint32_t count = n < 0 ? stringUtilTextLen(text) : zdUniString::textLength(text, static_cast<uint32_t>(n));
    if (!count)
    {
        out.destroy();
        return true;
    }
    zdString narrow;
    if (!narrow.resize(count))
        return false;
    // Units up to 255 keep their value as one byte, so text made by toUniString comes back
    // unchanged; higher units turn into '?'.
    for (uint32_t i = 0; i < count; ++i)
        narrow[i] = text[i] > 255 ? '?' : static_cast<char>(text[i]);
    out = std::move(narrow);
    return true;
}

bool toUniString(const char* text, char16_t* buffer, uint32_t size)
{
    if (!buffer || !size)
        return false;
    uint32_t n = stringUtilTextLen(text);
    // Equality fails as well because the terminator needs a place: a buffer of 4 takes at most 3
    // characters. Nothing is truncated; the result is the whole text or an empty one.
    if (n >= size)
    {
        buffer[0] = 0;
        return false;
    }
    for (uint32_t i = 0; i < n; ++i)
        buffer[i] = static_cast<unsigned char>(text[i]);
    buffer[n] = 0;
    return true;
}

bool fromUniString(const char16_t* text, char* buffer, uint32_t size)
{
    if (!buffer || !size)
        return false;
    uint32_t n = stringUtilTextLen(text);
    if (n >= size)
    {
        buffer[0] = '\0';
        return false;
    }
    for (uint32_t i = 0; i < n; ++i)
        buffer[i] = text[i] > 255 ? '?' : static_cast<char>(text[i]);
    buffer[n] = '\0';
    return true;
}

uint32_t intToWide(int value, char16_t* buffer, uint32_t size) { return zdUniString::formatInt(buffer, size, value); }

bool copyN(char* buffer, uint32_t size, const char* source, uint32_t length)
{
    if (!buffer || !size)
        return false;
    // size is at least 1 here, so size - 1 cannot wrap. With size 4 and length 5, three characters
    // are copied.
    uint32_t n = length < size - 1 ? length : size - 1;
    // Never read past the source's own terminator.
    n = source ? static_cast<uint32_t>(strnlen(source, n)) : 0;
    if (n)
        memcpy(buffer, source, n);
    buffer[n] = '\0';
    // Judged by the length asked for, not by what was copied: a source that ends early still gives
    // false if length is size or more.
    return length < size;
}

// ---------------------------------------------------------------------------
// Parsing

namespace
{
// Reads one value with format from the first kParseLimit characters of text,
// spaces removed; value is written only when exactly one was read.
template <typename T> bool parseOne(const char* text, const char* format, T& value)
{
    if (!text)
        return false;
    char clean[kParseLimit + 1];
    stripSpaces(text, clean);
    T read;
    // An empty copy makes sscanf return EOF, which fails this test too. Scanning stops at the
    // first character that does not fit, so "12px" gives 12, and because spaces are already gone
    // "1 2" gives 12 as well.
    if (sscanf(clean, format, &read) != 1)
        return false;
    value = read;
    return true;
}
} // namespace

bool parseFloat(const char* text, float& value) { return parseOne(text, "%f", value); }

bool parseInt(const char* text, int& value) { return parseOne(text, "%d", value); }

bool parseBool(const char* text, bool& value)
{
    if (!text)
        return false;
    char clean[kParseLimit + 1];
    stripSpaces(text, clean);
    // The entire cleaned text must be the word, in either case; a remaining newline, which
    // stripSpaces does not remove, makes it fail.
    if (strcasecmp(clean, "true") == 0)
        value = true;
    else if (strcasecmp(clean, "false") == 0)
        value = false;
    else
        return false;
    return true;
}

bool parse3Floats(const char* text, float* values) { return parseFloats(text, values, 3); }
bool parse4Floats(const char* text, float* values) { return parseFloats(text, values, 4); }

// ---------------------------------------------------------------------------
// Counting and splitting

int countLines(const char* text)
{
    if (!text)
        return 0;
    // Counts the line behind the last newline even if it is empty, so "a\n" gives 2.
    int lines = 1;
    for (; *text; ++text)
        if (*text == '\n')
            ++lines;
    return lines;
}

int countLines(const char16_t* text)
{
    if (!text || !*text)
        return 0;
    int lines = 1;
    for (; *text; ++text)
        if (*text == u'\n')
            ++lines;
    return lines;
}

bool split(const char* text, char separator, zdVector<zdString>& tokens)
{
    if (!text)
        return true;
    // Testing for the terminator at the top is what drops the token after a final separator:
    // "a,,b," gives "a", "" and "b". Existing tokens are kept, and a null or empty text adds none.
    while (*text)
    {
        const char* stop = text;
        while (*stop && *stop != separator)
            ++stop;
        uint32_t n = static_cast<uint32_t>(stop - text);
        // Only the copied length is cut. stop still marks the real separator, so the rest of an
        // overlong token is dropped and does not turn up as a token of its own.
        if (n > kParseLimit)
            n = kParseLimit;
        zdString token;
        if (n && !token.copy(text, n))
            return false;
        if (!tokens.pushBack(std::move(token)))
            return false;
        if (!*stop)
            break;
        text = stop + 1;
    }
    return true;
}
} // namespace zdStringUtil
} // namespace CommonCore
