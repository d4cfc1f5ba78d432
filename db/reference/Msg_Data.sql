-- Message texts, addressed by number. Each text is printed on a line of its
-- own unless its comment says what follows it on the same line.

-- Screen conventions: the heading over numbered options, the invalid answer.
INSERT INTO Msg_Data VALUES (1, 'Please choose one of the following:');
INSERT INTO Msg_Data VALUES (5, 'That is not a valid choice.');

-- New captain: headings of the four starting picks.
INSERT INTO Msg_Data VALUES (3, 'Choose your starting ship:');
INSERT INTO Msg_Data VALUES (4, 'Choose the laser for your laser bank:');
INSERT INTO Msg_Data VALUES (10, 'Choose the missile for your missile turret:');
INSERT INTO Msg_Data VALUES (11, 'Choose the bomb for your bomb hold:');

-- Market purchase: the 1) Yes / 2) No question is asked again after this.
INSERT INTO Msg_Data VALUES (12, 'Please answer 1 for Yes or 2 for No.');

-- Departure line: 14, the station name, ".  ", then 15.
INSERT INTO Msg_Data VALUES (14, 'Undocking from ');
INSERT INTO Msg_Data VALUES (15, 'Safe travels, Captain.');

-- Missions, targets, weapon spreads and declined confirmations.
INSERT INTO Msg_Data VALUES (21, 'You have already undertaken this mission.');
INSERT INTO Msg_Data VALUES (26, 'Select your target:');
INSERT INTO Msg_Data VALUES (27, 'A weapon spread needs a laser, missile, rail gun or heavy weapon installed.');
INSERT INTO Msg_Data VALUES (29, 'Very well. Nothing has been changed.');
INSERT INTO Msg_Data VALUES (41, 'This rail gun has already been included in this weapon spread.  Please choose a different weapon.');

-- Moving the ship, in battle and among asteroids (36 is followed by "> ").
INSERT INTO Msg_Data VALUES (36, 'How many kilometers do you want to move?');
INSERT INTO Msg_Data VALUES (37, 'Course set. Moving the ship.');
INSERT INTO Msg_Data VALUES (38, 'That distance is not possible; enter 0 up to the kilometers left.');
INSERT INTO Msg_Data VALUES (39, 'Ending the move.');
INSERT INTO Msg_Data VALUES (40, 'The engines are spent and need to recharge.');

-- Planet hail, friendly planets: the hail is answered (47-50) or not (57-60).
INSERT INTO Msg_Data VALUES (47, 'Planetary control here. Good to hear from you, Captain. Go ahead.');
INSERT INTO Msg_Data VALUES (48, 'Channel open. Friends are always welcome in our skies, Captain.');
INSERT INTO Msg_Data VALUES (49, 'Orbital traffic control. We read you loud and clear, friend.');
INSERT INTO Msg_Data VALUES (50, 'Welcome back to our space, Captain. How can we help?');
INSERT INTO Msg_Data VALUES (57, 'No answer. Their traffic control must be swamped.');
INSERT INTO Msg_Data VALUES (58, 'The hail goes unanswered; the channel is busy with local traffic.');
INSERT INTO Msg_Data VALUES (59, 'Static only. Their relay must be down for maintenance.');
INSERT INTO Msg_Data VALUES (60, 'An automated beacon replies: all operators are busy, try again later.');

-- Planet hail, neutral planets: answered (67-70) or not (77-80).
INSERT INTO Msg_Data VALUES (67, 'Planetary control. State your business.');
INSERT INTO Msg_Data VALUES (68, 'We read you, unknown vessel. Keep it brief.');
INSERT INTO Msg_Data VALUES (69, 'Orbital control acknowledges. What do you want?');
INSERT INTO Msg_Data VALUES (70, 'Channel open. Mind our traffic lanes while you talk.');
INSERT INTO Msg_Data VALUES (77, 'No answer. They do not seem interested in talking.');
INSERT INTO Msg_Data VALUES (78, 'Your hail is logged by an automated buoy. No one replies.');
INSERT INTO Msg_Data VALUES (79, 'The channel opens for a moment, then closes without a word.');
INSERT INTO Msg_Data VALUES (80, 'Silence. Nobody down there takes calls from strangers.');

