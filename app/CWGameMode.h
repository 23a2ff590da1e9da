#pragma once

namespace zorvik {

// Game modes of the "CW" game (also the camo tracker's mode switch and the saved camo progress
// mode numbers).
enum class CWGameMode { None = 0, Multiplayer = 1, CW_Zombies = 2 };

} // namespace zorvik
