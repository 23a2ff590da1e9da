#pragma once

#include <string>

namespace zorvik {

struct ContentScope;
struct StatContext;

// The app as the content and calculation layers see it: the selected game and mode, the beta
// switch, the scope of the content queries and the stat settings. Those layers sit below the
// controllers that own this state, so they ask the context installed now: the running scene
// installs one (and removes it when the scene goes away), a tool or a test installs its own
// with `Installation`. It only answers questions: what those layers have to tell the app they
// announce as events of their controllers. Every answer has a default, used while nothing is
// installed: game "MW" in multiplayer, beta off, an empty content scope, the default stat
// settings.
class AppContext {
public:
    virtual ~AppContext() = default;

    // `codGame` and `cwGameMode` of AppController.
    virtual std::string codGame() const;
    virtual int cwGameMode() const;
    // `IsBeta` of ZorvikController.
    virtual bool isBeta() const;
    // What a content query reads (see DataAccess).
    virtual ContentScope contentScope() const;
    // What a stat calculation reads (see StatContext).
    virtual StatContext statContext() const;

    // The installed context, or the defaults.
    static AppContext& current();

    // Installs a context for its lifetime; the newest installation answers. Ending one that is
    // not the newest (a scene destroyed under a context a test installed) takes out only that one.
    class Installation {
    public:
        explicit Installation(AppContext& context);
        ~Installation();
        Installation(const Installation&) = delete;
        Installation& operator=(const Installation&) = delete;

    private:
        AppContext* m_context;
    };
};

} // namespace zorvik