-- Planet hail, hostile planets: answered (87-90) or not (97-100).
INSERT INTO Msg_Data VALUES (87, 'What do you want? Make it quick before our batteries lock on.');
INSERT INTO Msg_Data VALUES (88, 'You have some nerve hailing us. Speak.');
INSERT INTO Msg_Data VALUES (89, 'This is a restricted system. Say your piece and leave.');
INSERT INTO Msg_Data VALUES (90, 'We are tracking you, Captain. Choose your words carefully.');
INSERT INTO Msg_Data VALUES (97, 'No answer, but their targeting sensors sweep your hull.');
INSERT INTO Msg_Data VALUES (98, 'Your hail is jammed with a burst of noise.');
INSERT INTO Msg_Data VALUES (99, 'They cut the channel the moment it opens.');
INSERT INTO Msg_Data VALUES (100, 'Silence, except for the hum of charging defense batteries.');

-- Reply to "Ask for Information": friendly granted / refused.
INSERT INTO Msg_Data VALUES (107, 'Of course, Captain. We are sending our latest survey data now.');
INSERT INTO Msg_Data VALUES (108, 'Happy to help. Our records are on their way to your ship.');
INSERT INTO Msg_Data VALUES (109, 'For a friend, anything. Stand by for the data packet.');
INSERT INTO Msg_Data VALUES (117, 'Sorry, Captain, our archives are sealed by order of the governor.');
INSERT INTO Msg_Data VALUES (118, 'We would like to help, but that information is classified.');
-- Neutral granted / refused.
INSERT INTO Msg_Data VALUES (127, 'Fine. We will send you the public records, nothing more.');
INSERT INTO Msg_Data VALUES (128, 'Very well. Uploading the standard navigation brief.');
INSERT INTO Msg_Data VALUES (137, 'We do not share information with ships we do not know.');
INSERT INTO Msg_Data VALUES (138, 'Request denied. Try the station registry.');
INSERT INTO Msg_Data VALUES (139, 'That is none of your concern, Captain.');
-- Hostile granted / refused.
INSERT INTO Msg_Data VALUES (147, 'Take it and go. The data is being sent.');
INSERT INTO Msg_Data VALUES (148, 'Here, this is all you get. Now leave our space.');
INSERT INTO Msg_Data VALUES (157, 'Information? For you? Not a chance.');
INSERT INTO Msg_Data VALUES (158, 'The only thing we will send you is a warning shot.');
INSERT INTO Msg_Data VALUES (159, 'Request denied. Leave this system.');

-- Reply to "Check for enemies in the area": friendly granted / refused.
INSERT INTO Msg_Data VALUES (167, 'Scanning the area for you now, Captain. Stand by.');
INSERT INTO Msg_Data VALUES (168, 'Our pickets are reporting in. We will pass on what they see.');
INSERT INTO Msg_Data VALUES (169, 'Good idea. Sending our latest contact reports.');
INSERT INTO Msg_Data VALUES (177, 'Our long-range scanners are down, Captain. We cannot help.');
INSERT INTO Msg_Data VALUES (178, 'Sorry, our patrol reports are restricted to planetary forces.');
-- Neutral granted / refused.
INSERT INTO Msg_Data VALUES (187, 'We will share what our traffic radar shows. No guarantees.');
INSERT INTO Msg_Data VALUES (188, 'All right. Sending the contacts on our local plot.');
INSERT INTO Msg_Data VALUES (197, 'Our sensor logs are not for outsiders.');
INSERT INTO Msg_Data VALUES (198, 'Watch your own back, Captain. We have our own to watch.');
INSERT INTO Msg_Data VALUES (199, 'We do not track other people''s enemies.');
-- Hostile granted / refused.
INSERT INTO Msg_Data VALUES (207, 'Enemies? You are looking at one. But fine, take our contact list.');
INSERT INTO Msg_Data VALUES (208, 'If it gets you out of here faster, here is what we see.');
INSERT INTO Msg_Data VALUES (217, 'Your enemies are our friends, Captain.');
INSERT INTO Msg_Data VALUES (218, 'Find them yourself.');
INSERT INTO Msg_Data VALUES (219, 'We hope they find you first.');

-- Reply to "Demand surrender": friendly granted / refused.
INSERT INTO Msg_Data VALUES (227, 'Is this a joke, Captain? Very well, we will hear you out.');
INSERT INTO Msg_Data VALUES (228, 'We are allies, but if you insist, we will listen to your terms.');
INSERT INTO Msg_Data VALUES (229, 'This is highly irregular. Send your terms to the governor.');
INSERT INTO Msg_Data VALUES (237, 'Surrender? We are on the same side, Captain!');
INSERT INTO Msg_Data VALUES (238, 'We will pretend we did not hear that.');
-- Neutral granted / refused.
INSERT INTO Msg_Data VALUES (247, 'Hold your fire! We will hear your terms.');
INSERT INTO Msg_Data VALUES (248, 'Do not shoot. We are ready to talk terms.');
INSERT INTO Msg_Data VALUES (257, 'Surrender? To you? Get out of our space.');
INSERT INTO Msg_Data VALUES (258, 'Our defense grid says otherwise, Captain.');
INSERT INTO Msg_Data VALUES (259, 'Never. Come and try it.');
-- Hostile granted / refused.
INSERT INTO Msg_Data VALUES (267, 'Wait! Hold your fire, we will listen to your terms!');
INSERT INTO Msg_Data VALUES (268, 'All right, all right! Send your terms before you open fire.');
INSERT INTO Msg_Data VALUES (277, 'We will see you burn first.');
INSERT INTO Msg_Data VALUES (278, 'Our batteries are charged. Try your luck.');
INSERT INTO Msg_Data VALUES (279, 'Surrender? Our only answer is a full volley.');

