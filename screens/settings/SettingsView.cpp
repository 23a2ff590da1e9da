/*
 * Shows versions and paths, and moves saved data through one transfer file in the storage folder.
 * Export writes DataController's saved data to that file; Import reads it, merges it into a copy,
 * and puts the copy in place only when the merge changed something. Both report through showStatus
 * and, when they succeed, the toast. Initialize resets what earlier actions left on the screen, so
 * it has to run again at each showing.
 */
#include "screens/settings/SettingsView.h"

#include "content/DataController.h"
#include "content/SavedDataFile.h"
#include "content/SavedDataTransfer.h"
#include "engine/platform/Log.h"
#include "engine/platform/ZVDebug.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "widgets/Toast.h"

#include <cerrno>
#include <cstring>

#include <utility>

namespace zorvik {

// Made absolute because the status texts show this path, or its folder, to the player, who has to
// find it outside the app.
std::filesystem::path SettingsView::TransferFile() {
    return std::filesystem::absolute(
        zv::Runtime::current().storage().pathOf(SavedDataTransfer::kFileName));
}

std::string SettingsView::AppVersion() {
    return ZV_VERSION;
}

std::string SettingsView::ContentVersion() {
    const DataController* data = DataController::Instance();
    // No controller and an empty version number give the same answer; the date is added in
    // brackets only when there is one.
    if (data == nullptr || data->data.version.VersionNumber.empty()) {
        return "none yet";
    }
    const Version& version = data->data.version;
    std::string text = zv::Log::printable(version.VersionNumber.view());
    if (!version.PublishDate.empty()) {
        text += " (" + zv::Log::printable(version.PublishDate.view()) + ")";
    }
    return text;
}

void SettingsView::Initialize() {
    if (appVersionText) {
        appVersionText->setText(AppVersion());
    }
    if (contentVersionText) {
        contentVersionText->setText(ContentVersion());
    }
    if (dataFolderText) {
        dataFolderText->setText(zv::Log::printable(
            std::filesystem::absolute(zv::Runtime::current().storage().folder()).string()));
    }
    if (transferFileText) {
        transferFileText->setText(std::string(SavedDataTransfer::kFileName));
    }
    // An empty text also hides the label, so the result of an earlier export or import is gone.
    showStatus("");
    const DataController* data = DataController::Instance();
    if (zv::GameObject* box = demoUpdateBox.get()) {
        box->setActive(data != nullptr && data->OffersDemoUpdate());
    }
    if (zv::GameObject* button = demoUpdateButton.get()) {
        // BringDemoUpdate hides the button after a tap. It is turned on again here, while the box
        // around it decides whether the offer is seen at all.
        button->setActive(true);
    }
    if (demoUpdateStatus) {
        demoUpdateStatus->gameObject().setActive(false);
    }
}

void SettingsView::BringDemoUpdate() {
    DataController* data = DataController::Instance();
    // The box was set when the screen was last initialized, so the offer is checked again at the
    // tap.
    if (data == nullptr || !data->OffersDemoUpdate()) {
        return;
    }
    data->BringDemoUpdate();
    if (zv::GameObject* button = demoUpdateButton.get()) {
        button->setActive(false);
    }
    if (demoUpdateStatus) {
        demoUpdateStatus->setText(std::string(kDemoUpdateComing));
        demoUpdateStatus->gameObject().setActive(true);
    }
}

// The error arrives as text only, so its cause is found by searching for the system's own message
// for each code. For example, an error containing the message of ENOSPC gives "the data folder is
// full". An error that matches none of the codes is quoted whole.
std::string SettingsView::WriteFailureWords(const std::string& error) {
    const auto says = [&error](int code) {
        return error.find(std::strerror(code)) != std::string::npos;
    };
    if (says(EROFS) || says(EACCES) || says(EPERM)) {
        return "the data folder is read-only";
    }
    if (says(ENOSPC) || says(EDQUOT)) {
        return "the data folder is full";
    }
    return "the file could not be written (" + error + ")";
}

// Writes the saved data held in memory and leaves it unchanged. A failure goes to the status in
// the player's words and to the log in the original ones, with no toast.
void SettingsView::Export() {
    DataController* data = DataController::Instance();
    if (data == nullptr) {
        return;
    }
    const std::filesystem::path file = TransferFile();
    auto written = SavedDataTransfer::exportTo(data->savedData, file);
    if (!written) {
        showStatus("Your saved data was not exported: " + WriteFailureWords(written.error()) + ".");
        zv::ZVDebug::Log("Export: " + written.error());
        return;
    }
    zv::ZVDebug::Log(written.value());
    showStatus("Exported " + SavedDataTransfer::describe(data->savedData) + " to\n" +
               zv::Log::printable(file.string()) +
               "\nCopy that file into the data folder of the other device and tap IMPORT there.");
    if (toast) {
        toast->Show("Saved data exported.");
    }
}

// Checks in order that the file exists, can be read and can be merged. Each failure returns before
// the saved data in memory is touched.
void SettingsView::Import() {
    DataController* data = DataController::Instance();
    if (data == nullptr) {
        return;
    }
    const std::filesystem::path file = TransferFile();
    // Passing an error code selects the overload of exists that reports a file system error here
    // instead of throwing.
    std::error_code missing;
    if (!std::filesystem::exists(file, missing)) {
        showStatus(std::string("There is no ") + std::string(SavedDataTransfer::kFileName) +
                   " to import. Put the file that EXPORT wrote on the other device into this "
                   "device's data folder,\n" +
                   zv::Log::printable(file.parent_path().string()) + "\nand tap IMPORT again.");
        return;
    }
    auto imported = SavedDataTransfer::readFile(file);
    if (!imported) {
        showStatus(std::string("Nothing was imported: ") +
                   std::string(SavedDataTransfer::kFileName) +
                   " is not saved data this app can read (" + imported.error() + ").");
        zv::ZVDebug::Log("Import: " + imported.error());
        return;
    }
    // Merged on a copy: a failed save leaves the saved data in memory as the file has it.
    SavedData merged = data->savedData;
    auto report = SavedDataTransfer::merge(merged, imported.value());
    if (!report) {
        showStatus(std::string("Nothing was imported: ") +
                   std::string(SavedDataTransfer::kFileName) + " does not fit your saved data (" +
                   report.error() + ").");
        zv::ZVDebug::Log("Import: " + report.error());
        return;
    }
    const std::filesystem::path target = std::filesystem::absolute(
        zv::Runtime::current().storage().pathOf(SavedDataFile::kFileName));
    // The counts as `zorvik import` gives them, one line each.
    std::string text = std::string("From ") + std::string(SavedDataTransfer::kFileName) + ":\n";
    for (const std::string& line : report.value().summary()) {
        text += line + "\n";
    }
    if (report.value().changed()) {
        // Save takes no argument, so the merged data must be in place before the call. The old
        // data is kept aside and put back when saving fails, so memory does not hold an import
        // that the player was told did not happen.
        SavedData previous = std::exchange(data->savedData, std::move(merged));
        if (zv::Status saved = data->Save(); !saved) {
            data->savedData = std::move(previous);
            showStatus("Nothing was imported: your saved data could not be saved (" +
                       WriteFailureWords(saved.error()) + ").");
            return;
        }
        text +=
            "Your saved data now holds them: saved in " + zv::Log::printable(target.string()) + ".";
        if (toast) {
            toast->Show("Saved data imported.");
        }
    } else {
        // Importing the same file a second time can end here: nothing changed, so nothing is
        // written.
        text += "Nothing new: your saved data already holds all of it.";
        if (toast) {
            toast->Show("Nothing new to import.");
        }
    }
    // Reached after a successful save or when there was nothing new; a failed save returns earlier
    // and logs none of these lines.
    for (const std::string& line : report.value().lines) {
        zv::ZVDebug::Log("Import: " + line);
    }
    showStatus(text);
}

void SettingsView::showStatus(const std::string& text) {
    if (statusText) {
        statusText->setText(text);
        // The label is active exactly when it has text, so callers hide it by passing an empty
        // string.
        statusText->gameObject().setActive(!text.empty());
    }
}

} // namespace zorvik
