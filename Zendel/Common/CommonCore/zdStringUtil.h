#pragma once
// zdStringUtil: free functions on 8-bit and 16-bit texts for case, comparison,
// paths and extensions, and for scanning and parsing authored text.
//
// Everything works on bytes (or 16-bit code units): "letters" are the ASCII
// letters only. A blank, for the 8-bit scanners, is a non-zero byte whose
// value as a signed 8-bit number is at most 32: the control characters, the
// space and every byte from 128 up. The 16-bit scanners use the standard wide
// space test.
//
// In-place functions take writable texts only; nothing here writes to a
// caller's constant text. Buffer forms take the buffer size and never write
// outside it (a size of 0 writes nothing).

#include "Common/CommonCore/zdString.h"
#include "Common/CommonCore/zdUniString.h"
#include "Common/CommonCore/zdVector.h"

namespace CommonCore
{
namespace zdStringUtil
{
// ---------------------------------------------------------------------------
// Exported

ZD_EXPORT char toLower(char c);
ZD_EXPORT char toUpper(char c);
ZD_EXPORT char16_t toLower(char16_t c);
ZD_EXPORT char16_t toUpper(char16_t c);
// In place; nothing for null.
ZD_EXPORT void toLower(char* text);
ZD_EXPORT void toUpper(char* text);
ZD_EXPORT void toLower(char16_t* text);
ZD_EXPORT void toUpper(char16_t* text);
ZD_EXPORT void toLower(zdString& text);
ZD_EXPORT void toUpper(zdString& text);
ZD_EXPORT void toLower(zdUniString& text);
ZD_EXPORT void toUpper(zdUniString& text);

// 0 for the same pointer; null and empty order first and equal each other;
// otherwise the first differing byte (unsigned) gives -1 or 1.
ZD_EXPORT int compare(const char* a, const char* b);
ZD_EXPORT bool isEqual(const char* a, const char* b);
// Case-folded comparison up to the end of the shorter text: 0 when one is a
// prefix of the other; bytes compare as signed values.
ZD_EXPORT int lowerComparePrefix(const char* a, const char* b);
// True when text begins with prefix (exact); a null prefix matches any
// non-null text; a null text matches nothing.
ZD_EXPORT bool startWith(const char* text, const char* prefix);
ZD_EXPORT bool startWith(const zdString& text, const char* prefix);
ZD_EXPORT bool startWith(const char16_t* text, const char16_t* prefix);

// Just after the last "." of text, or null when there is none.
ZD_EXPORT const char* getExtension(const char* text);
// Keeps the part from the last "." on, the "." included.
ZD_EXPORT void getExtension(zdString& text);
// Cuts at the last "." (which goes too).
ZD_EXPORT void removeExtension(zdString& text);
ZD_EXPORT void removeExtension(zdUniString& text);
// removeExtension, then drops everything up to the last "\" or "/". An
// external zdUniString loses only its extension.
ZD_EXPORT void getFileNameWithoutExtension(zdString& text);
ZD_EXPORT void getFileNameWithoutExtension(zdUniString& text);
// Copies the name after the last "/" or "\", up to its first ".", into buffer
// (at most size - 1 characters and a terminator). False, with an empty buffer,
// for an empty name; otherwise true when the whole name fitted.
ZD_EXPORT bool getFileNameWithoutExtension(const char* text, char* buffer, uint32_t size);
// normalizePath, then drops everything up to the last "/".
ZD_EXPORT void getFileName(zdString& text);
// Cuts at the last "." and appends extension (given with its dot). False,
// with text unchanged, when the host refuses the storage.
ZD_EXPORT bool changeExtension(zdString& text, const char* extension);
// Lower-cases, then turns every "\" into "/".
ZD_EXPORT void normalizePath(zdString& text);
ZD_EXPORT void normalizePathNoLowercase(zdString& text);
// As normalizePath, then makes sure the text ends with "/".
ZD_EXPORT bool normalizeDirectory(zdString& text);
ZD_EXPORT bool normalizeDirectoryNoLowercase(zdString& text);
// Cuts just after the first c; false when text is empty or holds no c.
ZD_EXPORT bool truncateAfter(zdString& text, char c);
// Removes every c; returns how many went.
ZD_EXPORT int removeAllOf(zdString& text, char c);

// ---------------------------------------------------------------------------
// Module-internal

// classification
bool isAlpha(char c);
bool isAlpha(char16_t c);
bool isAlnum(char c);
bool isAlnum(char16_t c);
bool isDigit(char c);
bool isDigit(char16_t c);
bool isBlank(char c);
bool isBlank(char16_t c);
bool isNewLine(char c);
bool isNewLine(char16_t c);
bool isPunctuation(char16_t c);
// True for code units below 256.
bool isLatin1(char16_t c);

// searching: indices, -1 when absent (or for a null text)
int indexOf(const char* text, char c);
int indexOf(const char16_t* text, char16_t c);
int lastIndexOf(const char* text, char c);
int lastIndexOf(const char16_t* text, char16_t c);
int indexOfAny(const char* text, const char* set);
int indexOfAny(const char16_t* text, const char16_t* set);
int lastIndexOfAny(const char* text, const char* set);
int lastIndexOfAny(const char16_t* text, const char16_t* set);
// False for a null text or a null part.
bool contains(const char* text, const char* part);
bool contains(const char16_t* text, const char16_t* part);
// Non-overlapping occurrences of part in text.
int countOccurrences(const char* text, const char* part);
int countOccurrences(const char16_t* text, const char16_t* part);
// Finds the text between open and close (close null: same as open) at or
// after start. Sets begin/end to the indices of the first and last character
// between them and returns the index after close; -1 when either is missing.
int findDelimited(const char* text, int start, int& begin, int& end, const char* open, const char* close);

// whole-text tests
bool isBlankText(const char* text);
bool isBlankText(const char16_t* text);
bool endsWith(const char* text, const char* suffix);
bool endsWith(const char16_t* text, const char16_t* suffix);
// Whether part occurs in path, both taken lower-case with "\" read as "/".
// Neither text is changed.
bool pathContains(const char* path, const char* part);

// scanning (null in, null out)
const char* skipBlanks(const char* text);
const char16_t* skipBlanks(const char16_t* text);
// Skips a run of non-blanks, then the blanks after it.
const char* nextWord(const char* text);
// Just after the first separator, or at the terminator.
const char* skipPast(const char* text, char separator);
// The token runs from text to the next separator (or the end): its bounds go
// to begin/end (end excluded); returns where the next token starts (after the
// separator), or null at the end of the text.
const char* nextToken(const char* text, char separator, const char*& begin, const char*& end);

// reading into strings: each returns the position after what it read.
// readLine, readUntil and the 16-bit readWord return null for a null or empty
// text; the 8-bit readWord and readField empty the output and return null for
// a null text. All return null when the host refuses the output's storage.
// readWord: skips blanks, then reads a run of non-blanks.
// readField: skips the separator the text starts with, or else everything up
// to and including the next separator; reads up to the following separator
// and returns where the field read starts.
// readLine: reads up to "\n"; readUntil: up to separator or "\n".
const char* readWord(const char* text, zdString& word);
const char16_t* readWord(const char16_t* text, zdUniString& word);
const char* readField(const char* text, char separator, zdString& field);
const char* readLine(const char* text, zdString& line);
const char16_t* readLine(const char16_t* text, zdUniString& line);
const char* readUntil(const char* text, char separator, zdString& out);
const char16_t* readUntil(const char16_t* text, char16_t separator, zdUniString& out);

// editing
void trim(zdString& text);
void trimRange(const char*& begin, const char*& end);
void removeChar(char* text, char c);
// Removes every non-overlapping occurrence of part; returns how many went.
int removeAll(zdString& text, const char* part);
bool truncateAfterText(zdString& text, const char* part);
// True when text ended with suffix, which is then cut off.
bool cutSuffix(char* text, const char* suffix);
bool replaceAll(zdString& text, const char* from, const char* to);
bool replaceAll(zdUniString& text, const char16_t* from, const char16_t* to);
bool removeQuotes(zdString& text);
bool escapePercent(zdString& text);
void toAscii(char* text);
void toAscii(zdString& text);

// conversion
bool toUniString(const char* text, zdUniString& out);
// n < 0: the whole text.
bool fromUniString(const char16_t* text, zdString& out, int n = -1);
// Buffer forms: false (and an empty buffer when size > 0) when it does not fit.
bool toUniString(const char* text, char16_t* buffer, uint32_t size);
bool fromUniString(const char16_t* text, char* buffer, uint32_t size);
uint32_t intToWide(int value, char16_t* buffer, uint32_t size);
// Copies min(length, size - 1) characters and a terminator; true when the
// whole source fitted.
bool copyN(char* buffer, uint32_t size, const char* source, uint32_t length);

// parsing: spaces are ignored; false, output untouched, when the text does
// not hold exactly the expected values
bool parseFloat(const char* text, float& value);
bool parseInt(const char* text, int& value);
bool parseBool(const char* text, bool& value);
bool parse3Floats(const char* text, float* values);
bool parse4Floats(const char* text, float* values);

// counting: 0 for null, otherwise 1 plus the number of "\n" (the 16-bit form
// also gives 0 for an empty text)
int countLines(const char* text);
int countLines(const char16_t* text);

// Appends each separator-delimited token (cut to 255 characters) to tokens;
// empty tokens are kept, a trailing separator adds none. False when the host
// refused memory (tokens then hold what was appended before).
bool split(const char* text, char separator, zdVector<zdString>& tokens);
} // namespace zdStringUtil
} // namespace CommonCore
