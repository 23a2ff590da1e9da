/*
 * Lists one weapon's saved loadouts and lets a tap load one, delete it or add it to the
 * comparison. The two Initialize operations store the controllers and pass a weapon tag to show,
 * which clears the pane, collects the matching records as index and ID, and gives the row list one
 * callback to build a row and one to fill it. Tap handlers carry a row's slot, which loadoutAt
 * turns into a line and then a record at the time of the tap. The controllers must be stored
 * before show runs, since savedLoadouts reads the list through them.
 */
#include "screens/weapons/LoadoutView.h"

#include "app/WeaponStatController.h"
#include "content/DataController.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Binders.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/NavigationButton.h"
#include "engine/ui/Navigator.h"
#include "screens/compare/CompareWeaponsController.h"
#include "screens/weapons/LoadoutRow.h"
#include "screens/weapons/WeaponStatAttachmentsGroup.h"
#include "screens/weapons/WeaponStatCard.h"
#include "widgets/Toast.h"
#include "widgets/ViewportRowCulling.h"

#include <optional>
#include <utility>

namespace zorvik {

std::vector<Loadout>* LoadoutView::savedLoadouts() const {
    DataController* data = m_controllers.data.get();
    return data != nullptr ? &data->savedData.Loadouts : nullptr;
}

zv::GameObject& LoadoutView::rows() const {
    zv::GameObject* container = rowContainer.get();
    return container != nullptr ? *container : gameObject();
}

void LoadoutView::destroyAll() {
    m_lines.clear();
    if (ViewportRowCulling* list = rowList.get()) {
        list->clearLines();
    }
    // Puts the row container back at its origin, so a list shown after a scrolled one does not
    // start at the old offset.
    rows().rect.anchoredPosition = {0, 0};
}

void LoadoutView::Initialize(const CardControllers& controllers) {
    m_controllers = controllers;
    const WeaponStatController* stats = controllers.stats.get();
    if (stats == nullptr || !stats->currentWeapon) {
        destroyAll();
        return;
    }
    show(stats->currentWeapon->WeaponTag, false);
}

void LoadoutView::InitializeForWeapon(const Weapon& weapon, const CardControllers& controllers) {
    m_controllers = controllers;
    const DataController* data = controllers.data.get();
    // The pointer addresses `weapon` itself but shares ownership of the content owner, so holding
    // it keeps that owner alive until a later tap in compareAt; the weapon is not copied.
    m_compareWeapon = std::shared_ptr<const Weapon>(
        data != nullptr ? data->ContentOwner() : ContentLifetime(), &weapon);
    show(weapon.WeaponTag, true);
}

void LoadoutView::show(std::string_view weaponTag, bool forCompare) {
    destroyAll();
    ViewportRowCulling* list = rowList.get();
    const std::vector<Loadout>* saved = savedLoadouts();
    if (list == nullptr || saved == nullptr || !loadoutRowTemplate) {
        return;
    }
    // Must be set before showLines, because makeRow reads it to choose the handlers of each row.
    m_forCompare = forCompare;
    // The saved loadouts of the weapon, in stored order.
    for (std::size_t i = 0; i < saved->size(); ++i) {
        if ((*saved)[i].WeaponTag == weaponTag) {
            // With saved records for weapons A, B, A, the lines for A are index 0 and index 2,
            // which bindRow numbers 1 and 2.
            m_lines.push_back({i, std::string((*saved)[i].LoadoutID)});
        }
    }
    if (zv::Label* empty = emptyState.get()) {
        empty->setText(forCompare ? kEmptyForCompare : kEmpty);
        empty->gameObject().setActive(m_lines.empty());
    }
    // Both callbacks go through this Ref and check it on each call: once the view is gone, make
    // returns null and bind does nothing.
    zv::Ref<LoadoutView> self(this);
    list->showLines({.count = m_lines.size(),
                     .make =
                         [self](zv::GameObject& content, std::size_t slot) {
                             LoadoutView* view = self.get();
                             return view != nullptr ? view->makeRow(content, slot) : nullptr;
                         },
                     .bind =
                         [self](zv::GameObject& row, std::size_t line) {
                             if (const LoadoutView* view = self.get()) {
                                 view->bindRow(row, line);
                             }
                         }});
}

// Handlers are bound to the slot and not to a line, because bind can give the same row object
// another line later; a line number fixed here would then act on the wrong loadout.
zv::GameObject* LoadoutView::makeRow(zv::GameObject& content, std::size_t slot) {
    zv::GameObject& made = loadoutRowTemplate.instantiate(content);
    auto* row = made.getComponent<LoadoutRow>();
    if (row == nullptr) {
        return &made;
    }
    if (auto* nav = made.getComponentInChildren<zv::NavigationButton>(true)) {
        nav->navigationEnabled = m_forCompare;
        if (m_forCompare) {
            nav->category = kCompareCategory;
            nav->name = kCompareName;
        }
    }
    if (row->button) {
        if (m_forCompare) {
            zv::ui::onTap(*row->button, *this, &LoadoutView::compareAt, slot);
        } else {
            zv::ui::onTap(*row->button, *this, &LoadoutView::loadAt, slot);
        }
    }
    if (row->deleteButton) {
        if (m_forCompare) {
            row->deleteButton->gameObject().setActive(false);
        } else {
            zv::ui::onTap(*row->deleteButton, *this, &LoadoutView::removeAt, slot);
        }
    }
    return &made;
}

void LoadoutView::bindRow(zv::GameObject& object, std::size_t line) const {
    auto* row = object.getComponent<LoadoutRow>();
    std::vector<Loadout>* saved = savedLoadouts();
    if (row == nullptr || saved == nullptr || line >= m_lines.size()) {
        return;
    }
    const Line& shown = m_lines[line];
    // An index alone is not enough: after a record before it is removed, index 4 holds what used
    // to be at 5. A row whose ID no longer matches is left unfilled.
    if (shown.index >= saved->size() ||
        std::string_view((*saved)[shown.index].LoadoutID) != shown.id) {
        return;
    }
    row->Initialize((*saved)[shown.index], m_controllers.data);
    row->toast = toast;
    if (row->loadoutNumber) {
        row->loadoutNumber->setText(std::to_string(line + 1));
    }
}

// The result points into the saved vector, so it must not be kept across an insert or erase there.
// It is null when the slot has no line or the ID is no longer saved.
Loadout* LoadoutView::loadoutAt(std::size_t slot) const {
    const ViewportRowCulling* list = rowList.get();
    std::vector<Loadout>* saved = savedLoadouts();
    const std::optional<std::size_t> line = list != nullptr ? list->lineOf(slot) : std::nullopt;
    if (!line || *line >= m_lines.size() || saved == nullptr) {
        return nullptr;
    }
    const Line& shown = m_lines[*line];
    // Found where it was listed, or by its ID when the saved list changed since.
    if (shown.index < saved->size() &&
        std::string_view((*saved)[shown.index].LoadoutID) == shown.id) {
        return &(*saved)[shown.index];
    }
    for (Loadout& loadout : *saved) {
        if (std::string_view(loadout.LoadoutID) == shown.id) {
            return &loadout;
        }
    }
    return nullptr;
}

void LoadoutView::loadAt(std::size_t slot) {
    if (const Loadout* loadout = loadoutAt(slot);
        loadout != nullptr && weaponStatAttachmentsGroup) {
        weaponStatAttachmentsGroup->LoadLoadout(*loadout);
    }
    // The pane closes even when no loadout was found to load.
    Close();
}

void LoadoutView::removeAt(std::size_t slot) {
    WeaponStatAttachmentsGroup::Removed removed;
    if (const Loadout* loadout = loadoutAt(slot);
        loadout != nullptr && weaponStatAttachmentsGroup) {
        removed = weaponStatAttachmentsGroup->DeleteLoadout(*loadout);
    }
    // Lists again from the saved data, because the delete shifts the indexes held by the lines
    // after the removed record.
    Initialize(m_controllers);
    // Deleted at once; a few seconds to take it back, as it was and where it was.
    if (!removed.empty() && toast) {
        zv::Ref<LoadoutView> self(this);
        toast->Show(kDeleted, kUndo, [self, removed] {
            if (LoadoutView* view = self.get(); view && view->weaponStatAttachmentsGroup) {
                view->weaponStatAttachmentsGroup->RestoreLoadouts(removed);
                view->Initialize(view->m_controllers);
            }
        });
    }
}

void LoadoutView::compareAt(std::size_t slot) {
    CompareWeaponsController* compare = m_controllers.compare.get();
    const Loadout* loadout = loadoutAt(slot);
    if (compare != nullptr && loadout != nullptr && m_compareWeapon) {
        // AddWeapon logs a loadout it cannot load; the comparison keeps what it had.
        compare->AddWeapon(*m_compareWeapon, std::make_shared<Loadout>(*loadout)).ignore();
    }
    // Back to the comparison with it. (The row's own navigation marker is on the row, which the
    // tap on its Open button never reaches.)
    if (zv::Navigator* navigator = zv::Navigator::current()) {
        navigator->show(kCompareCategory, kCompareName);
    }
}

void LoadoutView::Close() {
    WeaponStatAttachmentsGroup* group = weaponStatAttachmentsGroup.get();
    WeaponStatCard* card = group != nullptr ? group->weaponStatCard.get() : nullptr;
    if (card != nullptr) {
        card->ShowStatsContainer();
    }
}

} // namespace zorvik
