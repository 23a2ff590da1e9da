/*
 * Fills the home screen from two shared sources: the content and saved data held by
 * DataController, and the game selected in AppController. On start it hands over to DataController
 * when one is registered, and otherwise fills the screen itself. Activating the screen or changing
 * the game ends in InitializeQuickAccess, which clears the removable rows and builds new camo
 * cards instead of updating old ones in place. A separate notice reports content trouble and leads
 * back into the refresh through RetryContent. Scene references are tested before use, so a scene
 * may leave some of them unset.
 */
#include "app/MainMenu.h"

#include "app/AppController.h"
#include "content/DataAccess.h"
#include "content/DataController.h"
#include "engine/platform/ZVDebug.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Binders.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Navigator.h"
#include "screens/camos/CamoController.h"
#include "screens/camos/CamosQuickAccess.h"
#include "screens/news/NewsPageView.h"

#include <array>

namespace zorvik {

void MainMenu::onEnable() {
    InitializeQuickAccess();
}

void MainMenu::start() {
    if (DataController* data = DataController::Instance()) {
        data->Initialize();
    } else {
        // A scene without content: show the home screen as it is.
        Initialize();
    }
}

void MainMenu::Initialize() {
    if (statsVersionText) {
        std::string text;
        if (const DataController* data = DataController::Instance()) {
            const Version& version = data->data.version;
            text.append(version.PublishDate.view());
            text.append("\n");
            text.append(version.VersionNumber.view());
        } else {
            // A bare line break keeps the two-line form of date above version, with both lines
            // blank.
            text = "\n";
        }
        statsVersionText->setText(std::move(text));
    }

    // Without an update note the box keeps its previous text and its button the previous action.
    if (const Guide* note = DataAccess::GetLatestAppUpdate(kAppUpdatesMenu)) {
        if (newsBox) {
            newsBox->setText(removeSmallTextTags(note->TextArea1));
        }
        if (newsBoxButton) {
            // Initialize may run again on the same button; without clearing, listeners would pile
            // up and one tap would run OpenNews several times.
            newsBoxButton->onClick.removeAllListeners();
            // One action: fill the news page with the update notes and open it.
            zv::ui::onTap(*newsBoxButton, *this, &MainMenu::OpenNews);
        }
    }

    ShowQuickAccessBox(false);
    InitializeQuickAccess();
}

void MainMenu::OpenNews() {
    zv::GameObject* page = newsPageView.get();
    if (page == nullptr) {
        return;
    }
    if (auto* view = page->getComponent<NewsPageView>()) {
        // Filled before it is shown, so the page does not appear with old or blank notes.
        view->Initialize();
    }
    zv::Navigator* navigator = zv::Navigator::current();
    // Without a navigator, or when it declines the page, the page is simply switched on in place.
    if (navigator == nullptr || !navigator->show(*page)) {
        page->setActive(true);
    }
}

void MainMenu::SetCODGame(const std::string& codGame) {
    zv::ZVDebug::Log("SetCODGame: " + codGame);
    if (AppController* app = AppController::Instance()) {
        // Must be set before RefreshQuickAccess at the end, because the rebuild reads the game
        // back through AppController::SelectedGame.
        app->codGame = codGame;
    }
    // Stored under the key that AppController::start reads, even when no AppController is
    // registered. The text is not checked, so a code without a button is stored as well.
    zv::Runtime::current().prefs().setString(AppController::kCODGameKey, codGame);

    const std::array<std::pair<const char*, zv::Ref<GameModeButton>*>, 3> buttons{{
        {"MW", &MWButton},
        {"CW", &CWButton},
        {"WZ", &WZButton},
    }};
    bool known = false;
    for (const auto& [code, button] : buttons) {
        known = known || codGame == code;
    }
    // The code is checked against the whole table first, so that an unknown one leaves the three
    // buttons as they are; going straight into the second loop would close them all.
    if (known) {
        for (const auto& [code, button] : buttons) {
            if (GameModeButton* b = button->get()) {
                if (codGame == code) {
                    b->Open();
                } else {
                    b->Close();
                }
            }
        }
    }
    RefreshQuickAccess();
}

void MainMenu::RefreshQuickAccess() {
    ShowQuickAccessBox(false);
    InitializeQuickAccess();
}

void MainMenu::ShowQuickAccessBox(bool show) {
    if (quickAccessInfoBox) {
        quickAccessInfoBox->setActive(show);
    }
}

void MainMenu::destroyAll() {
    if (!quickAccessContainer) {
        return;
    }
    for (zv::GameObject* child : quickAccessContainer->children()) {
        // Children are recognised by object name: renaming one of the two fixed rows in the scene
        // without changing its constant would get it destroyed at the next rebuild.
        if (child->name() != kNewsAndTipRow && child->name() != kComingThisWeekRow) {
            zv::destroy(child);
        }
    }
}

void MainMenu::InitializeQuickAccess() {
    destroyAll();

    // Tracked camos of the selected game (WZ: the CW multiplayer ones), newest first.
    DataController* data = DataController::Instance();
    // The old cards are already gone here, so without a DataController the area stays empty apart
    // from its fixed rows.
    if (data == nullptr) {
        return;
    }
    const std::string game = AppController::SelectedGame();
    const std::vector<SavedCamo>& savedCamos = data->savedData.savedCamos;
    std::size_t shown = 0;
    // The index is lowered inside the test, so the body sees size-1 down to 0 and an empty list
    // ends at once despite the unsigned type. With 8 matching records the cards come from indexes
    // 7 to 3.
    for (std::size_t i = savedCamos.size(); i-- > 0 && shown < kMaxCamoCards;) {
        const SavedCamo& record = savedCamos[i];
        // Mode 1 is CWGameMode::Multiplayer. For "MW" and "CW" the saved mode plays no part, so
        // zombies records also appear under "CW".
        const bool matches =
            game == "WZ" ? record.codGame == "CW" && record.nGameMode == 1 : record.codGame == game;
        if (record.isFavorite && matches) {
            // The reference takes the position in the full savedCamos list, not the number of the
            // card, since skipped records make the two differ.
            AddCamoQuickAccess(SavedCamoRef(zv::Ref<DataController>(data), i));
            ++shown;
        }
    }
}

CamosQuickAccess* MainMenu::AddCamoQuickAccess(const SavedCamoRef& savedCamo) {
    zv::GameObject* container = quickAccessContainer.get();
    if (container == nullptr || !camosQuickAccessTemplate) {
        return nullptr;
    }
    auto* card = camosQuickAccessTemplate.instantiate<CamosQuickAccess>(*container);
    if (card != nullptr) {
        card->Initialize(savedCamo);
    }
    return card;
}

// Copies the stretches between tags in one pass. In "a<size=60%>b" the tag is found at 1 and is 10
// characters long, so the search goes on at 11 and the result is "ab". Closing tags and other
// sizes stay in the text.
std::string MainMenu::removeSmallTextTags(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (true) {
        std::size_t hit = text.find(kSmallTextTag, pos);
        if (hit == std::string_view::npos) {
            out.append(text.substr(pos));
            return out;
        }
        out.append(text.substr(pos, hit - pos));
        pos = hit + kSmallTextTag.size();
    }
}

void MainMenu::ShowContentProblem(std::string_view reason) {
    const DataController* data = DataController::Instance();
    // A non-empty version number counts as content on display; ZorvikController::showLoadingScreen
    // uses the same test for its cached-content button, so the two should change together.
    const bool cached = data != nullptr && !data->data.version.VersionNumber.empty();
    if (contentNoticeTitle) {
        contentNoticeTitle->setText(std::string(cached ? kCachedContentTitle : kNoContentTitle));
    }
    if (contentNoticeText) {
        contentNoticeText->setText(std::string(reason));
    }
    if (zv::GameObject* dismiss = contentNoticeDismiss.get()) {
        // With nothing on display the notice cannot be dismissed, which leaves retrying as the way
        // on.
        dismiss->setActive(cached);
    }
    if (zv::GameObject* notice = contentNotice.get()) {
        notice->setActive(true);
    }
}

void MainMenu::HideContentProblem() {
    if (zv::GameObject* notice = contentNotice.get()) {
        notice->setActive(false);
    }
}

void MainMenu::RetryContent() {
    // Hidden before the refresh starts; hiding it afterwards could wipe out the notice of a new
    // failure.
    HideContentProblem();
    if (DataController* data = DataController::Instance()) {
        data->RefreshData();
    }
}

void MainMenu::DismissContentNotice() {
    HideContentProblem();
}

} // namespace zorvik
