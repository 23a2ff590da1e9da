#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvik {

// Finding a name the player typed among the valid ones, and saying what the valid ones are.
struct NameMatch {
    // `given` among `valid`: the exact text, else the one equal to it ignoring letter case.
    static std::optional<std::string> Match(std::string_view given,
                                            const std::vector<std::string>& valid);
    // What to say after "unknown X": every valid choice when there are few ("choices: A, B"),
    // else the closest ones by spelling ("closest: A, B, C; N in all"). Empty without choices.
    static std::string Choices(std::string_view given, const std::vector<std::string>& valid);
};

} // namespace zorvik
