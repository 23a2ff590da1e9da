#pragma once

#include "engine/platform/LargePages.h"

#include <cstddef>
#include <iterator>
#include <vector>

namespace zorvik {

// Room in a list of records that fills fresh memory: a list of a few megabytes (the attachments
// of a content set are 19 MB) gets large pages, one page fault per 2 MB instead of per 4 KB. The
// new room is advised before anything is written into it, so the records already there are moved
// into large pages too.
class RecordList {
public:
    // Room for `count` items in all.
    template <class T>
    static void reserve(std::vector<T>& items, std::size_t count) {
        if (count <= items.capacity()) {
            return;
        }
        if (count * sizeof(T) < 2 * zv::LargePages::kSize) {
            items.reserve(count);
            return;
        }
        std::vector<T> room;
        room.reserve(count);
        zv::LargePages::advise(reinterpret_cast<char*>(room.data()), room.capacity() * sizeof(T));
        room.insert(room.end(), std::make_move_iterator(items.begin()),
                    std::make_move_iterator(items.end()));
        items.swap(room);
    }

    // Room for one more item, doubling as the vector does.
    template <class T>
    static void grow(std::vector<T>& items) {
        if (items.size() == items.capacity()) {
            reserve(items, items.empty() ? 1 : 2 * items.capacity());
        }
    }
};

} // namespace zorvik
