#pragma once

inline constexpr char kGameTitle[] = "Игра \"Тарвен 2\"";

// Creates the game's 58 windows once, in their fixed order.
void create_game_windows();
