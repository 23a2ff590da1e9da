/*
 * Fills and drives the home screen from `m_app`, a snapshot of the selected game, the app
 * controller and the data controller. Entry points such as enabling, the content fill and a game
 * change call readApp first, and the steps below them take the game and data from that snapshot,
 * so a step run without a fresh read works on older state. The quick access is cleared and rebuilt
 * as a whole from the saved data. Its cells carry copies of their loadout or chart, which a tap
 * hands to OpenLoadout or OpenChart. The content notice is separate and follows how refreshes end.
 */
#include "screens/home/MainMenu.h"

#include "app/AppController.h"
#include "content/DataAccess.h"
#include "content/DataController.h"
#include "content/Definitions.h"
#include "content/Games.h"
#include "content/Guide.h"
#include "engine/graphics/RichText.h"
#include "engine/platform/Log.h"
#include "engine/platform/ZVDebug.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Binders.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Navigator.h"
#include "screens/camos/CamoController.h"
#include "screens/changes/WhatChangedView.h"
#include "screens/charts/StatChartsView.h"
#include "screens/home/CamoBoxQuickAccess.h"
#include "screens/home/CamosQuickAccess.h"
#include "screens/home/QuickAccessCell.h"
#include "screens/home/QuickAccessInfoView.h"
#include "screens/home/QuickAccessRow.h"
#include "screens/news/NewsPageView.h"
#include "screens/weapons/WeaponStatAttachmentsGroup.h"
#include "screens/weapons/WeaponStatCard.h"
#include "stats/ContentDiff.h"
#include "stats/ZVUIHelper.h"

#include <array>
#include <optional>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace zorvik {

void MainMenu::readApp() {
    // The braces fill AppState in the order of its fields (game, app, data), so the two must
    // change together. A game chosen elsewhere is not seen here until the next call.
    m_app = {AppController::SelectedGame(), AppController::Instance(), DataController::Instance()};
}

void MainMenu::onEnable() {
    // Comes first because both calls below take the game from `m_app`; without it they would show
    // the state of the previous entry.
    readApp();
    ShowSelectedGame();
    buildQuickAccess();
}

void MainMenu::start() {
    readApp();
    ShowSelectedGame();
}

void MainMenu::ShowSelectedGame() {
    const std::string& game = m_app.game;
    // A button the scene left out is skipped, and the others still follow the game.
    for (const zv::Ref<GameModeButton>* button : {&MWButton, &CWButton, &WZButton}) {
        if (GameModeButton* b = button->get()) {
            b->SetButtonState(game);
        }
    }
}

void MainMenu::Initialize() {
    readApp();
    // Two lines of text, the publish date and then the version number. Without a data controller a
    // lone line break is set, which clears an older version but still gives two lines.
    if (statsVersionText) {
        std::string text;
        if (const DataController* data = m_app.data.get()) {
            const Version& version = data->data.version;
            text.append(version.PublishDate.view());
            text.append("\n");
            text.append(version.VersionNumber.view());
        } else {
            text = "\n";
        }
        statsVersionText->setText(std::move(text));
    }

    // Without a note the news box keeps the text and tap action it already had.
    if (const Guide* note = DataAccess::GetLatestAppUpdate(kAppUpdatesMenu)) {
        if (newsBox) {
            newsBox->setText(removeSmallTextTags(note->TextArea1));
        }
        if (newsBoxButton) {
            // This fill runs again when the content is replaced. If listeners piled up, one tap
            // after three fills would run OpenNews three times.
            newsBoxButton->onClick.removeAllListeners();
            // One action: fill the news page with the update notes and open it.
            zv::ui::onTap(*newsBoxButton, *this, &MainMenu::OpenNews);
        }
    }

    InitializeWhatChanged();
    // The rebuild below replaces the camo cards, so the detail box opened from one of them is
    // hidden first.
    ShowQuickAccessBox(false);
    buildQuickAccess();
}

