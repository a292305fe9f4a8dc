/*
 * Keeps the pointer to the attached host and passes memory, error, log and query calls on to it.
 * Attaching a host through zdiSetZendelInterface also caches its memory window, which the inline
 * offset conversions read, and seeds the random draws, so it must come before any of them is used.
 * Plain forwarders test the pointer for null only, while logLine, classAlloc and classFree go
 * through zdiGetZendelInterface, which also asks the host whether it is valid.
 */
#include "Common/CommonCore/zdCommonCore.h"

#include "Common/CommonCore/zdFileName.h"
#include "Common/CommonCore/zdRandom.h"

#include "Interfaces/zdiZendelInterface.h"

#include <cstdarg>
#include <cstdio>

namespace
{
Zendel::zdiZendelInterface* g_host = nullptr;

// Static storage, so a message can still be composed after the host has refused memory.
char g_errorMessage[CommonCore::kErrorMessageBufferSize];

Zendel::zdiZendelInterface* host() { return g_host; }

// The source line sent is the one inside this helper, so a report does not tell which conversion
// call failed. The answer is required by the host's signature and is dropped.
void reportWindowError(const char* message)
{
    bool answer = false;
    if (g_host)
        g_host->errorMsg(Zendel::zdErrorError, "CommonCore\\zdCommonCore", __LINE__, "CommonCore::memoryWindow",
                         nullptr, message, answer);
}
} // namespace

namespace Zendel
{
zdiZendelInterface* zdiGetZendelInterface() { return (g_host && g_host->isValid()) ? g_host : nullptr; }

zdiZendelInterface* zdiGetZendelInterface_Unchecked() { return g_host; }

void zdiSetZendelInterface(zdiZendelInterface* newHost)
{
    g_host = newHost;
    // The old window is cleared before the new host is asked for its own, so no offset is resolved
    // against the previous base. With a null host it stays cleared, and every non-zero offset then
    // reads as null.
    CommonCore::g_memoryWindow = {0, 0};
    if (newHost)
    {
        // An 8 GiB window is cached with size 0xFFFFFFFF. The conversions compare with a strict
        // less-than, so the highest offset they accept is then 0xFFFFFFFE.
        zdiMemoryWindow window = newHost->getMemoryWindow();
        // Offsets are 32-bit: only the first 4 GiB of a window are addressable.
        CommonCore::g_memoryWindow = {reinterpret_cast<uintptr_t>(window.base),
                                      window.size > 0xFFFFFFFFull ? 0xFFFFFFFFull : window.size};
        // Each host attached restarts the draws from its seed: a run is reproducible.
        CommonCore::randomSeed(newHost->getRandomSeed());
    }
}
} // namespace Zendel

namespace CommonCore
{
const char* const kNoFileSpecified = "No File specified";

zdMemoryWindowCache g_memoryWindow = {0, 0};

void* memoryAlloc(uint32_t size, const char* sourcePath, uint32_t line, const char* tag)
{
    return host() ? host()->memoryAlloc(size, sourcePath, line, tag) : nullptr;
}

void* memoryRealloc(void* block, uint32_t size, const char* sourcePath, uint32_t line, const char* tag)
{
    return host() ? host()->memoryRealloc(block, size, sourcePath, line, tag) : nullptr;
}

void memoryFree(void* block, const char* sourcePath, uint32_t line)
{
    if (host())
        host()->memoryFree(block, sourcePath, line);
}

char* memoryStringAlloc(uint32_t size, const char* sourcePath, uint32_t line, const char* tag)
{
    return host() ? host()->memoryStringAlloc(size, sourcePath, line, tag) : nullptr;
}

void memoryStringFree(char* block, const char* sourcePath, uint32_t line)
{
    if (host())
        host()->memoryStringFree(block, sourcePath, line);
}

void* memorySystemAlloc(uint32_t a, uint32_t b, uint32_t c, uint32_t d, void* p)
{
    return host() ? host()->memorySystemAlloc(a, b, c, d, p) : nullptr;
}

void memorySystemFree(void* block, uint32_t a, uint32_t b)
{
    if (host())
        host()->memorySystemFree(block, a, b);
}

void errorMsg(Zendel::zdEErrorType type, const char* sourcePath, uint32_t line, const char* function,
              const char* condition, const char* message, bool& answer)
{
    // Without a host the answer is not written, so the caller must give it a value beforehand.
    if (host())
        host()->errorMsg(type, sourcePath, line, function, condition, message, answer);
}

const char* formatErrorMessage(const char* format, ...)
{
    if (!format)
    {
        g_errorMessage[0] = '\0';
        return g_errorMessage;
    }
    va_list args;
    va_start(args, format);
    // The text is built in place, so an earlier result of this function must not be passed back as
    // an argument: source and destination would overlap.
    vsnprintf(g_errorMessage, sizeof g_errorMessage, format, args);
    va_end(args);
    g_errorMessage[sizeof g_errorMessage - 1] = '\0';
    return g_errorMessage;
}

void logLine(const char* format, ...)
{
    Zendel::zdiZendelInterface* valid = Zendel::zdiGetZendelInterface();
    if (!valid || !format)
        return;
    // A buffer of its own leaves the last formatErrorMessage result intact while a line is logged.
    char line[kErrorMessageBufferSize];
    va_list args;
    va_start(args, format);
    vsnprintf(line, sizeof line, format, args);
    va_end(args);
    line[sizeof line - 1] = '\0';
    valid->writeLog(line);
}

bool isGameMode() { return host() ? host()->isRunningAsGame() : false; }

bool isEditorPlaying() { return host() ? host()->isEditorPlaying() : false; }

void touchFile(const char* fileName)
{
    if (!fileName || !*fileName || !host())
        return;
    // The name is asked for as a file name: first path component lower-cased.
    zdFileName name(fileName);
    if (name.getString().isEmpty())
        return; // the host refused the name's storage
    // Only the query itself matters here; whether the file exists is ignored.
    if (Zendel::zdiResourceService* resources = host()->getResourceService())
        (void)resources->fileExists(name);
}

void* classAlloc(size_t size)
{
    Zendel::zdiZendelInterface* valid = Zendel::zdiGetZendelInterface();
    // The host takes 32-bit sizes. Without this test a request of 0x100000010 bytes would be cut
    // to 16 and answered with a block far too small.
    if (!valid || size > 0xFFFFFFFFu)
        return nullptr;
    return valid->memoryAlloc(static_cast<uint32_t>(size), kNoFileSpecified, kNoFileSpecifiedLine, nullptr);
}

void classFree(void* block)
{
    if (Zendel::zdiZendelInterface* valid = Zendel::zdiGetZendelInterface())
        valid->memoryFree(block, kNoFileSpecified, kNoFileSpecifiedLine);
}

// The window's own base address lands here too, because its offset would be 0, which means null.
uint32_t pointerOutsideWindow(const void* pointer)
{
    reportWindowError("pointer outside the host memory window stored as null");
    return 0;
}

void* offsetOutsideWindow(uint32_t offset)
{
    reportWindowError("offset outside the host memory window read as null");
    return nullptr;
}
} // namespace CommonCore
