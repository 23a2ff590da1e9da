#pragma once

#include "content/FieldTable.h"

namespace zorvik {

// One step of a tracked quest (downloaded and cached with the content; no screen reads it).
// Every field is text, named exactly like its key in the content document.
struct Trackers {
// clang-format off
#define ZV_TRACKERS_FIELDS(F)                                                                      \
    F(MenuID)                                                                                      \
    F(GameMode)                                                                                    \
    F(QuestCateogry)                                                                               \
    F(QuestName)                                                                                   \
    F(SubType)                                                                                     \
    F(Step)                                                                                        \
    F(Requirement)                                                                                 \
    F(R_Main)                                                                                      \
    F(R_Text1)                                                                                     \
    F(RewardType)                                                                                  \
    F(RewardName)                                                                                  \
    F(RewardRarity)                                                                                \
    F(RewardXP)                                                                                    \
    F(RewardImage)
    // clang-format on
    ZV_TRACKERS_FIELDS(ZV_DECLARE_TEXT_FIELD)

    using Table = FieldTable<Trackers>;
    static const Table& fieldTable();
    // The text of the field named `propertyName`, or nothing when no field has that name.
    std::optional<std::string_view> operator[](std::string_view propertyName) const {
        return fieldTable().lookup(*this, propertyName);
    }
    bool operator==(const Trackers&) const = default;
};

} // namespace zorvik
