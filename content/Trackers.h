#pragma once

#include "content/Record.h"

namespace zorvik {

// One step of a tracked quest (downloaded and cached with the content; no screen reads it).
// Every field is text, named exactly like its key in the content document.
struct Trackers : Record<Trackers> {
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

    static const Table& fieldTable();
};

} // namespace zorvik