void MainMenu::InitializeWhatChanged() {
    zv::Label* label = whatChangedText.get();
    const DataController* data = m_app.data.get();
    if (zv::GameObject* box = whatChangedBox.get()) {
        // The box and its line follow different conditions: the box needs a kept previous version,
        // the line a version this run updated from. With the first but not the second, the box
        // shows the general hint.
        box->setActive(data != nullptr && data->HasPreviousContent());
    }
    if (label == nullptr) {
        return;
    }
    const std::string& game = m_app.game;
    if (data == nullptr || data->UpdatedFrom().empty()) {
        label->setText(std::string(kWhatChangedHint));
        return;
    }
    const std::string& from = data->UpdatedFrom();
    const std::string to = data->data.version.VersionNumber.str();
    // A line is worked out once for each game and version pair, then reused, so switching from MW
    // to CW and back does not compare the contents again. All three parts must match, since an
    // update changes `to` and with it the meaning of the line.
    for (const ChangedLine& line : m_changedLines) {
        if (line.game == game && line.from == from && line.to == to) {
            label->setText(line.text);
            return;
        }
    }
    // When the previous content cannot be had, the hint takes the place of the comparison and is
    // stored below like any other line.
    const std::optional<LocalData> previous = data->PreviousContent();
    std::string text = previous ? zv::RichText::literal(WhatChangedView::ChangedSince(
                                      ContentDiff::Compute(*previous, data->data, game)))
                                : std::string(kWhatChangedHint);
    // Stores a copy of `text` before the next line moves it into the label; swapped, the stored
    // line would be taken from a moved-from string.
    m_changedLines.push_back({game, from, to, text});
    label->setText(std::move(text));
}

void MainMenu::OpenNews() {
    zv::GameObject* page = newsPageView.get();
    if (page == nullptr) {
        return;
    }
    // The page is filled before it is shown, so it opens with the current notes.
    if (auto* view = page->getComponent<NewsPageView>()) {
        view->Initialize();
    }
    zv::Navigator* navigator = zv::Navigator::current();
    if (navigator == nullptr || !navigator->show(*page)) {
        page->setActive(true);
    }
}

void MainMenu::SetCODGame(const std::string& codGame) {
    zv::ZVDebug::Log("SetCODGame: " + codGame);
    // Reads the controllers for this tap. The game it reads is still the one selected before,
    // which is why `m_app.game` is set again below.
    readApp();
    if (AppController* app = m_app.app.get()) {
        app->codGame = codGame;
        // Keeps the snapshot in step with the controller. InitializeWhatChanged and
        // RefreshQuickAccess at the end do not read the app again, so without this they would show
        // the former game.
        m_app.game = codGame;
    }
    zv::Runtime::current().prefs().setString(AppController::kCODGameKey, codGame);

    const std::array<std::pair<const char*, zv::Ref<GameModeButton>*>, 3> buttons{{
        {"MW", &MWButton},
        {"CW", &CWButton},
        {"WZ", &WZButton},
    }};
    // The buttons change only for a code in the table. For any other code none is opened or
    // closed, so the screen does not end up with all three closed.
    bool known = false;
    for (const auto& [code, button] : buttons) {
        known = known || codGame == code;
    }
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
    // Both parts depend on the game, so they are refreshed last, once the snapshot holds the new
    // one.
    InitializeWhatChanged();
    RefreshQuickAccess();
}

void MainMenu::RefreshQuickAccess() {
    ShowQuickAccessBox(false);
    buildQuickAccess();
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
    // The three named rows belong to the scene and are not recreated by a rebuild. The hint row
    // must stay because buildQuickAccess finds it by name to switch it on or off.
    for (zv::GameObject* child : quickAccessContainer->children()) {
        if (child->name() != kNewsAndTipRow && child->name() != kComingThisWeekRow &&
            child->name() != kCamoHintRow) {
            zv::destroy(child);
        }
    }
}

namespace {

// What a chart cell says under the chart's name: its stat as the selected game names it, with
// the body option of a damage stat.
std::string chartDetail(const StatChart& chart) {
    std::string detail = ZVUIHelper::GetStatLabel(chart.statName);
    if (Definitions::IsDamageStat(chart.statName)) {
        if (auto bodyOption = Definitions::BodyOptionDefinitions.get(chart.bodyOption)) {
            // The separator is added only after a label: label "A" with option "B" gives "A  ·
            // B", while an empty label gives just "B".
            detail.append(detail.empty() ? "" : "  \u00B7  ").append(*bodyOption);
        }
    }
    return detail;
}

// Shows a screen through the navigator (so that BACK returns home), or by itself without one.
void showScreen(zv::GameObject& screen) {
    zv::Navigator* navigator = zv::Navigator::current();
    // A navigator that turns the screen down is treated like a missing one, so the screen is
    // activated either way.
    if (navigator == nullptr || !navigator->show(screen)) {
        screen.setActive(true);
    }
}

} // namespace

void MainMenu::InitializeQuickAccess() {
    readApp();
    buildQuickAccess();
}

