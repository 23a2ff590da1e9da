#pragma once

namespace zorvik {

// Game modes of the "MW" game. The weapon list's mode buttons set the selected one.
enum class MWGameMode { None = 0, Warzone = 1, Multiplayer = 2, CDL = 3 };

} // namespace zorvik
