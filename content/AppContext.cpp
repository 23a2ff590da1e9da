/*
 * Supplies the default answers of AppContext and keeps the list of installed contexts behind
 * current(). The list holds plain pointers and owns nothing, so a context must outlive its
 * Installation.
 */
#include "content/AppContext.h"

#include "content/DataAccess.h"
#include "content/StatContext.h"

#include <algorithm>
#include <vector>

namespace zorvik {

namespace {

// Answers the defaults while nothing is installed.
AppContext& defaults() {
    static AppContext context;
    return context;
}

// The installed contexts, oldest first.
std::vector<AppContext*>& installed() {
    static std::vector<AppContext*> contexts;
    return contexts;
}

} // namespace

std::string AppContext::codGame() const {
    return "MW";
}

int AppContext::cwGameMode() const {
    return 1; // CWGameMode::Multiplayer
}

bool AppContext::isBeta() const {
    return false;
}

ContentScope AppContext::contentScope() const {
    return {};
}

StatContext AppContext::statContext() const {
    return {};
}

AppContext& AppContext::current() {
    const std::vector<AppContext*>& contexts = installed();
    return contexts.empty() ? defaults() : *contexts.back();
}

AppContext::Installation::Installation(AppContext& context) : m_context(&context) {
    installed().push_back(&context);
}

AppContext::Installation::~Installation() {
    std::vector<AppContext*>& contexts = installed();
    // Searches from the newest end, so with A, B, A installed, ending one A leaves A, B. The
    // expression std::next(it).base() is the forward iterator to the element found; it.base()
    // would point one past it.
    auto it = std::find(contexts.rbegin(), contexts.rend(), m_context);
    if (it != contexts.rend()) {
        contexts.erase(std::next(it).base());
    }
}

} // namespace zorvik
