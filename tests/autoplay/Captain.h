#pragma once

// The captain's name, the answer to the name question: the screens say
// what he did as "Autopilot has killed ...".
inline constexpr const char* CAPTAIN = "Autopilot";
