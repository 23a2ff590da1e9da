#pragma once

#include <string>
#include <string_view>

namespace zorvik {

struct ContentScope;
struct StatContext;

// The app as the content and calculation layers see it: the selected game and mode, the beta
// switch, the loading screen, the home screen, the scope of the content queries and the stat
// settings. Those layers sit below the controllers that own this state, so they ask the context
// installed now: the running scene installs one (and removes it when the scene goes away), a
// tool or a test installs its own with `Installation`. Every answer has a default, used while
// nothing is installed: game "MW" in multiplayer, beta off, screens untouched, an empty content
// scope, the default stat settings.
class AppContext {
public:
    virtual ~AppContext() = default;

    // `codGame` and `cwGameMode` of AppController.
    virtual std::string codGame() const;
    virtual int cwGameMode() const;
    // `IsBeta` of ZorvikController.
    virtual bool isBeta() const;
    // ZorvikController's loading screen: bar at 0 and "Download Progress: 0%", shown; the bar and
    // text at a fraction 0..1; hidden.
    virtual void showLoadingScreen() {}
    virtual void setLoadingProgress(float /*progress*/) {}
    virtual void hideLoadingScreen() {}
    // What the refresh is doing now, for the loading screen ("CHECKING FOR UPDATES").
    virtual void setLoadingStatus(std::string_view /*status*/) {}
    // How the last refresh ended: failed with a one-line reason for the player, or fine.
    virtual void refreshFailed(std::string_view /*reason*/) {}
    virtual void refreshSucceeded() {}
    // `Initialize` of MainMenu.
    virtual void initializeMainMenu() {}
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
