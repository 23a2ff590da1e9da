#pragma once

#include "content/Record.h"

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace zorvik {

// One entry of the guides navigation.
// Every field is text, named exactly like its key in the content document.
struct Menus : Record<Menus> {
// clang-format off
#define ZV_MENUS_FIELDS(F)                                                                         \
    F(Game)                                                                                        \
    F(Menu)                                                                                        \
    F(Order)                                                                                       \
    F(ID)                                                                                          \
    F(Category)                                                                                    \
    F(SubCategory)                                                                                 \
    F(FlavorText)                                                                                  \
    F(Prefab)                                                                                      \
    F(MapImage)                                                                                    \
    F(Image)
    // clang-format on
    ZV_MENUS_FIELDS(ZV_DECLARE_TEXT_FIELD)

    static const Table& fieldTable();

    // The button style of an entry, named by its `Prefab`: a colour, and whether the entry opens
    // a map (and so needs a `MapImage`). The default is the ordinary yellow entry.
    struct Style {
        enum class Colour { Blue, Red, Yellow };
        Colour colour = Colour::Yellow;
        bool map = false;
        bool operator==(const Style&) const = default;
    };
    // The styles a `Prefab` names, in the order they are listed to the content's authors.
    static constexpr std::array<std::pair<std::string_view, Style>, 6> kStyles{{
        {"Blue1", {Style::Colour::Blue, false}},
        {"Red1", {Style::Colour::Red, false}},
        {"Yellow1", {Style::Colour::Yellow, false}},
        {"MapBlue1", {Style::Colour::Blue, true}},
        {"MapRed1", {Style::Colour::Red, true}},
        {"MapYellow1", {Style::Colour::Yellow, true}},
    }};
    // The style `prefab` names (an exact match); nothing for any other text, which the guides
    // show as an ordinary yellow entry.
    static std::optional<Style> StyleOf(std::string_view prefab) {
        for (const auto& [name, style] : kStyles) {
            if (prefab == name) {
                return style;
            }
        }
        return std::nullopt;
    }
};

} // namespace zorvik