-- Reply to "Ask for trade": friendly granted / refused.
INSERT INTO Msg_Data VALUES (287, 'Always glad to trade with friends. Sending our market list.');
INSERT INTO Msg_Data VALUES (288, 'Our merchants will be happy to see you, Captain.');
INSERT INTO Msg_Data VALUES (289, 'Trade request accepted. Our brokers will contact you.');
INSERT INTO Msg_Data VALUES (297, 'Sorry, Captain, our markets are closed for the festival.');
INSERT INTO Msg_Data VALUES (298, 'Our warehouses are empty this season, friend.');
-- Neutral granted / refused.
INSERT INTO Msg_Data VALUES (307, 'Business is business. We will send a price list.');
INSERT INTO Msg_Data VALUES (308, 'Your Xarn is as good as anyone''s. Let us trade.');
INSERT INTO Msg_Data VALUES (317, 'We do not trade with unregistered ships.');
INSERT INTO Msg_Data VALUES (318, 'No deals today.');
INSERT INTO Msg_Data VALUES (319, 'Our merchants are not interested.');
-- Hostile granted / refused.
INSERT INTO Msg_Data VALUES (327, 'Your Xarn spends like anyone else''s. Make an offer.');
INSERT INTO Msg_Data VALUES (328, 'Fine. Trade, then leave.');
INSERT INTO Msg_Data VALUES (337, 'We would sooner trade with pirates.');
INSERT INTO Msg_Data VALUES (338, 'Nothing here is for sale to you.');
INSERT INTO Msg_Data VALUES (339, 'Trade? Our embargo says no.');

-- Reply to "Nothing": friendly.
INSERT INTO Msg_Data VALUES (347, 'Understood, Captain. Safe travels.');
INSERT INTO Msg_Data VALUES (348, 'Channel closing. Come back any time.');
INSERT INTO Msg_Data VALUES (349, 'All right. Fly safe out there.');
INSERT INTO Msg_Data VALUES (350, 'No problem, Captain. We will be here.');
INSERT INTO Msg_Data VALUES (351, 'Good to hear from you anyway. Control out.');
-- Neutral.
INSERT INTO Msg_Data VALUES (367, 'Then stop wasting our time.');
INSERT INTO Msg_Data VALUES (368, 'Channel closed.');
INSERT INTO Msg_Data VALUES (369, 'Noted. Control out.');
INSERT INTO Msg_Data VALUES (370, 'Then keep to the traffic lanes.');
INSERT INTO Msg_Data VALUES (371, 'Fine. Do not linger.');
-- Hostile.
INSERT INTO Msg_Data VALUES (397, 'Then get out of our space.');
INSERT INTO Msg_Data VALUES (398, 'Good. Leave before we change our minds.');
INSERT INTO Msg_Data VALUES (399, 'Then stop cluttering our channel.');
INSERT INTO Msg_Data VALUES (400, 'We will be watching you, Captain.');
INSERT INTO Msg_Data VALUES (401, 'Next time you hail us, we answer with torpedoes.');

-- Ransom demand, followed by the "Ransom:" list.
INSERT INTO Msg_Data VALUES (1000, 'The enemy will let you go in exchange for a ransom.');

-- General notices.
INSERT INTO Msg_Data VALUES (2001, 'This feature is not available yet.');
INSERT INTO Msg_Data VALUES (2002, 'Incoming hail from the enemy vessel.');
INSERT INTO Msg_Data VALUES (2003, 'Your cargo hold is full.');
INSERT INTO Msg_Data VALUES (2004, 'Operation canceled.');
INSERT INTO Msg_Data VALUES (2005, 'The enemy captain demands your surrender.');
INSERT INTO Msg_Data VALUES (2006, 'A broken signal from the enemy: they appear to offer their surrender.');

