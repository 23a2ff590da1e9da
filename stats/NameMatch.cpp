/*
 * Looks up a typed name in a list of valid ones and words a hint when it is unknown. Match tries
 * exact text before ignoring case; Choices lists a short list whole and ranks a longer one by
 * likeness.
 */
#include "stats/NameMatch.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <utility>

namespace zorvik {

namespace {

std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        // std::tolower is undefined for negative values, so the char goes through unsigned char
        // first.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

// Edit distance of two texts, letter case ignored.
size_t distance(std::string_view a, std::string_view b) {
    const std::string x = lower(a);
    const std::string y = lower(b);
    std::vector<size_t> row(y.size() + 1);
    for (size_t j = 0; j <= y.size(); ++j) {
        row[j] = j;
    }
    for (size_t i = 1; i <= x.size(); ++i) {
        // One row is reused for the whole table: `diagonal` keeps the previous row's value at j -
        // 1, which row[j - 1] no longer holds.
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= y.size(); ++j) {
            const size_t above = row[j];
            row[j] =
                std::min({row[j] + 1, row[j - 1] + 1, diagonal + (x[i - 1] == y[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[y.size()];
}

std::string joined(const std::vector<std::string>& items) {
    std::string out;
    for (const std::string& item : items) {
        out += (out.empty() ? "" : ", ") + item;
    }
    return out;
}

} // namespace

std::string NameMatch::Choices(std::string_view given, const std::vector<std::string>& valid) {
    constexpr size_t kListedAll = 12;
    constexpr size_t kClosest = 5;
    if (valid.empty()) {
        return {};
    }
    if (valid.size() <= kListedAll) {
        return "choices: " + joined(valid);
    }
    // Texts that hold the given one come first, then the others by spelling distance.
    const std::string needle = lower(given);
    std::vector<std::pair<size_t, size_t>> ranked; // (score, index)
    for (size_t i = 0; i < valid.size(); ++i) {
        const bool holds = !needle.empty() && lower(valid[i]).find(needle) != std::string::npos;
        // The 1 added keeps texts without the needle behind those that hold it: for "m4", "M4A1"
        // scores 0 and "M13" scores 1 + 2 = 3.
        ranked.emplace_back(holds ? 0 : 1 + distance(given, valid[i]), i);
    }
    // Equal scores fall back to the index, so ties keep the order of `valid`.
    std::stable_sort(ranked.begin(), ranked.end());
    std::vector<std::string> closest;
    for (size_t i = 0; i < ranked.size() && closest.size() < kClosest; ++i) {
        closest.push_back(valid[ranked[i].second]);
    }
    return "closest: " + joined(closest) + "; " + std::to_string(valid.size()) + " in all";
}

std::optional<std::string> NameMatch::Match(std::string_view given,
                                            const std::vector<std::string>& valid) {
    // A whole exact pass comes first, so "AK" picks "AK" even when "ak" stands earlier in the
    // list.
    for (const std::string& v : valid) {
        if (v == given) {
            return v;
        }
    }
    const std::string wanted = lower(given);
    for (const std::string& v : valid) {
        if (lower(v) == wanted) {
            return v;
        }
    }
    return std::nullopt;
}

} // namespace zorvik
