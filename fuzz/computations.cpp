// A content document (or a content cache file) and then everything a player can ask of each weapon
// of each game it holds: the stat card with every option and a loadout picked from the input, the
// expected rows, a stat chart, the comparison, the crossover of two to ten weapons, the graph's
// points (the velocity graph's too) and the attachment summaries. Every number shown is a finite
// number or the text the card shows for a value it cannot compute.
#include "cli/StatTool.h"
#include "content/ContentCache.h"
#include "content/ContentFeed.h"
#include "content/DataAccess.h"
#include "content/Definitions.h"
#include "content/Loadout.h"
#include "content/StatContext.h"
#include "fuzz/FuzzSupport.h"
#include "screens/charts/StatChartRanking.h"
#include "screens/compare/CompareTable.h"
#include "stats/AttachmentSlots.h"
#include "stats/AttachmentSummary.h"
#include "stats/Crossover.h"
#include "stats/ExpectedTTK.h"
#include "stats/GraphPoints.h"
#include "stats/LoadedWeapon.h"
#include "stats/StatCard.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace zorvik;

// Choices drawn from the input itself, so that a run is repeatable from its input alone.
class Choices {
public:
    explicit Choices(std::string_view input) : m_state(std::hash<std::string_view>{}(input) | 1) {}

    std::size_t below(std::size_t count) {
        // xorshift64
        m_state ^= m_state << 13;
        m_state ^= m_state >> 7;
        m_state ^= m_state << 17;
        return count == 0 ? 0 : static_cast<std::size_t>(m_state % count);
    }
    template <class T>
    const T& pick(const std::vector<T>& list) {
        return list[below(list.size())];
    }

private:
    std::uint64_t m_state;
};

// A number as a screen shows it: digits with at most one sign, point, exponent and group marks
// (a finite value), or the text of a value that cannot be computed. Bounded in length: the
// largest float written out in full is under 50 digits.
bool shownNumber(std::string_view text) {
    if (text == "NaN" || text == "Infinity" || text == "-Infinity" || text.empty()) {
        return true;
    }
    if (text.size() > 400) {
        return false;
    }
    return std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == ',' || c == 'E' ||
               c == 'e' || c == ' ' || c == '%' || c == '\xC2' || c == '\xA0';
    });
}

void checkCell(std::string_view cell) {
    zv::fuzz::check(shownNumber(cell), "a table cell is a number or the uncomputable mark");
}

bool finite(float value) {
    return std::isfinite(value);
}

// A loadout of `weapon` built through the card's slot rules from the input's choices.
std::shared_ptr<const Loadout> someLoadout(const Weapon& weapon, const std::string& game,
                                           Choices& choose) {
    AttachmentSlots slots(weapon, game);
    for (const Attachment& attachment : weapon.Attachments) {
        if (choose.below(3) == 0) {
            continue;
        }
        const std::string slot = attachment.Slot.str();
        zv::Result<int> box = slots.SlotOf(slot);
        if (box) {
            (void)slots.Choose(box.value(), AttachmentSlots::ShownName(attachment));
        }
    }
    return slots.loadout();
}

