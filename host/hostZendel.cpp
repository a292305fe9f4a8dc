#include "hostZendel.h"

namespace ZendelHost
{
bool ResourceService::fileExists(const char* fileName)
{
    std::string name = fileName ? fileName : "";
    m_queries.push_back(name);
    return m_files.count(name) != 0;
}

bool ResourceService::loadByName(uint32_t context, const char* fileName)
{
    m_loads.emplace_back(context, fileName ? fileName : "");
    return true;
}

void Host::postEvent(const ZendelGame::gcoGameEvent* event)
{
    if (event)
        m_events.push_back(*event);
}

void* Host::memoryAlloc(uint32_t size, const char* sourcePath, uint32_t line, const char* tag)
{
    return memory().allocate(size, BlockFamily::Plain, sourcePath, line, tag);
}

void* Host::memoryRealloc(void* block, uint32_t size, const char* sourcePath, uint32_t line, const char* tag)
{
    return memory().reallocate(block, size, sourcePath, line, tag);
}

void Host::memoryFree(void* block, const char* sourcePath, uint32_t line)
{
    memory().release(block, BlockFamily::Plain, sourcePath, line);
}

char* Host::memoryStringAlloc(uint32_t size, const char* sourcePath, uint32_t line, const char* tag)
{
    return static_cast<char*>(memory().allocate(size, BlockFamily::String, sourcePath, line, tag));
}

void Host::memoryStringFree(char* block, const char* sourcePath, uint32_t line)
{
    memory().release(block, BlockFamily::String, sourcePath, line);
}

// The module never calls the system pair; they serve plain blocks here.
void* Host::memorySystemAlloc(uint32_t a, uint32_t, uint32_t, uint32_t, void*)
{
    return memory().allocate(a, BlockFamily::Plain, "system", 0, "System");
}

void Host::memorySystemFree(void* block, uint32_t, uint32_t)
{
    memory().release(block, BlockFamily::Plain, "system", 0);
}

Zendel::zdiMemoryWindow Host::getMemoryWindow()
{
    return {memory().base(), memory().size()};
}

void Host::errorMsg(Zendel::zdEErrorType type, const char* sourcePath, uint32_t line, const char* function,
                    const char* condition, const char* message, bool& answer)
{
    ErrorReport report;
    report.type = type;
    report.sourcePath = sourcePath ? sourcePath : "";
    report.line = line;
    report.function = function ? function : "";
    report.hasCondition = condition != nullptr;
    report.condition = condition ? condition : "";
    report.message = message ? message : "";
    report.answerIn = answer;
    if (!m_answers.empty())
    {
        answer = m_answers.front();
        m_answers.pop_front();
    }
    report.answerOut = answer;
    m_errors.push_back(std::move(report));
}
} // namespace ZendelHost
