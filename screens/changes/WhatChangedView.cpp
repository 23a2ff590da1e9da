/*
 * Turns the difference between two content sets into a flat list of entries and shows it through a
 * row list that works with slots. Show does the work for both ways in: it computes the diff,
 * writes the summary, fills m_entries and only then hands the row list its count and two
 * callbacks. Those callbacks, and later taps, find their entry in m_entries by line index, so the
 * entries must match the count last given to the list. A tap knows only its slot, which is turned
 * into a line when it happens.
 */
#include "screens/changes/WhatChangedView.h"

#include "app/AppController.h"
#include "content/DataController.h"
#include "engine/graphics/RichText.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Binders.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Navigator.h"
#include "screens/changes/WhatChangedRow.h"
#include "screens/weapons/WeaponStatCard.h"
#include "widgets/ViewportRowCulling.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <tuple>

namespace zorvik {

namespace {

// Works byte by byte. The cast to unsigned char is needed because toupper is undefined for
// negative values, which a plain char can hold for bytes above 127.
std::string capitals(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return out;
}

std::string weapons(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " weapon" : " weapons");
}

} // namespace

// Changed weapons come first, gathered by class in two passes, then the added and the removed
// ones. Changed weapons of the classes SMG, AR, SMG give three entries: the two SMG weapons with
// the captions "SMG" and "", then the AR weapon with "AR".
std::vector<WhatChangedEntry> WhatChangedView::Entries(const ContentDiff& diff) {
    std::vector<WhatChangedEntry> entries;
    entries.reserve(diff.Count());
    // Classes in the order their first changed weapon comes in the list.
    std::vector<std::string> classes;
    // The map sorts by class name, so it serves only for lookup; `classes` keeps the order of
    // appearance. Its pointers lead into diff.changed, which stays untouched during the call.
    std::map<std::string, std::vector<const WeaponDiff*>> byClass;
    for (const WeaponDiff& weapon : diff.changed) {
        auto [it, added] = byClass.try_emplace(weapon.weaponClass);
        if (added) {
            classes.push_back(weapon.weaponClass);
        }
        it->second.push_back(&weapon);
    }
    for (const std::string& weaponClass : classes) {
        bool first = true;
        for (const WeaponDiff* weapon : byClass[weaponClass]) {
            WhatChangedEntry& entry = entries.emplace_back();
            entry.group = first ? capitals(weaponClass.empty() ? "Other" : weaponClass) : "";
            entry.name = weapon->name;
            entry.verdict = weapon->verdict;
            entry.lines = weapon->ShownLines();
            first = false;
        }
    }
    // The tuples hold pointers to the two lists, so neither list is copied. These entries keep the
    // default verdict, which bindRow ignores for kinds other than Changed.
    for (const auto& [kind, title, list] :
         {std::tuple{WhatChangedEntry::Kind::Added, "ADDED", &diff.added},
          std::tuple{WhatChangedEntry::Kind::Removed, "REMOVED", &diff.removed}}) {
        bool first = true;
        for (const WeaponEntry& weapon : *list) {
            WhatChangedEntry& entry = entries.emplace_back();
            entry.kind = kind;
            entry.group = first ? title : "";
            entry.name = weapon.name;
            // The caption is taken by ADDED or REMOVED here, so the class moves into a line that
            // counts as neither better nor worse.
            if (!weapon.weaponClass.empty()) {
                entry.lines.push_back({weapon.weaponClass, ChangeDirection::None});
            }
            first = false;
        }
    }
    return entries;
}

std::string WhatChangedView::Summary(const ContentDiff& diff) {
    if (diff.Count() == 0) {
        // Relies on TextLines giving at least one line for an empty diff, since front() needs one.
        return diff.TextLines().front();
    }
    return weapons(diff.Count()) + " changed from " + diff.from + " to " + diff.to + ": " +
           std::to_string(diff.changed.size()) + " changed, " + std::to_string(diff.added.size()) +
           " added, " + std::to_string(diff.removed.size()) + " removed.";
}

std::string WhatChangedView::ChangedSince(const ContentDiff& diff) {
    return weapons(diff.Count()) + " changed since " + diff.from;
}

void WhatChangedView::Initialize() {
    const AppController* app = AppController::Instance();
    const DataController* data = DataController::Instance();
    if (data == nullptr) {
        // With no older set Show does not read the newer one, so an empty LocalData is enough.
        Show(app ? app->codGame : "MW", nullptr, LocalData{});
        return;
    }
    // Holds the older set for the length of the call; Show gets a pointer into it and does not
    // store that pointer.
    const std::optional<LocalData> previous = data->PreviousContent();
    Show(app ? app->codGame : "MW", previous ? &*previous : nullptr, data->data);
}

