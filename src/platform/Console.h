#pragma once

// The console: the one place that reads the player's answers and that clears
// or pauses the screen. Answers are read token by token from standard input
// ("3 4" answers two questions). Pausing and clearing only act on a terminal,
// so a script of answers on standard input holds nothing but answers.

#include <string>

namespace console {

// Thrown by a read at the end of standard input: the game then ends at once,
// as a quit would, saving nothing.
struct InputClosed {};

// Reads the next token as a whole number. Returns false, with the token
// discarded and value untouched, when the token is not a number or does not
// fit in 32 bits. Throws InputClosed at the end of input.
bool readInt(int& value);

// Reads the first character of the next token and drops the rest of that
// token ("yes" answers 'y' and nothing more). Throws InputClosed at the end
// of input.
char readChar();

// Reads the rest of the current line (after skipping blanks and line ends),
// for free-text answers such as a name. Throws InputClosed at the end of input.
std::string readLine();

// "Pause": prints "Press Enter to continue . . ." and, on a terminal, waits
// for Enter.
void pause();

// "CLS": clears a terminal; prints nothing when output is not a terminal.
// A notice marked since the last answer was read is held first.
void clear();

// Holds a notice that what comes next (a clear, a long list) would hide: on
// a terminal, input and output both, prints the "Pause" prompt and waits for
// Enter; elsewhere does nothing, so a script of answers reads the same.
void holdNotice();

// Marks what was just printed as a notice for the next clear to hold, unless
// an answer is read or a pause comes first.
void markNotice();

// Whether standard input / output are terminals. Tests may override them;
// a notice still marked is dropped.
void setTerminal(bool input, bool output);

}
