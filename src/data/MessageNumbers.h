#pragma once

// The Msg_Data rows the code prints by number, by what they say. Rows read
// in blocks (the planet hails) or through a table keep their numbers there.

namespace msg {
// Menus and answers
constexpr int CHOOSE_ONE = 1;
constexpr int INVALID_CHOICE = 5;
constexpr int ANSWER_YES_OR_NO = 12;
constexpr int NOTHING_CHANGED = 29;
constexpr int CANCEL_OPTION = 2036;
constexpr int FEATURE_NOT_AVAILABLE = 2001;

// A new captain's ship and weapons
constexpr int CHOOSE_STARTING_SHIP = 3;
constexpr int CHOOSE_LASER = 4;
constexpr int CHOOSE_MISSILE = 10;
constexpr int CHOOSE_BOMB = 11;

// Stations, missions and bounties
constexpr int UNDOCKING_FROM = 14;
constexpr int SAFE_TRAVELS = 15;
constexpr int MISSION_ALREADY_TAKEN = 21;
constexpr int DELIVERY_ACCEPTED = 2013;
constexpr int BOUNTY_CONFIRMED = 2015;
constexpr int BOUNTY_NOT_FULFILLED = 2016;

// The market and the storage
constexpr int PURCHASE_IN_STORAGE = 2007;
constexpr int PURCHASE_REFUNDED = 2008;
constexpr int NOT_ENOUGH_RESOURCES = 2014;
constexpr int NOT_A_SHIP_CLASS = 2025;
constexpr int CLASS_MAY_BE_BEYOND = 2026;
constexpr int WHICH_SHIP_CLASS = 2027;
constexpr int WHAT_KIND_OF_ITEM = 2035;
constexpr int WHERE_IS_ITEM_TO_SELL = 2037;
constexpr int ENTER_QUANTITY = 2039;
constexpr int SELLING = 2040;           // "You are selling " n
constexpr int UNITS_OF = 2041;          // " unit(s) of " name
constexpr int SELLING_END = 2042;       // "."
constexpr int SALE_CANCELED = 2043;
constexpr int SALE_ACCEPTED = 2044;

// The repair docks
constexpr int REPAIR_DOCKS_WELCOME = 2009;
constexpr int ARMOR_AT_FULL = 2010;
constexpr int HULL_AT_FULL = 2011;
constexpr int NOT_BOTH_DAMAGED = 2012;
constexpr int NOT_ENOUGH_FOR_BOTH_REPAIRS = 2024;

// Saved games
constexpr int NO_SAVED_GAME = 2017;
constexpr int SAVE_UNREADABLE = 2018;

// Battle: targets, spreads, weapons and hails
constexpr int SELECT_TARGET = 26;
constexpr int SPREAD_NEEDS_WEAPON = 27;
constexpr int RAIL_ALREADY_IN_SPREAD = 41;
constexpr int SPREAD_EMPTY = 2019;
constexpr int NO_SPREADS = 2020;
constexpr int NO_BOMBS = 2021;
constexpr int BOMBS_NOT_AT_TARGET = 2022;
constexpr int NO_SUITABLE_WEAPON = 2023;
constexpr int RANSOM_OFFER = 1000;
constexpr int INCOMING_HAIL = 2002;
constexpr int SURRENDER_DEMANDED = 2005;
constexpr int SURRENDER_OFFERED = 2006;

// Moving the ship
constexpr int HOW_MANY_KM = 36;
constexpr int COURSE_SET = 37;
constexpr int DISTANCE_NOT_POSSIBLE = 38;
constexpr int MOVE_ENDED = 39;
constexpr int ENGINES_SPENT = 40;

// Belts and mining
constexpr int NO_SCAN_YET = 2028;
constexpr int MINING_LASERS_ENGAGED = 2029;
constexpr int TIME_REMAINING = 2030;
constexpr int MINING_CYCLE_COMPLETE = 2031;
constexpr int SCAN_COMPLETE = 2032;
constexpr int ASTEROID_MINED_OUT = 2033;
constexpr int SCANNING_FOR_BELTS = 2034;
constexpr int NO_ASTEROID_IN_RANGE = 2045;
constexpr int CHOOSE_ASTEROID = 2046;
constexpr int CHARTING_ASTEROIDS = 2047;
constexpr int BELT_CHARTED = 2048;
constexpr int NO_MINING_LASERS = 2049;
}
