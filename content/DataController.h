#pragma once

#include "content/AppContext.h"
#include "content/Camo.h"
#include "content/LocalData.h"
#include "content/SavedData.h"
#include "content/Weapon.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "engine/platform/Status.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/SingleInstance.h"
#include "engine/ui/UiEvent.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvik {

// Where a content refresh is: what it is doing ("CHECKING FOR UPDATES") and how much of the
// content document has arrived (0..1, never less than the last report).
struct RefreshProgress {
    std::string_view status;
    float fraction = 0.0f;
};

// Owns the app's two bodies of data: the content set on display (`data`, from the content cache
// and the content server) and the user's saved data (`savedData`, from the saved-data file).
// At start it loads both from the data folder, shows the cached content at once, then checks the
// server's version document and, when its version text differs from the cached one, downloads the
// content document behind the loading screen. One per running app (`DataController::Instance()`).
//
// It calls no screen: it announces what changed through the events below, and the scene binds
// the screens that show it (the loading screen, the home screen).
class DataController : public zv::SingleInstance<DataController> {
public:
    // The content on display was replaced: by the cache at start (Initialize) or by a download.
    zv::UiEvent<> contentReplaced;
    // A refresh began (the loading screen goes up), reports where it is, failed with a one-line
    // reason for the player, and ended (refreshed: the content is the server's now, or was so
    // already).
    zv::UiEvent<> refreshStarted;
    zv::UiEvent<const RefreshProgress&> refreshProgressed;
    zv::UiEvent<std::string_view> refreshFailed;
    zv::UiEvent<bool> refreshEnded;
    // The timed refresh's wait is over: the loading screen may go, the refresh goes on.
    zv::UiEvent<> refreshWaitOver;
    // The saved data was written (Save(), after a change of savedData).
    zv::UiEvent<> savedDataChanged;

    // The bundled demo content, the default of both servers.
    static std::string DefaultBaseUrl();

    // Base URL of the beta content server; replaces baseUrl when a refresh starts in beta mode.
    std::string betaUrl = DefaultBaseUrl();
    // Base URL of the content server in use; requests go to baseUrl + "/Version.json" and
    // baseUrl + "/ZorvikV2.json".
    std::string baseUrl = DefaultBaseUrl();
    // Limits of each request of a refresh (see zv::HttpOptions): a request that has not ended
    // after requestDeadlineSeconds, or whose bytes arrive slower on average than
    // minAverageBytesPerSecond, fails like any other. The defaults let a content document of
    // 50 MB arrive over a slow phone connection (256 kbit/s takes about 27 minutes) and end an
    // endless trickle after about a minute.
    long requestDeadlineSeconds = 1800;
    std::size_t minAverageBytesPerSecond = 1024;
    // The content set on display (empty until the cache is read). It is replaced as a whole, by
    // LoadData and by a successful download, through ReplaceContent.
    LocalData data;
    // The user's saved data (empty until the file is read).
    SavedData savedData;

    // The loading screen's status while the refresh checks the version and downloads content.
    static constexpr std::string_view kCheckingStatus = "CHECKING FOR UPDATES";
    static constexpr std::string_view kDownloadingStatus = "DOWNLOADING CONTENT";
    // The one line a player reads for a failed request.
    static std::string FailureReason(const zv::HttpRequest& request);
    // ... and for a refresh that something unforeseen ended (an exception, out of memory).
    static constexpr std::string_view kEndedReason = "The content could not be updated.";

    // The progress to show after `reported` arrives while `shown` is on screen: it never goes
    // down.
    static float ShownProgress(float shown, float reported) {
        return reported > shown ? reported : shown;
    }

    DataController();
    ~DataController() override;

