-- Saved game (kdSave.sqlite): the tables the game empties and rewrites on every
-- save, shipped with no rows. Columns are read back by position and rows in
-- insertion order, so both orders are part of the format; no keys, no indexes.

CREATE TABLE Player_Data(
  ID INTEGER,
  Name TEXT,
  Rank TEXT,
  CEXPLvl INTEGER,
  Planets_Destroyed INTEGER,
  FKills INTEGER,
  DKills INTEGER,
  CKills INTEGER,
  BCKills INTEGER,
  BKills INTEGER,
  MKills INTEGER,
  TKills INTEGER,
  CEXP INTEGER,
  CEXPTNL INTEGER,
  Xarn INTEGER,
  Rubies INTEGER,
  Diamonds INTEGER,
  Draconic INTEGER,
  Lithium INTEGER,
  Platinum INTEGER,
  Uranium INTEGER,
  Plutonium INTEGER,
  Nuclear_Waste INTEGER,
  Affiliated TEXT
);

-- Row 0 is the player's ship, then carried ships, then ships stored at stations.
-- ID is 1 in every row.
CREATE TABLE PShip_Data(
  ID INTEGER,
  Name TEXT,
  Class TEXT,
  TLevel INTEGER,
  SPoints REAL,
  APoints REAL,
  HPoints REAL,
  MSPoints REAL,
  MAPoints REAL,
  MHPoints REAL,
  MInit INTEGER,
  SG2 REAL,
  MCSpace REAL,
  LB INTEGER,
  MT INTEGER,
  BH INTEGER,
  RM INTEGER,
  HWB INTEGER,
  WHP INTEGER,
  ULB INTEGER,
  UMT INTEGER,
  UBH INTEGER,
  URM INTEGER,
  UHWB INTEGER,
  Max_Weapon_Spreads INTEGER,
  SID INTEGER,
  SSID INTEGER,
  STID INTEGER,
  Location TEXT
);

CREATE TABLE PShip_WSpreads(
  ID INTEGER,
  HPWeapType TEXT,
  Spread_ID INTEGER
);

-- Weap_ID 999999 marks an empty hardpoint.
CREATE TABLE PShip_WHPVect(
  ID INTEGER,
  Weap_ID INTEGER,
  Weap_Type TEXT
);

-- For a carried ship, IID is the index of its PShip_Data row.
CREATE TABLE PShip_Inv(
  TID INTEGER,
  SID INTEGER,
  IID INTEGER,
  IType TEXT,
  IAmount INTEGER,
  ISG2 REAL
);

CREATE TABLE Player_W_Data(
  ID INTEGER,
  Name TEXT,
  Rank TEXT,
  CEXPLvl INTEGER
);

CREATE TABLE PWShip_Data(
  TID INTEGER,
  WID INTEGER,
  Name TEXT,
  Class TEXT,
  TLevel INTEGER,
  SPoints REAL,
  APoints REAL,
  HPoints REAL,
  MSPoints REAL,
  MAPoints REAL,
  MHPoints REAL,
  MInit INTEGER,
  LB INTEGER,
  MT INTEGER,
  BH INTEGER,
  RM INTEGER,
  HWB INTEGER,
  WHP INTEGER,
  ULB INTEGER,
  UMT INTEGER,
  UBH INTEGER,
  URM INTEGER,
  UHWB INTEGER,
  Max_Weapon_Spreads INTEGER
);

CREATE TABLE PWShip_WSpreads(
  ID INTEGER,
  HPWeapType TEXT,
  WID INTEGER,
  Spread_ID INTEGER
);

CREATE TABLE PWShip_WHPVect(
  ID INTEGER,
  Weap_ID INTEGER,
  Weap_Type TEXT,
  WID INTEGER
);

-- The player's missions: active ones first, then completed ones.
CREATE TABLE Mission_Data(
  ID INTEGER,
  Name TEXT,
  Description TEXT,
  Type TEXT,
  CBE_Lvl_Req INTEGER,
  Ship_Class_Req TEXT,
  Item_Req TEXT,
  Duration INTEGER,
  Difficulty TEXT,
  Locale_Sector TEXT,
  Locale_System TEXT,
  Target_Name TEXT,
  Target_Ship_Class TEXT,
  Bounty INTEGER,
  Xarn_Reward INTEGER,
  Ruby_Reward INTEGER,
  Diamond_Reward INTEGER,
  Draconic_Reward INTEGER,
  Lithium_Reward INTEGER,
  Platinum_Reward INTEGER,
  Uranium_Reward INTEGER,
  Plutonium_Reward INTEGER,
  Nuclear_Waste_Reward INTEGER,
  CEXP_Reward INTEGER,
  Item_Reward TEXT,
  Mission_State INTEGER
);

CREATE TABLE Relationship_Data(
  RID INTEGER,
  Relation_Name TEXT,
  Relation_Affinity INTEGER
);

CREATE TABLE Generated_Stations(
  ID INTEGER,
  Name TEXT,
  Affiliation TEXT,
  Disposition TEXT,
  TLevel INTEGER,
  SLevel INTEGER,
  Max_Player_Storage_Space REAL,
  Cost_Multiplier REAL
);

-- Amount comes before type here, unlike PShip_Inv. For a stored ship, IID is
-- the index of its PShip_Data row.
CREATE TABLE Player_Station_Inv(
  TID INTEGER,
  SID INTEGER,
  IID INTEGER,
  Number_Of_Items INTEGER,
  Type TEXT,
  Unit_Space REAL
);

-- Populations are 64-bit.
CREATE TABLE Generated_Planets(
  ID INTEGER,
  Name TEXT,
  Affiliation TEXT,
  Disposition TEXT,
  Race TEXT,
  Player_Owned INTEGER,
  Is_Destroyed INTEGER,
  EKS REAL,
  Planet_Size REAL,
  Current_Pop INTEGER,
  Max_Pop INTEGER
);

CREATE TABLE Planetary_Defenses(
  TID INTEGER,
  PID INTEGER,
  PDID INTEGER
);

CREATE TABLE Planetary_Shields(
  TID INTEGER,
  PID INTEGER,
  MID INTEGER
);

CREATE TABLE GP_Belts(
  TID INTEGER,
  BID INTEGER,
  PID INTEGER,
  BName TEXT,
  BSize REAL,
  BFull INTEGER
);

CREATE TABLE GPB_Roids(
  AID INTEGER,
  BID INTEGER,
  PID INTEGER,
  AName TEXT,
  ADesc TEXT,
  ASize REAL,
  OName TEXT,
  AOID INTEGER,
  OAmount REAL,
  XPos INTEGER,
  YPos INTEGER,
  ZPos INTEGER
);

-- One row per optional table above, in table order: 1 when it holds this
-- save's rows.
CREATE TABLE Save_Flags(
  ID INTEGER,
  Flag_Name TEXT,
  Flag_Value INTEGER
);