void MainMenu::buildQuickAccess() {
    // Clearing comes before the data check, so without a data controller no cells of older data
    // stay behind.
    destroyAll();

    DataController* data = m_app.data.get();
    if (data == nullptr) {
        return;
    }
    const std::string& game = m_app.game;
    const SavedData& saved = data->savedData;

    // Tracked camos of the selected game (WZ: the CW multiplayer ones), newest first.
    const std::vector<SavedCamo>& savedCamos = saved.savedCamos;
    std::size_t shown = 0;
    // The test lowers `i` before the body uses it: three records are visited as 2, 1, 0. With no
    // records the test fails at once and the wrapped index is not used.
    for (std::size_t i = savedCamos.size(); i-- > 0 && shown < kMaxCamoCards;) {
        const SavedCamo& record = savedCamos[i];
        const bool matches = Games::IsWZ(game)
                                 ? Games::IsCW(record.codGame) && record.nGameMode == 1
                                 : record.codGame == game;
        if (record.isFavorite && matches) {
            AddCamoQuickAccess(SavedCamoRef(zv::Ref<DataController>(data), i));
            // Counts matching records, not cards built, so the limit and the hint below depend on
            // what is tracked and not on whether a template was there.
            ++shown;
        }
    }

    if (zv::GameObject* hint = quickAccessContainer->findChild(kCamoHintRow)) {
        hint->setActive(shown == 0);
    }

    // Loadouts of the selected game's weapons, in saved order (the oldest first).
    std::vector<const Loadout*> loadouts;
    if (!saved.Loadouts.empty()) {
        // Holds views of the weapon tags, not copies, so the weapons must outlive the set.
        std::unordered_set<std::string_view> tags;
        for (const Weapon& weapon : data->Weapons()) {
            tags.insert(weapon.WeaponTag.view());
        }
        for (const Loadout& loadout : saved.Loadouts) {
            if (loadouts.size() == kMaxLoadouts) {
                break;
            }
            // A loadout without a matching weapon is passed over and does not use up one of the
            // four places.
            if (tags.contains(loadout.WeaponTag.view())) {
                loadouts.push_back(&loadout);
            }
        }
    }
    // Stat charts of every game, newest first.
    std::vector<const StatChart*> charts;
    // Counts down as for the camos: with six charts saved, 5, 4, 3 and 2 are taken and the two
    // oldest are left out.
    for (std::size_t i = saved.statCharts.size(); i-- > 0 && charts.size() < kMaxCharts;) {
        charts.push_back(&saved.statCharts[i]);
    }

    // Loadouts, then charts, two to a row with one count: an odd item opens a new row on its
    // left, an even one takes the right of the row opened last (so a chart may share a row with
    // the last loadout). A missing slot leaves its item out.
    std::size_t count = 0;
    // Kept between calls so that an even item finds the row its left neighbour opened. With three
    // loadouts and two charts the rows are loadout and loadout, loadout and chart, then a chart
    // alone on the left.
    QuickAccessRow* row = nullptr;
    auto nextCell = [&](const zv::Template& cellTemplate) -> QuickAccessCell* {
        // Goes up even when no cell can be made, so a missing slot or template does not shift
        // later items to the other side.
        ++count;
        if (count % 2 == 1) {
            row = AddQuickAccessRow();
        }
        zv::GameObject* slot = nullptr;
        if (row != nullptr) {
            slot = (count % 2 == 1 ? row->cellLeft : row->cellRight).get();
        }
        return slot != nullptr ? AddQuickAccessCell(*slot, cellTemplate) : nullptr;
    };
    for (const Loadout* loadout : loadouts) {
        zv::Log::info(loadout->LoadoutName.view());
        std::string weaponName;
        // A tag that finds no weapon leaves the name empty; the cell is still made under the
        // loadout's own name.
        if (const Weapon* weapon = DataAccess::GetWeaponByTag(loadout->WeaponTag)) {
            weaponName = weapon->WeaponName.str();
        }
        if (QuickAccessCell* cell = nextCell(loadoutQuickAccessCellTemplate)) {
            cell->Initialize(loadout->LoadoutName.str(), std::move(weaponName));
            if (cell->button) {
                cell->button->onClick.removeAllListeners();
                // A copy: the saved loadouts may change before the tap.
                zv::ui::onTap(*cell->button, *this, &MainMenu::OpenLoadout, Loadout(*loadout));
            }
        }
    }
    // Continues the same count, so after an odd number of loadouts the first chart goes on the
    // right of their last row.
    for (const StatChart* chart : charts) {
        if (QuickAccessCell* cell = nextCell(chartQuickAccessCellTemplate)) {
            cell->Initialize(chart->Name.str(), chartDetail(*chart));
            if (cell->button) {
                cell->button->onClick.removeAllListeners();
                // Passes a copy for the same reason as the loadouts: `chart` points into the saved
                // list, which may change before the tap.
                zv::ui::onTap(*cell->button, *this, &MainMenu::OpenChart, StatChart(*chart));
            }
        }
    }
}