    // A share in the content set on display: its records stay valid for as long as a handle is
    // held, also after the set was replaced or this controller is gone. Whoever keeps a record
    // beyond the call that found it (the stat card's weapon, every LoadedWeapon) keeps a handle.
    ContentLifetime ContentOwner() const { return m_contentOwner; }
    // `record`, a record of the content set on display, as a pointer that keeps that set alive.
    // Unowned while no controller is registered (content of a tool or a test).
    template <class T>
    static std::shared_ptr<const T> Share(const T& record) {
        const DataController* controller = Instance();
        return std::shared_ptr<const T>(controller ? controller->ContentOwner() : ContentLifetime(),
                                        &record);
    }
    // Puts `content` on display. The records of the set it replaces stay where they are while
    // someone holds a handle to that set, and are freed with the last one.
    void ReplaceContent(LocalData content);

    // The weapon list of the selected game (the content set's own list): "MW", "CW" or "WZ";
    // any other game gives an empty list.
    const std::vector<Weapon>& Weapons() const;
    // The camo list of the selected game: "MW" gives MW_Camos; "CW" and "WZ" give CW_CamosZM in
    // zombies mode and CW_Camos otherwise; any other game gives CW_Camos.
    const std::vector<Camo>& Camos() const;

    // The start of the app's data: Load(), LoadData(), contentReplaced, RefreshData().
    void Initialize();
    // Reads the saved-data file into savedData and returns it (a missing file is created empty;
    // an unreadable one is moved aside and savedData is empty).
    SavedData& Load();
    // Writes savedData to the saved-data file. Refused (logged) before Load() has read or
    // created the file, which would replace the user's data with the empty record of creation,
    // and over a file that could not be read nor moved aside. Call right after every change of
    // saved data.
    zv::Status Save();
    // Announced by every Save() that fails, with the sentence a player reads (SaveFailureText):
    // the scene shows it on screen. The changes stay in savedData, so the next save that
    // succeeds writes them.
    zv::UiEvent<std::string> onSaveFailed;
    // What a failed save of the saved data means for the player, from the failure's message:
    // "Your loadouts could not be saved: the data folder is read-only." and its kin.
    static std::string SaveFailureText(const std::string& error);
    // Reads the content cache into data (a missing cache is created empty; an unreadable one
    // gives an empty content set).
    void LoadData();
    // Writes data to the content cache.
    zv::Status SaveData();
    // The content set that a sync replaced with a new version (read from its file at each call);
    // nothing on a first install and when the file cannot be read (logged).
    std::optional<LocalData> PreviousContent() const;
    // Whether a previous version was kept (its file is there; it may still not read).
    bool HasPreviousContent() const;
    // The version text of the set a sync of this run replaced, once it is kept as the previous
    // version; empty while no sync of this run brought a new version.
    const std::string& UpdatedFrom() const { return m_updatedFrom; }
    // The demo content holds its next version in the folder "update" below it: whether the
    // content on display is demo content whose next version is not in use yet, and the refresh
    // that brings it (the choice is kept for later starts on the same server).
    bool OffersDemoUpdate() const;
    zv::RoutineHandle BringDemoUpdate();
    static constexpr std::string_view kDemoUpdateFolder = "/update";
    // The base URL whose demo update a player brought (a preference).
    static constexpr std::string_view kDemoUpdateKey = "DEMO_UPDATE_OF";
    // Empties the cached version text and saves, so that the next refresh downloads again.
    void ResetVersion();
    // Logs "DataController RefreshData Start" and starts the refresh routine on this controller.
    zv::RoutineHandle RefreshData();
    // Starts the refresh routine, then after 3 seconds hides the loading screen whether or not it
    // has finished.
    zv::RoutineHandle RefreshDataTimed();

private:
    zv::Routine GetData();
    zv::Routine TimedRefresh();
    zv::HttpOptions requestOptions(const zv::HttpClient& http) const;
    // The app's side: selected game and mode, beta switch.
    static const AppContext& host();

    std::string m_updatedFrom;
    // False until Load() has read or created the saved-data file, and when it could not be read
    // nor moved aside.
    bool m_savedDataWritable = false;
    // Load() has run.
    bool m_savedDataRead = false;
    // Holds the content set on display once it has been replaced; shared by its handles.
    struct RetiredContent;
    std::shared_ptr<RetiredContent> m_contentOwner;
};

} // namespace zorvik