-- Market purchase and delivery.
INSERT INTO Msg_Data VALUES (2007, 'Purchase complete. Your purchase awaits you in this station''s storage.');
INSERT INTO Msg_Data VALUES (2008, 'Your purchase could not be delivered and has been refunded in full.');

-- Repair docks and mission evaluation.
INSERT INTO Msg_Data VALUES (2009, 'Welcome to the repair docks.');
INSERT INTO Msg_Data VALUES (2010, 'Your armor is already at full strength.');
INSERT INTO Msg_Data VALUES (2011, 'Your hull is already at full strength.');
INSERT INTO Msg_Data VALUES (2012, 'Armor and hull are not both damaged, so they cannot be repaired together.');
INSERT INTO Msg_Data VALUES (2013, 'Delivery accepted. The contract is fulfilled and your fee is paid in Xarn.');
INSERT INTO Msg_Data VALUES (2014, 'You do not have enough resources.');
INSERT INTO Msg_Data VALUES (2015, 'Bounty confirmed. The reward has been paid.');
INSERT INTO Msg_Data VALUES (2016, 'This bounty has not been fulfilled yet.');
INSERT INTO Msg_Data VALUES (2024, 'You do not have enough resources to repair both armor and hull.');

-- Saved game.
INSERT INTO Msg_Data VALUES (2017, 'No saved game was found.');
INSERT INTO Msg_Data VALUES (2018, 'The saved game file could not be opened or read.');

-- Weapon spreads and weapon choices.
INSERT INTO Msg_Data VALUES (2019, 'That weapon spread is empty or does not exist.');
INSERT INTO Msg_Data VALUES (2020, 'No weapon spreads have been set up.');
INSERT INTO Msg_Data VALUES (2021, 'No bombs are installed.');
INSERT INTO Msg_Data VALUES (2022, 'Bombs cannot be fired at this target.');
INSERT INTO Msg_Data VALUES (2023, 'No suitable weapon is installed.');

-- Market ship-class tiers. 2026 confirms any choice from the one above the
-- player's class on, the back choice included; " (Y/y)es or (N/n)o" follows it.
INSERT INTO Msg_Data VALUES (2025, 'That is not one of the ship classes. Returning to the station menu.');
INSERT INTO Msg_Data VALUES (2026, 'Are you sure? Higher classes may be beyond your ship.');
INSERT INTO Msg_Data VALUES (2027, 'Which ship class do you want to browse?');

-- Asteroid belts and mining (2030 heads the countdown).
INSERT INTO Msg_Data VALUES (2028, 'No scan data yet. Scanning the belt first...');
INSERT INTO Msg_Data VALUES (2029, 'Mining lasers engaged.');
INSERT INTO Msg_Data VALUES (2030, 'Time remaining:');
INSERT INTO Msg_Data VALUES (2031, 'Mining cycle complete.');
INSERT INTO Msg_Data VALUES (2032, 'Scan complete. Asteroids sorted by distance.');
INSERT INTO Msg_Data VALUES (2033, 'The asteroid has been mined out and breaks apart.');
INSERT INTO Msg_Data VALUES (2034, 'Scanning for asteroid belts...');
INSERT INTO Msg_Data VALUES (2045, 'No asteroid is within range of your mining lasers.');
INSERT INTO Msg_Data VALUES (2046, 'Choose an asteroid to move towards:');
INSERT INTO Msg_Data VALUES (2049, 'Your ship has no mining lasers installed.');
-- New belts: 2047, a blank and the belt name; then 2048.
INSERT INTO Msg_Data VALUES (2047, 'Charting asteroids in');
INSERT INTO Msg_Data VALUES (2048, 'Belt charted.');

-- The leaving line over lists where 0 cancels or goes back.
INSERT INTO Msg_Data VALUES (2036, '0) Cancel');

-- Market sales. The offer line is 2040, the quantity, 2041, the item name and
-- 2042; 2039 is followed by the stack's total and ".".
INSERT INTO Msg_Data VALUES (2035, 'What kind of item is it?');
INSERT INTO Msg_Data VALUES (2037, 'Where is the item you want to sell?');
INSERT INTO Msg_Data VALUES (2038, 'That item is not a ship.');
INSERT INTO Msg_Data VALUES (2039, 'Please enter a quantity from 1 to ');
INSERT INTO Msg_Data VALUES (2040, 'You are selling ');
INSERT INTO Msg_Data VALUES (2041, ' unit(s) of ');
INSERT INTO Msg_Data VALUES (2042, '.');
INSERT INTO Msg_Data VALUES (2043, 'Sale canceled.');
INSERT INTO Msg_Data VALUES (2044, 'Sale accepted. Processing payment...');