void cardOf(const Weapon& weapon, const StatContext& base, Choices& choose,
            const std::shared_ptr<const Loadout>& loadout) {
    StatContext context = base;
    context.currentWeapon = &weapon;
    context.currentLoadout = loadout;
    StatCardSelection selection = StatCardSelection::Everything();
    selection.expected = HeadshotShare{static_cast<int>(choose.below(101)),
                                       choose.pick(ExpectedTTK::OtherHitOptions())};
    zv::Result<StatCardModel> card = StatCard::Build(weapon, context, selection);
    if (!card) {
        zv::fuzz::check(!card.error().empty(), "a card that cannot be built says why");
        return;
    }
    for (const DamageTable& table : card.value().tables) {
        for (const std::string& header : table.headers) {
            zv::fuzz::check(header.size() < 1000, "a range header stays short");
        }
        for (const DamageTableRow& row : table.rows) {
            zv::fuzz::check(row.cells.size() == table.headers.size(), "a cell for every band");
            for (const std::string& cell : row.cells) {
                checkCell(cell);
            }
        }
    }
    for (const StatCardLine& line : card.value().statLines) {
        zv::fuzz::check(line.texts.statValue.size() < 1000, "a stat value stays short");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zv::fuzz::quietLog();
    const std::string_view input = zv::fuzz::text(data, size);
    zv::Result<LocalData> content = ContentFeed::parseContent(input);
    if (!content) {
        content = ContentCache::decode(input);
    }
    if (!content) {
        return 0;
    }
    Choices choose(input);
    const std::vector<std::string> bodies = StatTool::BodyOptions();
    const std::vector<std::string> ttkOptions{"", "TRIGGER_DELAY", "ADS_SPEED", "SPRINT_TO_FIRE"};
    const std::vector<std::string> dpsOptions{"STANDARD", "ALTERNATIVE"};
    const std::vector<std::string> healths{"1", "100", "150", "250", "100000", "2147483647"};

    for (const std::string game : {"MW", "CW", "WZ"}) {
        StatContext context;
        context.codGame = game;
        context.gameModeCode = StatTool::DefaultModeCode(game);
        if (game == "MW" && choose.below(2) == 0) {
            context.gameModeCode = choose.below(2) == 0 ? "CDL" : "WZ";
        }
        context.currentHealth = choose.below(2) == 0
                                    ? StatTool::DefaultHealth(game)
                                    : StatTool::ReadHealth(choose.pick(healths)).valueOr(100);
        context.ttkOption = choose.pick(ttkOptions);
        context.dpsOption = choose.pick(dpsOptions);
        ContentScope scope = ContentScope::ForGame(content.value(), game, context.gameModeCode);
        if (scope.weapons == nullptr) {
            continue;
        }

        std::vector<LoadedWeapon> loaded;
        for (const Weapon& weapon : *scope.weapons) {
            std::shared_ptr<const Loadout> loadout = someLoadout(weapon, game, choose);
            cardOf(weapon, context, choose, loadout);
            for (const Attachment& attachment : weapon.Attachments) {
                const AttachmentSummary summary = AttachmentSummary::Of(attachment, game);
                for (const std::string* text : {&summary.good, &summary.bad}) {
                    zv::fuzz::check(text->size() <= 4096 + input.size(),
                                    "a summary stays proportionate");
                }
            }
            LoadedWeapon entry(weapon, loadout);
            if (entry.GetCalculatedDamageStats(context)) {
                loaded.push_back(std::move(entry));
            }
        }

        // A stat chart of a stat and body option drawn from the input.
        std::vector<std::string> stats = StatTool::StatsOfGame(game);
        if (!stats.empty()) {
            StatChartSettings settings;
            settings.selectedStat = choose.pick(stats);
            settings.selectedBodyOption = choose.pick(bodies);
            settings.currentRange = static_cast<float>(choose.below(120));
            StatChartTable chart = StatChartRanking::BuildChart(loaded, settings, game);
            for (const StatChartLine& line : chart.rows) {
                zv::fuzz::check(line.value.size() < 1000, "a chart value stays short");
            }
        }
        if (loaded.empty()) {
            continue;
        }

        // The comparison of the first weapons, both modes.
        const std::size_t compared = std::min<std::size_t>(loaded.size(), 4);
        std::span<const LoadedWeapon> others(loaded.data() + 1, compared - 1);
        for (const char* mode : {"DAMAGE", "STATS"}) {
            CompareTable table = CompareTable::Build(loaded.front(), others, mode,
                                                     static_cast<float>(choose.below(120)), game);
            for (const CompareTable::Column& column : table.columns) {
                zv::fuzz::check(column.cells.size() == compared, "a compare cell per weapon");
            }
        }

        // The crossover of two to ten weapons.
        if (loaded.size() >= 2) {
            const std::size_t count =
                2 + choose.below(std::min<std::size_t>(loaded.size(), 10) - 1);
            std::span<const LoadedWeapon> crossing(loaded.data(), count);
            const std::string body = choose.pick(bodies);
            float previous = -INFINITY;
            for (const CrossoverInterval& interval : Crossover::Compute(crossing, body)) {
                zv::fuzz::check(finite(interval.from) && finite(interval.to) &&
                                    interval.from < interval.to && interval.from >= previous,
                                "crossover intervals are finite and in order");
                zv::fuzz::check(interval.weapon < count, "a crossover winner is a given weapon");
                zv::fuzz::check(finite(interval.ttk), "a crossover time is finite");
                previous = interval.to;
            }
        }

        // The graph's points, the time-to-kill and the velocity graphs.
        const std::string graphBody = choose.pick(bodies);
        for (const LoadedWeapon& weapon : loaded) {
            for (bool velocity : {false, true}) {
                float largest = 0.0f;
                const std::vector<GraphPoint> points =
                    GraphPoints::Of(weapon, velocity ? "VelocityTTK" : "TTK", graphBody,
                                    Crossover::kRangeAxisEnd, velocity, largest);
                for (const GraphPoint& point : points) {
                    zv::fuzz::check(finite(point.range) && finite(point.value),
                                    "graph points are finite");
                }
                zv::fuzz::check(points.size() <= 64 * weapon.calculatedDamageStats.size(),
                                "a graph line has a few points a band");
                zv::fuzz::check(finite(largest), "the graph's axis is finite");
            }
        }
    }
    return 0;
}
