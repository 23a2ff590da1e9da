#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Template.h"
#include "stats/ContentDiff.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace zv {
class Label;
}

namespace zorvik {

class ViewportRowCulling;
class WeaponStatCard;

// One weapon as WHAT CHANGED lists it.
struct WhatChangedEntry {
    enum class Kind { Changed, Added, Removed };
    Kind kind = Kind::Changed;
    // The caption above it when it starts a group: its class in capitals, "ADDED", "REMOVED";
    // empty inside a group.
    std::string group;
    std::string name;
    WeaponDiff::Verdict verdict = WeaponDiff::Verdict::Mixed;
    std::vector<ShownLine> lines;
};

// What WHAT CHANGED shows for the selected game: the weapons of the content on display that
// changed since the previous version, grouped by class in the order of the weapon list, each
// with its verdict and its changed lines (the lines `zorvik diff` prints for it), then the
// weapons added and removed. A tap on a weapon of the content on display opens its stat card.
// Without a previous version it says so.
class WhatChangedView : public zv::Component {
public:
    zv::Ref<zv::Label> summaryText;
    zv::Ref<ViewportRowCulling> list;
    zv::Template rowTemplate;
    zv::Ref<WeaponStatCard> weaponStatCard;

    // The screen's entry: reads the selected game, the content on display and the previous
    // version once, and lists what changed.
    void Initialize();
    // The same for a game and two sets handed in (nothing: no previous version).
    void Show(std::string_view game, const LocalData* older, const LocalData& newer);

    // The list of `diff`, in screen order.
    static std::vector<WhatChangedEntry> Entries(const ContentDiff& diff);
    // "6 weapons changed from 2026.12.23-demo to 2027.01.02-demo: 4 changed, 1 added, 1
    // removed."
    static std::string Summary(const ContentDiff& diff);
    static constexpr std::string_view kNoPreviousVersion =
        "No earlier content version on this device yet. When a content update arrives, the "
        "weapons it changes are listed here.";
    // The home screen's line: "6 weapons changed since 2026.12.23-demo".
    static std::string ChangedSince(const ContentDiff& diff);

    const std::vector<WhatChangedEntry>& entries() const { return m_entries; }
    // A row's tap: the stat card of its weapon.
    void OpenRowAt(std::size_t slot);

private:
    void bindRow(zv::GameObject& row, std::size_t line) const;

    std::vector<WhatChangedEntry> m_entries;
};

} // namespace zorvik
