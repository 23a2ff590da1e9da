#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace zv {
class Label;
}

namespace zorvik {

class Toast;

// The settings screen: the app's and the content's versions, the data folder, and the moving of
// saved data to another device. EXPORT writes the saved data as a saved-data document to a file
// of the data folder (SavedDataTransfer::kFileName); IMPORT merges the document found there
// into the saved data and saves it. Each says what it did in a player's words (what was written
// or merged, and where; the counts as `zorvik export` and `zorvik import` give them) and
// confirms it on the message band.
class SettingsView : public zv::Component {
public:
    zv::Ref<zv::Label> appVersionText;
    zv::Ref<zv::Label> contentVersionText;
    zv::Ref<zv::Label> dataFolderText;
    zv::Ref<zv::Label> transferFileText;
    zv::Ref<zv::Label> statusText;
    zv::Ref<Toast> toast;
    // Shown while the demo content is on display and its next version is not in use yet.
    zv::ObjectRef demoUpdateBox;
    zv::ObjectRef demoUpdateButton;
    zv::Ref<zv::Label> demoUpdateStatus;

    // Fills the texts (each time the screen is shown) and clears the last status.
    void Initialize();
    // EXPORT's action.
    void Export();
    // IMPORT's action.
    void Import();
    // BRING THE DEMO UPDATE's action: a sync of the demo content's next version.
    void BringDemoUpdate();
    static constexpr std::string_view kDemoUpdateComing =
        "The demo update is on its way. WHAT CHANGED on the home screen lists what it changed.";

    // The document EXPORT writes and IMPORT reads.
    static std::filesystem::path TransferFile();
    // "0.1.0".
    static std::string AppVersion();
    // "2026.12.23-demo (December 23, 2026)", or "none yet" before any content.
    static std::string ContentVersion();

    // What a failed write of a file means for the player: "the data folder is read-only",
    // "the data folder is full", or the system's words in brackets.
    static std::string WriteFailureWords(const std::string& error);

private:
    void showStatus(const std::string& text);
};

} // namespace zorvik