void WhatChangedView::Show(std::string_view game, const LocalData* older, const LocalData& newer) {
    // Cleared first, so that without an older set the list below is given zero lines instead of
    // those of an earlier call.
    m_entries.clear();
    if (older == nullptr) {
        if (summaryText) {
            summaryText->setText(std::string(kNoPreviousVersion));
        }
    } else {
        const ContentDiff diff = ContentDiff::Compute(*older, newer, game);
        if (summaryText) {
            summaryText->setText(zv::RichText::literal(Summary(diff)));
        }
        m_entries = Entries(diff);
    }
    ViewportRowCulling* rows = list.get();
    // The summary and m_entries are already up to date here, so entries() is right even when there
    // is nothing to draw rows with.
    if (rows == nullptr || !rowTemplate) {
        return;
    }
    // The rows in view follow from the list's height.
    zv::LayoutRebuilder::forceRebuildLayoutImmediate(gameObject());
    // The callbacks outlive this call, so they hold a Ref and check what it gives before each use,
    // not a bare `this`.
    zv::Ref<WhatChangedView> self(this);
    rows->showLines({.count = m_entries.size(),
                     .make = [self](zv::GameObject& content, std::size_t slot) -> zv::GameObject* {
                         WhatChangedView* view = self.get();
                         auto* row = view != nullptr
                                         ? view->rowTemplate.instantiate<WhatChangedRow>(content)
                                         : nullptr;
                         if (row == nullptr) {
                             return nullptr;
                         }
                         if (row->button) {
                             // The tap is bound to the slot, not to a line: bind may give the same
                             // row another line later, and OpenRowAt then looks up the current
                             // one.
                             zv::ui::onTap(*row->button, *view, &WhatChangedView::OpenRowAt, slot);
                         }
                         return &row->gameObject();
                     },
                     .bind =
                         [self](zv::GameObject& row, std::size_t line) {
                             if (const WhatChangedView* view = self.get()) {
                                 view->bindRow(row, line);
                             }
                         }});
}

// A row may have shown another entry before, so each part that depends on the entry is set again,
// including the chips and captions that must be hidden. A line past the end leaves the row as it
// was.
void WhatChangedView::bindRow(zv::GameObject& object, std::size_t line) const {
    auto* row = object.getComponent<WhatChangedRow>();
    if (row == nullptr || line >= m_entries.size()) {
        return;
    }
    const WhatChangedEntry& entry = m_entries[line];
    if (row->group) {
        row->group->setText(zv::RichText::literal(entry.group));
        row->group->gameObject().setActive(!entry.group.empty());
    }
    if (row->name) {
        row->name->setText(zv::RichText::literal(entry.name));
    }
    const bool changed = entry.kind == WhatChangedEntry::Kind::Changed;
    // At most one chip matches the verdict; for an added or removed weapon `changed` is false and
    // all three are switched off.
    for (auto [chip, verdict] : {std::pair{row->betterChip.get(), WeaponDiff::Verdict::Better},
                                 {row->worseChip.get(), WeaponDiff::Verdict::Worse},
                                 {row->mixedChip.get(), WeaponDiff::Verdict::Mixed}}) {
        if (chip != nullptr) {
            chip->setActive(changed && entry.verdict == verdict);
        }
    }
    if (row->button) {
        // A removed weapon has no stat card to open.
        row->button->setInteractable(entry.kind != WhatChangedEntry::Kind::Removed);
    }
    zv::GameObject* lines = row->lines.get();
    if (lines == nullptr) {
        return;
    }
    // The lines of the entry shown before go first, or they would pile up above the new ones.
    for (zv::GameObject* child : lines->children()) {
        zv::destroy(child);
    }
    for (const ShownLine& shown : entry.lines) {
        const zv::Template& look =
            shown.direction == ChangeDirection::Better  ? row->betterLineTemplate
            : shown.direction == ChangeDirection::Worse ? row->worseLineTemplate
                                                        : row->plainLineTemplate;
        auto* lineView = look ? look.instantiate<WhatChangedLine>(*lines) : nullptr;
        if (lineView != nullptr && lineView->text) {
            lineView->text->setText(zv::RichText::literal(shown.text));
        }
    }
}

// Checks the kind again although a removed weapon's button is disabled, because this method can
// also be called directly. A slot without a line, or a line beyond the entries, does nothing.
void WhatChangedView::OpenRowAt(std::size_t slot) {
    const ViewportRowCulling* rows = list.get();
    std::optional<std::size_t> line = rows ? rows->lineOf(slot) : std::nullopt;
    WeaponStatCard* card = weaponStatCard.get();
    if (!line || *line >= m_entries.size() || card == nullptr ||
        m_entries[*line].kind == WhatChangedEntry::Kind::Removed) {
        return;
    }
    // A copy: the card's entry rebuilds what this screen holds only when it is shown again.
    const std::string name = m_entries[*line].name;
    card->Initialize(name);
    // The card is filled before it is shown. When there is no navigator, or it does not show the
    // card, the card is simply switched on.
    zv::Navigator* navigator = zv::Navigator::current();
    if (navigator == nullptr || !navigator->show(card->gameObject())) {
        card->gameObject().setActive(true);
    }
}

} // namespace zorvik
