/*
 * Pairs the JSON names with the members of the whole document and of its Head.
 */
#include "content/SavedDataDocument.h"

namespace zorvik {

const SavedDataDocument::Table& SavedDataDocument::fieldTable() {
    static const Table table{
        {"format", &SavedDataDocument::format},
        {"version", &SavedDataDocument::version},
        {"Loadouts", &SavedDataDocument::Loadouts},
        {"statCharts", &SavedDataDocument::statCharts},
        {"savedCamos", &SavedDataDocument::savedCamos},
    };
    return table;
}

// These names repeat the first two of the full table, so both passes find the same fields.
const SavedDataDocument::Head::Table& SavedDataDocument::Head::fieldTable() {
    static const Table table{
        {"format", &Head::format},
        {"version", &Head::version},
    };
    return table;
}

} // namespace zorvik
