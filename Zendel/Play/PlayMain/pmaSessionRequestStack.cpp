#include "Play/PlayMain/pmaSessionRequestStack.h"

#include "Common/CommonCore/zdCommonCore.h"

namespace ZendelGame
{
void pmaSessionRequestStack::push(pmaSessionRequest* request)
{
    if (!request)
        return;
    request->setNext(m_top);
    m_top = request;
    ++m_changes;
}

void pmaSessionRequestStack::pop()
{
    pmaSessionRequest* request = m_top;
    if (!request)
        return;
    m_top = request->getNext();
    request->setNext(nullptr);
    ++m_changes;
    request->destroy(0);
    CommonCore::memoryFree(request, pmaSessionRequest::kSourcePath, __LINE__);
}

void pmaSessionRequestStack::clear()
{
    while (m_top)
        pop();
}
} // namespace ZendelGame
