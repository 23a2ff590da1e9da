#pragma once

namespace zorvik {

// Makes the content queries (DataAccess) read the running app: the content set and the selected
// game's weapon and camo lists of DataController, the selected game of AppController, the mode
// code of WeaponStatController and the stat chart's classes of StatChartsController, each looked
// up afresh on every query (a controller that is not there counts as empty or default).
void installContentQueryScope();

} // namespace zorvik
