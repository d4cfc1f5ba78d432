#pragma once

// What a battle leaves on the captain's side once it is over: no burn or
// EM pulse outlasts it, and the shields of every ship still flying charge
// back to full, as the ships' own generators feed them. Armor and hull stay
// as the battle left them; only a station's repair docks mend those.

struct Player;

// The captain and each of his wingmen, after a ship or a planetary battle.
void recoverAfterBattle(Player& player);
