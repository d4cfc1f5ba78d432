#pragma once

// A visit to a station: the station menu, shown again and again, runs the
// chosen service until the player departs; the departure writes the station
// back onto the world's element it was read from.

class Menu;
class Station;
class World;

// The visit of world.stations[stationIndex], until "10) Depart".
void visitStation(World& world, int stationIndex);

// The station menu: 1 to 10 ("5)" left out at a station hostile to the Earth
// Alliance, where typing 5 is refused); 1 after message 5.
int chooseStationOption(Menu& menu, const Station& station);
// "1) Buy" / "2) Sell": 0 to 2; 0 after message 5.
int chooseBuyOrSell(Menu& menu);
// The Bar and the Casino.
void showUnavailableNotice();
