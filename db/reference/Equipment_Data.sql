-- Equipment: planetary shields (1-18) and defenses (101-118) in six tiers of
-- three (a planet of higher EKS draws from more tiers), and the clones sold
-- by the E-Med facilities (201-203).
-- Columns: ID, Name, Description, Category, Maker, TLevel, Strength (a shield's
-- strength, a defense's integrity), MaxStrength, Regeneration (per round),
-- DamageType, MinDamage, MaxDamage, DefenseValue (kept, not used), UnitSize,
-- then the price in Xarn, Rubies, Diamonds, Draconic, Lithium, Uranium,
-- Plutonium and Nuclear Waste, Note, CEXP_Reward (for destroying a defense).

-- Planetary shields. Nothing fits a bigger weapon to a captain's ship, so
-- every tier must fall to a starting volley: each shield regenerates less
-- than the weakest starting laser and missile do to it together (23.0 on
-- average), and a rich world's shields are only a little stronger.
INSERT INTO Equipment_Data VALUES (1, 'Ionic Screen Mk I', 'A light ion screen raised over a colony''s main settlement.', 'Planetary Shield', 'Earth Alliance', 1, 60.0, 60.0, 2.0, 'null', 0.0, 0.0, 0, 20.0, 300, 60, 60, 45, 30, 0, 0, 0, '', 0);
INSERT INTO Equipment_Data VALUES (2, 'Ionic Screen Mk II', 'A light ion screen raised over a colony''s main settlement.', 'Planetary Shield', 'Earth Alliance', 1, 65.0, 65.0, 2.0, 'null', 0.0, 0.0, 0, 25.0, 360, 70, 70, 55, 35, 0, 0, 0, '', 0);
INSERT INTO Equipment_Data VALUES (3, 'Ionic Screen Mk III', 'A light ion screen raised over a colony''s main settlement.', 'Planetary Shield', 'Earth Alliance', 1, 70.0, 70.0, 3.0, 'null', 0.0, 0.0, 0, 30.0, 420, 85, 85, 65, 40, 0, 0, 0, '', 0);
INSERT INTO Equipment_Data VALUES (4, 'Deflector Grid Mk I', 'A grid of deflector pylons that covers a small world.', 'Planetary Shield', 'Visar Collectorate', 2, 80.0, 80.0, 4.0, 'null', 0.0, 0.0, 0, 40.0, 900, 180, 180, 135, 90, 35, 0, 0, '', 0);
INSERT INTO Equipment_Data VALUES (5, 'Deflector Grid Mk II', 'A grid of deflector pylons that covers a small world.', 'Planetary Shield', 'Visar Collectorate', 2, 90.0, 90.0, 5.0, 'null', 0.0, 0.0, 0, 45.0, 1080, 215, 215, 160, 110, 45, 0, 0, '', 0);
INSERT INTO Equipment_Data VALUES (6, 'Deflector Grid Mk III', 'A grid of deflector pylons that covers a small world.', 'Planetary Shield', 'Visar Collectorate', 2, 100.0, 100.0, 6.0, 'null', 0.0, 0.0, 0, 50.0, 1260, 250, 250, 190, 125, 50, 0, 0, '', 0);
INSERT INTO Equipment_Data VALUES (7, 'Aegis Barrier Mk I', 'An Adent barrier that holds off a destroyer squadron.', 'Planetary Shield', 'Adent Council', 3, 110.0, 110.0, 7.0, 'null', 0.0, 0.0, 0, 60.0, 2500, 500, 500, 375, 250, 100, 50, 0, '', 0);
INSERT INTO Equipment_Data VALUES (8, 'Aegis Barrier Mk II', 'An Adent barrier that holds off a destroyer squadron.', 'Planetary Shield', 'Adent Council', 3, 120.0, 120.0, 8.0, 'null', 0.0, 0.0, 0, 65.0, 3000, 600, 600, 450, 300, 120, 60, 0, '', 0);
INSERT INTO Equipment_Data VALUES (9, 'Aegis Barrier Mk III', 'An Adent barrier that holds off a destroyer squadron.', 'Planetary Shield', 'Adent Council', 3, 130.0, 130.0, 9.0, 'null', 0.0, 0.0, 0, 70.0, 3500, 700, 700, 525, 350, 140, 70, 0, '', 0);
INSERT INTO Equipment_Data VALUES (10, 'Bulwark Field Mk I', 'A Prokl field grown into the planet''s crust.', 'Planetary Shield', 'Prokl Unity', 4, 140.0, 140.0, 10.0, 'null', 0.0, 0.0, 0, 80.0, 6500, 1300, 1300, 975, 650, 260, 130, 0, '', 0);
INSERT INTO Equipment_Data VALUES (11, 'Bulwark Field Mk II', 'A Prokl field grown into the planet''s crust.', 'Planetary Shield', 'Prokl Unity', 4, 150.0, 150.0, 11.0, 'null', 0.0, 0.0, 0, 85.0, 7800, 1560, 1560, 1170, 780, 310, 155, 0, '', 0);
INSERT INTO Equipment_Data VALUES (12, 'Bulwark Field Mk III', 'A Prokl field grown into the planet''s crust.', 'Planetary Shield', 'Prokl Unity', 4, 160.0, 160.0, 12.0, 'null', 0.0, 0.0, 0, 90.0, 9100, 1820, 1820, 1365, 910, 365, 180, 0, '', 0);
INSERT INTO Equipment_Data VALUES (13, 'Aurora Dome Mk I', 'A dome of shimmering force over a whole hemisphere.', 'Planetary Shield', 'Sluikan Imperium', 5, 170.0, 170.0, 13.0, 'null', 0.0, 0.0, 0, 100.0, 16000, 3200, 3200, 2400, 1600, 640, 320, 0, '', 0);
INSERT INTO Equipment_Data VALUES (14, 'Aurora Dome Mk II', 'A dome of shimmering force over a whole hemisphere.', 'Planetary Shield', 'Sluikan Imperium', 5, 180.0, 180.0, 14.0, 'null', 0.0, 0.0, 0, 105.0, 19200, 3840, 3840, 2880, 1920, 770, 385, 0, '', 0);
INSERT INTO Equipment_Data VALUES (15, 'Aurora Dome Mk III', 'A dome of shimmering force over a whole hemisphere.', 'Planetary Shield', 'Sluikan Imperium', 5, 190.0, 190.0, 15.0, 'null', 0.0, 0.0, 0, 110.0, 22400, 4480, 4480, 3360, 2240, 895, 450, 0, '', 0);
INSERT INTO Equipment_Data VALUES (16, 'Sovereign Veil Mk I', 'The Adent Council''s finest shield, raised only over capitals.', 'Planetary Shield', 'Adent Council', 6, 200.0, 200.0, 16.0, 'null', 0.0, 0.0, 0, 120.0, 40000, 8000, 8000, 6000, 4000, 1600, 800, 0, '', 0);
INSERT INTO Equipment_Data VALUES (17, 'Sovereign Veil Mk II', 'The Adent Council''s finest shield, raised only over capitals.', 'Planetary Shield', 'Adent Council', 6, 210.0, 210.0, 17.0, 'null', 0.0, 0.0, 0, 125.0, 48000, 9600, 9600, 7200, 4800, 1920, 960, 0, '', 0);
INSERT INTO Equipment_Data VALUES (18, 'Sovereign Veil Mk III', 'The Adent Council''s finest shield, raised only over capitals.', 'Planetary Shield', 'Adent Council', 6, 220.0, 220.0, 18.0, 'null', 0.0, 0.0, 0, 130.0, 56000, 11200, 11200, 8400, 5600, 2240, 1120, 0, '', 0);

-- Planetary defenses (every name has a blank, so none can equal a captain's
-- one-word name: a battle matches its turns by name). A starting frigate
-- must outlast a few of them, so the higher tiers are tougher to destroy
-- more than they are deadlier.
INSERT INTO Equipment_Data VALUES (101, 'Flak Battery', 'A ground battery that fires on ships in low orbit.', 'Planetary Defense', 'Earth Alliance', 1, 80.0, 80.0, 0.0, 'null', 2.0, 5.0, 0, 25.0, 360, 70, 70, 55, 35, 0, 0, 0, '', 60);
INSERT INTO Equipment_Data VALUES (102, 'Autocannon Emplacement', 'A ground battery that fires on ships in low orbit.', 'Planetary Defense', 'Earth Alliance', 1, 90.0, 90.0, 0.0, 'piercing1', 2.0, 6.0, 0, 30.0, 430, 85, 85, 65, 45, 0, 0, 0, '', 70);
INSERT INTO Equipment_Data VALUES (103, 'Missile Silo', 'A ground battery that fires on ships in low orbit.', 'Planetary Defense', 'Earth Alliance', 1, 100.0, 100.0, 0.0, 'null', 3.0, 6.0, 0, 35.0, 505, 100, 100, 75, 50, 0, 0, 0, '', 85);
INSERT INTO Equipment_Data VALUES (104, 'Ion Cannon Battery', 'A hardened emplacement built to hold off destroyers.', 'Planetary Defense', 'Visar Collectorate', 2, 105.0, 105.0, 0.0, 'emp1', 3.0, 6.0, 0, 50.0, 1080, 215, 215, 160, 110, 45, 0, 0, '', 150);
INSERT INTO Equipment_Data VALUES (105, 'Railgun Emplacement', 'A hardened emplacement built to hold off destroyers.', 'Planetary Defense', 'Visar Collectorate', 2, 110.0, 110.0, 0.0, 'piercing1', 3.0, 7.0, 0, 55.0, 1295, 260, 260, 195, 130, 50, 0, 0, '', 180);
INSERT INTO Equipment_Data VALUES (106, 'Torpedo Silo', 'A hardened emplacement built to hold off destroyers.', 'Planetary Defense', 'Visar Collectorate', 2, 120.0, 120.0, 0.0, 'napalm1', 3.0, 7.0, 0, 60.0, 1510, 300, 300, 225, 150, 60, 0, 0, '', 210);
INSERT INTO Equipment_Data VALUES (107, 'Plasma Lance Tower', 'A fortified complex able to hurt a cruiser.', 'Planetary Defense', 'Groz Hermiteag', 3, 130.0, 130.0, 0.0, 'napalm2', 4.0, 7.0, 0, 75.0, 3000, 600, 600, 450, 300, 120, 60, 0, '', 350);
INSERT INTO Equipment_Data VALUES (108, 'Coilgun Bastion', 'A fortified complex able to hurt a cruiser.', 'Planetary Defense', 'Groz Hermiteag', 3, 140.0, 140.0, 0.0, 'piercing2', 4.0, 8.0, 0, 80.0, 3600, 720, 720, 540, 360, 145, 70, 0, '', 420);
INSERT INTO Equipment_Data VALUES (109, 'Interceptor Hangar', 'A fortified complex able to hurt a cruiser.', 'Planetary Defense', 'Groz Hermiteag', 3, 150.0, 150.0, 0.0, 'null', 4.0, 8.0, 0, 85.0, 4200, 840, 840, 630, 420, 170, 85, 0, '', 490);
INSERT INTO Equipment_Data VALUES (110, 'Particle Beam Fortress', 'A fortress weapon that can break a battle cruiser''s armor.', 'Planetary Defense', 'Sluikan Imperium', 4, 160.0, 160.0, 0.0, 'piercing2', 4.0, 9.0, 0, 100.0, 7800, 1560, 1560, 1170, 780, 310, 155, 0, '', 800);
INSERT INTO Equipment_Data VALUES (111, 'Ion Storm Array', 'A fortress weapon that can break a battle cruiser''s armor.', 'Planetary Defense', 'Sluikan Imperium', 4, 170.0, 170.0, 0.0, 'emp2', 5.0, 9.0, 0, 105.0, 9360, 1870, 1870, 1405, 935, 375, 185, 0, '', 960);
INSERT INTO Equipment_Data VALUES (112, 'Incendiary Mortar Pit', 'A fortress weapon that can break a battle cruiser''s armor.', 'Planetary Defense', 'Sluikan Imperium', 4, 180.0, 180.0, 0.0, 'napalm2', 5.0, 9.0, 0, 110.0, 10920, 2185, 2185, 1640, 1090, 435, 220, 0, '', 1120);
INSERT INTO Equipment_Data VALUES (113, 'Orbital Siege Battery', 'A siege weapon dug into a mountain, deadly to battleships.', 'Planetary Defense', 'Juslorth Empire', 5, 190.0, 190.0, 0.0, 'piercing3', 5.0, 10.0, 0, 125.0, 19200, 3840, 3840, 2880, 1920, 770, 385, 0, '', 1800);
INSERT INTO Equipment_Data VALUES (114, 'Hellfire Launch Complex', 'A siege weapon dug into a mountain, deadly to battleships.', 'Planetary Defense', 'Juslorth Empire', 5, 200.0, 200.0, 0.0, 'napalm3', 5.0, 10.0, 0, 130.0, 23040, 4610, 4610, 3455, 2305, 920, 460, 0, '', 2160);
INSERT INTO Equipment_Data VALUES (115, 'Fortress Ion Lance', 'A siege weapon dug into a mountain, deadly to battleships.', 'Planetary Defense', 'Juslorth Empire', 5, 210.0, 210.0, 0.0, 'emp3', 5.0, 11.0, 0, 135.0, 26880, 5375, 5375, 4030, 2690, 1075, 540, 0, '', 2520);
INSERT INTO Equipment_Data VALUES (116, 'Planetary Defense Grid', 'A capital world''s last defense, built to face motherships and titans.', 'Planetary Defense', 'Juslorth Empire', 6, 220.0, 220.0, 0.0, 'piercing3', 6.0, 11.0, 0, 150.0, 48000, 9600, 9600, 7200, 4800, 1920, 960, 0, '', 4000);
INSERT INTO Equipment_Data VALUES (117, 'Stellar Lance Citadel', 'A capital world''s last defense, built to face motherships and titans.', 'Planetary Defense', 'Juslorth Empire', 6, 230.0, 230.0, 0.0, 'napalm3', 6.0, 12.0, 0, 155.0, 57600, 11520, 11520, 8640, 5760, 2305, 1150, 0, '', 4800);
INSERT INTO Equipment_Data VALUES (118, 'Nanite Spore Battery', 'A capital world''s last defense, built to face motherships and titans.', 'Planetary Defense', 'Juslorth Empire', 6, 240.0, 240.0, 0.0, 'nanite3', 6.0, 12.0, 0, 160.0, 67200, 13440, 13440, 10080, 6720, 2690, 1345, 0, '', 5600);

-- Clones: a stored clone revives the captain after his ship is destroyed.
-- The better the clone, the less experience the captain loses.
INSERT INTO Equipment_Data VALUES (201, 'Grade C Clone', 'A basic clone grown in weeks; the captain wakes with gaps in his memory (12% of his experience is lost).', 'Clone', 'Talirath', 0, 0.0, 0.0, 0.0, 'null', 0.0, 0.0, 0, 20.0, 80, 30, 20, 0, 0, 0, 0, 0, '12% experience loss', 0);
INSERT INTO Equipment_Data VALUES (202, 'Grade B Clone', 'A clone grown with a full memory imprint; some recent experience is lost (10%).', 'Clone', 'Talirath', 0, 0.0, 0.0, 0.0, 'null', 0.0, 0.0, 0, 25.0, 1000, 180, 120, 80, 0, 0, 0, 0, '10% experience loss', 0);
INSERT INTO Equipment_Data VALUES (203, 'Grade A Clone', 'A Talirath clone with a continuous memory link; the captain loses little (7% of his experience).', 'Clone', 'Talirath', 0, 0.0, 0.0, 0.0, 'null', 0.0, 0.0, 0, 30.0, 3000, 500, 400, 250, 100, 30, 0, 0, '7% experience loss', 0);