CamosQuickAccess* MainMenu::AddCamoQuickAccess(const SavedCamoRef& savedCamo) {
    zv::GameObject* container = quickAccessContainer.get();
    if (container == nullptr || !camosQuickAccessTemplate) {
        return nullptr;
    }
    auto* card = camosQuickAccessTemplate.instantiate<CamosQuickAccess>(*container);
    if (card == nullptr) {
        return nullptr;
    }
    // The card's boxes open this screen's detail panel and tell it when a camo stops being
    // tracked.
    zv::Ref<QuickAccessInfoView> info =
        quickAccessInfo ? quickAccessInfo->getComponent<QuickAccessInfoView>() : nullptr;
    zv::Ref<MainMenu> self(this);
    for (zv::Ref<CamoBoxQuickAccess>* field : card->boxes()) {
        // A card's template may leave boxes out; the ones present share the single detail panel in
        // `info`.
        if (CamoBoxQuickAccess* box = field->get()) {
            box->infoView = info;
            box->onOpened.addListener(self, [self] { self->ShowQuickAccessBox(true); });
            zv::ui::onChange(box->onTrackingStopped, *this, &MainMenu::RefreshQuickAccess);
        }
    }
    const DataController* data = m_app.data.get();
    // The card gets a null content pointer when there is no data controller.
    card->Initialize(savedCamo, data != nullptr ? &data->data : nullptr);
    return card;
}

QuickAccessRow* MainMenu::AddQuickAccessRow() {
    zv::GameObject* container = quickAccessContainer.get();
    if (container == nullptr || !quickAccessRowTemplate) {
        return nullptr;
    }
    return quickAccessRowTemplate.instantiate<QuickAccessRow>(*container);
}

QuickAccessCell* MainMenu::AddQuickAccessCell(zv::GameObject& cell,
                                              const zv::Template& cellTemplate) {
    if (!cellTemplate) {
        return nullptr;
    }
    return cellTemplate.instantiate<QuickAccessCell>(cell);
}

void MainMenu::OpenLoadout(const Loadout& loadout) {
    WeaponStatCard* card = weaponStatCard.get();
    // The weapon is looked up at the tap and not when the cell was built, so the card opens on the
    // content now on display.
    const Weapon* weapon = DataAccess::GetWeaponByTag(loadout.WeaponTag);
    if (card == nullptr || weapon == nullptr) {
        // The content changed since the cell was built (a rebuild follows it).
        zv::ZVDebug::Log("Quick access: no weapon " + loadout.WeaponTag.str() + " for loadout " +
                         loadout.LoadoutName.str());
        return;
    }
    // A copy: opening the card replaces the controller's weapon.
    const std::string weaponName = weapon->WeaponName.str();
    // The card must be on the weapon before the loadout is loaded into its attachment slots; the
    // screen is shown last, already filled.
    card->Initialize(weaponName);
    if (card->weaponStatAttachmentsGroup) {
        card->weaponStatAttachmentsGroup->LoadLoadout(loadout);
    }
    showScreen(card->gameObject());
}

void MainMenu::OpenChart(const StatChart& chart) {
    StatChartsView* view = statChartsView.get();
    if (view == nullptr) {
        return;
    }
    // First the screen (its entry starts an empty chart), then the saved chart on it.
    showScreen(view->gameObject());
    view->Load(chart);
}

void MainMenu::ShowContentProblem(std::string_view reason) {
    readApp();
    const DataController* data = m_app.data.get();
    // An empty version number counts as no content on display. It decides both the title and
    // whether the notice can be dismissed, so a player with nothing to see behind the notice
    // cannot close it with the dismiss button.
    const bool cached = data != nullptr && !data->data.version.VersionNumber.empty();
    if (contentNoticeTitle) {
        contentNoticeTitle->setText(std::string(cached ? kCachedContentTitle : kNoContentTitle));
    }
    if (contentNoticeText) {
        contentNoticeText->setText(std::string(reason));
    }
    if (zv::GameObject* dismiss = contentNoticeDismiss.get()) {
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

void MainMenu::OnRefreshEnded(bool refreshed) {
    // A failed refresh leaves the notice as it is; its text comes from ShowContentProblem.
    if (refreshed) {
        HideContentProblem();
    }
}

void MainMenu::RetryContent() {
    // Hidden before the refresh starts. Done afterwards, it could wipe out a new problem reported
    // while RefreshData runs.
    HideContentProblem();
    readApp();
    if (DataController* data = m_app.data.get()) {
        data->RefreshData();
    }
}

void MainMenu::DismissContentNotice() {
    HideContentProblem();
}

} // namespace zorvik
