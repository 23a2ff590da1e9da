/*
 * Shows the app and content versions and the data folder, and moves saved data out to and in from
 * one fixed transfer file. Export and Import do nothing without a DataController and otherwise
 * report their outcome in the status label. Import works in stages, read, merge, swap in and save,
 * and a failure at any of them leaves the saved data in memory as it was.
 */
#include "screens/settings/SettingsView.h"

#include "content/DataController.h"
#include "content/SavedDataFile.h"
#include "content/SavedDataTransfer.h"
#include "engine/platform/Log.h"
#include "engine/platform/ZVDebug.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Label.h"

#include <utility>

namespace zorvik {

// Export writes the file that Import reads, so both must take its path from here. A current
// runtime is required.
std::filesystem::path SettingsView::TransferFile() {
    return std::filesystem::absolute(
        zv::Runtime::current().storage().pathOf(SavedDataTransfer::kFileName));
}

std::string SettingsView::AppVersion() {
    return ZV_VERSION;
}

// Number 12 with the date "May 3" reads "12 (May 3)", and without a date just "12". Both come from
// content data, so they pass through printable before being shown.
std::string SettingsView::ContentVersion() {
    const DataController* data = DataController::Instance();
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
    // An empty text hides the status label, so no earlier result is shown when the view opens.
    showStatus("");
}

void SettingsView::Export() {
    DataController* data = DataController::Instance();
    if (data == nullptr) {
        return;
    }
    auto written = SavedDataTransfer::exportTo(data->savedData, TransferFile());
    if (!written) {
        showStatus("not exported: " + written.error());
        zv::ZVDebug::Log("Export: " + written.error());
        return;
    }
    zv::ZVDebug::Log(written.value());
    showStatus(written.value());
}

void SettingsView::Import() {
    DataController* data = DataController::Instance();
    if (data == nullptr) {
        return;
    }
    const std::filesystem::path file = TransferFile();
    auto imported = SavedDataTransfer::readFile(file);
    if (!imported) {
        showStatus("nothing imported: " + imported.error());
        zv::ZVDebug::Log("Import: " + imported.error());
        return;
    }
    // Merged on a copy: a failed save leaves the saved data in memory as the file has it.
    SavedData merged = data->savedData;
    // If the merge fails, only the copy is affected and it is dropped on return.
    auto report = SavedDataTransfer::merge(merged, imported.value());
    if (!report) {
        showStatus("nothing imported: " + report.error());
        zv::ZVDebug::Log("Import: " + report.error());
        return;
    }
    const std::filesystem::path target = std::filesystem::absolute(
        zv::Runtime::current().storage().pathOf(SavedDataFile::kFileName));
    std::string text;
    for (const std::string& line : report.value().summary()) {
        text += line + "\n";
    }
    // When the file brings nothing new, the copy is discarded and nothing is written to disk.
    if (report.value().changed()) {
        // Save takes no data argument, so the merged data has to be in place before the call. The
        // old data is kept aside and moved back if the save fails.
        SavedData previous = std::exchange(data->savedData, std::move(merged));
        if (zv::Status saved = data->Save(); !saved) {
            data->savedData = std::move(previous);
            showStatus("nothing imported: cannot save " + zv::Log::printable(target.string()) +
                       " (" + saved.error() + ")");
            return;
        }
        text += "saved " + zv::Log::printable(target.string());
    } else {
        text += "nothing new: " + zv::Log::printable(target.string()) + " is unchanged";
    }
    // The detailed lines go to the log, while the label gets the shorter summary. A failed save
    // has already returned, so neither reports an import that was undone.
    for (const std::string& line : report.value().lines) {
        zv::ZVDebug::Log("Import: " + line);
    }
    showStatus(text);
}

void SettingsView::showStatus(const std::string& text) {
    if (statusText) {
        statusText->setText(text);
        // The label is active only while it has something to say.
        statusText->gameObject().setActive(!text.empty());
    }
}

} // namespace zorvik
