#include "content/DataController.h"

#include "content/ContentCache.h"
#include "content/ContentFeed.h"
#include "content/Games.h"
#include "content/SavedDataFile.h"
#include "engine/net/HttpRequest.h"
#include "engine/platform/InstallLayout.h"
#include "engine/platform/ZVDebug.h"
#include "engine/runtime/Runtime.h"
#include "engine/storage/Preferences.h"

#include <cerrno>
#include <cstring>
#include <optional>

namespace zorvik {

namespace {

constexpr int kCWZombies = 2;

void log(const std::string& line) {
    zv::ZVDebug::Log(line);
}

bool failed(const zv::HttpRequest& request) {
    return request.isNetworkError() || request.isHttpError();
}

} // namespace

// Moving a LocalData moves its lists' buffers, not their records, so a record of the retired set
// keeps its address: pointers taken into the set on display stay valid in here.
struct DataController::RetiredContent {
    std::optional<LocalData> records;
};

DataController::DataController() : m_contentOwner(std::make_shared<RetiredContent>()) {}

DataController::~DataController() {
    // Records still held outlive the controller.
    if (m_contentOwner.use_count() > 1) {
        m_contentOwner->records.emplace(std::move(data));
    }
}

void DataController::ReplaceContent(LocalData content) {
    if (m_contentOwner.use_count() > 1) {
        m_contentOwner->records.emplace(std::move(data));
        m_contentOwner = std::make_shared<RetiredContent>();
    }
    data = std::move(content);
}

std::string DataController::DefaultBaseUrl() {
    return zv::InstallLayout::demoContentUrl();
}

const AppContext& DataController::host() {
    return AppContext::current();
}

const std::vector<Weapon>& DataController::Weapons() const {
    static const std::vector<Weapon> none;
    const std::string game = host().codGame();
    if (Games::IsMW(game)) {
        return data.MW_Weapons;
    }
    if (Games::IsCW(game)) {
        return data.CW_Weapons;
    }
    if (Games::IsWZ(game)) {
        return data.WZ_Weapons;
    }
    return none;
}

const std::vector<Camo>& DataController::Camos() const {
    const std::string game = host().codGame();
    if (Games::IsMW(game)) {
        return data.MW_Camos;
    }
    if ((Games::IsCW(game) || Games::IsWZ(game)) && host().cwGameMode() == kCWZombies) {
        return data.CW_CamosZM;
    }
    return data.CW_Camos;
}

bool DataController::OffersDemoUpdate() const {
    return data.version.VersionNumber.view().ends_with("-demo") &&
           !std::string_view(baseUrl).ends_with(kDemoUpdateFolder);
}

zv::RoutineHandle DataController::BringDemoUpdate() {
    zv::Runtime::current().prefs().setString(kDemoUpdateKey, baseUrl);
    baseUrl += kDemoUpdateFolder;
    return RefreshData();
}

void DataController::Initialize() {
    // A demo update brought at an earlier start stays in use on the same server.
    const zv::Preferences& prefs = zv::Runtime::current().prefs();
    if (prefs.hasKey(kDemoUpdateKey) && prefs.getString(kDemoUpdateKey) == baseUrl) {
        baseUrl += kDemoUpdateFolder;
    }
    Load();
    LoadData();
    contentReplaced.invoke();
    RefreshData();
}

SavedData& DataController::Load() {
    SavedDataFile::Loaded loaded = SavedDataFile::load(zv::Runtime::current().storage());
    savedData = std::move(loaded.data);
    m_savedDataWritable = loaded.writable;
    m_savedDataRead = true;
    return savedData;
}

zv::Status DataController::Save() {
    if (!m_savedDataWritable) {
        zv::Status refused = zv::Failure{
            m_savedDataRead
                ? "the saved-data file could not be read nor moved aside; it is left untouched"
                : "the saved data has not been read yet; the file is left untouched"};
        log("DataController Save: " + refused.error());
        onSaveFailed.invoke(SaveFailureText(refused.error()));
        return refused;
    }
    zv::Status saved = SavedDataFile::save(zv::Runtime::current().storage(), savedData);
    if (!saved) {
        log("DataController Save: " + saved.error());
        onSaveFailed.invoke(SaveFailureText(saved.error()));
        return saved;
    }
    savedDataChanged.invoke();
    return saved;
}

std::string DataController::SaveFailureText(const std::string& error) {
    const auto says = [&error](int code) {
        return error.find(std::strerror(code)) != std::string::npos;
    };
    std::string why;
    if (says(EROFS) || says(EACCES) || says(EPERM)) {
        why = "the data folder is read-only.";
    } else if (says(ENOSPC) || says(EDQUOT)) {
        why = "the data folder is full.";
    } else if (error.find("moved aside") != std::string::npos) {
        why = "the saved data that could not be read is still in the data folder and could not "
              "be moved aside.";
    } else if (error.find("not been read") != std::string::npos) {
        why = "the saved data has not been read yet.";
    } else {
        why = "the data folder could not be written (" + error + ").";
    }
    return "Your loadouts could not be saved: " + why +
           " Your changes are kept until the app closes and saved again with the next change.";
}

void DataController::LoadData() {
    ReplaceContent(ContentCache::load(zv::Runtime::current().storage()));
}

zv::Status DataController::SaveData() {
    zv::Status saved = ContentCache::save(zv::Runtime::current().storage(), data);
    if (!saved) {
        log("DataController SaveData: " + saved.error());
    }
    return saved;
}

bool DataController::HasPreviousContent() const {
    return zv::Runtime::current().storage().exists(ContentCache::kPreviousFileName);
}

std::optional<LocalData> DataController::PreviousContent() const {
    return ContentCache::loadPrevious(zv::Runtime::current().storage());
}

void DataController::ResetVersion() {
    data.version.VersionNumber = "";
    // SaveData logs a failure; the version is reset in memory either way.
    SaveData().ignore();
}

zv::RoutineHandle DataController::RefreshData() {
    log("DataController RefreshData Start");
    return startRoutine(GetData());
}

zv::RoutineHandle DataController::RefreshDataTimed() {
    return startRoutine(TimedRefresh());
}

zv::Routine DataController::TimedRefresh() {
    startRoutine(GetData());
    co_await zv::seconds(3);
    refreshWaitOver.invoke();
    log("DataController RefreshData End (hide load screen)");
}

std::string DataController::FailureReason(const zv::HttpRequest& request) {
    if (request.isNetworkError()) {
        return "No connection to the content server.";
    }
    if (request.isHttpError()) {
        return "The content server answered with an error (HTTP " +
               std::to_string(request.responseCode()) + ").";
    }
    return "The downloaded content is damaged.";
}

zv::Routine DataController::GetData() {
    log("DataController GetData start");
    if (host().isBeta()) {
        baseUrl = betaUrl;
    }
    log("DataController GetData Version " + data.version.VersionNumber.str());
    bool refreshed = true;
    bool ended = false; // by an exception

    // Whatever goes wrong inside (a document too large for memory, a screen that throws) ends
    // the refresh like a failed download: logged, the loading screen hidden, the cached content
    // and version kept unless they were already replaced.
    try {
        refreshStarted.invoke();
        refreshProgressed.invoke({kCheckingStatus, 0.0f});
        zv::HttpClient& http = zv::Runtime::current().http();
        zv::HttpRequest versionRequest = http.get(baseUrl + "/Version.json", requestOptions(http));
        co_await versionRequest;
        if (failed(versionRequest)) {
            log("[Error] Get Version JSON: " + versionRequest.error());
            refreshFailed.invoke(FailureReason(versionRequest));
            refreshed = false;
        } else if (auto serverVersion = ContentFeed::parseVersion(versionRequest.text());
                   !serverVersion) {
            // A version document that does not parse, or has no version text, is a failed
            // version request.
            log("[Error] Get Version JSON: " + serverVersion.error());
            refreshFailed.invoke(FailureReason(versionRequest));
            refreshed = false;
        } else if (serverVersion.value().VersionNumber != data.version.VersionNumber) {
            refreshProgressed.invoke({kDownloadingStatus, 0.0f});
            zv::HttpRequest contentRequest =
                http.get(baseUrl + "/ZorvikV2.json", requestOptions(http));
            float shown = 0.0f;
            // The first check is in the frame of the request; the progress shown never goes
            // down.
            while (!contentRequest.isDone()) {
                shown = ShownProgress(shown, contentRequest.downloadProgress());
                refreshProgressed.invoke({kDownloadingStatus, shown});
                co_await zv::nextFrame();
            }
            std::string body;
            if (!failed(contentRequest)) {
                // Parsed where it lies, no copy, its pages given back as the parse goes.
                body = contentRequest.takeText();
            }
            if (failed(contentRequest)) {
                log("[Error] Get JSON: " + contentRequest.error());
                refreshFailed.invoke(FailureReason(contentRequest));
                refreshed = false;
            } else if (auto content = ContentFeed::consumeContent(std::move(body)); !content) {
                // A document that does not parse, is no content set or holds too many records
                // takes the failed-request path: the cached content and version stay.
                log("[Error] Get JSON: " + content.error());
                refreshFailed.invoke(FailureReason(contentRequest));
                refreshed = false;
            } else {
                LocalData downloaded = std::move(content).value();
                downloaded.version = serverVersion.value();
                // The set on display becomes the previous version (a first install has none).
                if (!data.version.VersionNumber.empty()) {
                    zv::Status kept = ContentCache::keepPrevious(zv::Runtime::current().storage());
                    if (kept) {
                        m_updatedFrom = data.version.VersionNumber.str();
                    } else {
                        log("DataController GetData: the previous content version is not kept: " +
                            kept.error());
                    }
                }
                ReplaceContent(std::move(downloaded));
                // SaveData logs a failure; the downloaded content is shown all the same and the
                // next start reads the cache it kept.
                SaveData().ignore();
                contentReplaced.invoke();
            }
            log("DataController GetData (hide load screen)");
            contentRequest = zv::HttpRequest(); // release the content request
        }
    } catch (const std::exception& e) {
        log(std::string("[Error] Get JSON: the refresh ended: ") + e.what());
        ended = true;
    } catch (...) {
        log("[Error] Get JSON: the refresh ended with an unknown exception");
        ended = true;
    }
    if (ended) {
        refreshed = false;
        try {
            refreshFailed.invoke(kEndedReason);
        } catch (...) {
            log("[Error] Get JSON: the failure could not be shown");
        }
    }
    refreshEnded.invoke(refreshed);
    log("DataController GetData finished");
}

zv::HttpOptions DataController::requestOptions(const zv::HttpClient& http) const {
    zv::HttpOptions options = http.options();
    options.deadlineSeconds = requestDeadlineSeconds;
    options.minAverageBytesPerSecond = minAverageBytesPerSecond;
    return options;
}

} // namespace zorvik
