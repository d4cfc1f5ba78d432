/*
 * Writes a fuzz case as text and reads it back. The reader takes the leading # lines as notes,
 * then repeats seed line, answers line and counted bytes until the text ends. One position moves
 * through the text, and a line number kept beside it serves the error messages. Answers are taken
 * by count and never searched for keywords, so they may look like the format itself.
 */
#include "fuzz/FuzzCase.h"

#include <charconv>



std::string formatCaseFile(const FuzzCase& fuzzCase)
{
  std::string text;
  // A note has to be a single line, because the reader knows notes by the # that starts each line.
  for(const std::string& note : fuzzCase.notes)
    text += "# " + note + "\n";
  for(const FuzzRun& run : fuzzCase.runs) {
    text += "seed " + std::to_string(run.seed) + "\n";
    text += "answers " + std::to_string(run.answers.size()) + "\n";
    text += run.answers + "\n";
  }
  return text;
}



namespace {
// Reads "<keyword> <whole number>" from the line at `at`, moving past it.
bool readNumberLine(const std::string& text, size_t& at, const std::string& keyword, unsigned long long& value)
{
  if(at >= text.size())
    return false;
  size_t end = text.find('\n', at);
  if(end == std::string::npos)
    end = text.size();
  std::string line = text.substr(at, end - at);
  // For a last line without a line end this is one past the end of the text, which the check at
  // the top of the next call allows for.
  at = end + 1;
  if(line.compare(0, keyword.size() + 1, keyword + " ") != 0)
    return false;
  const char* first = line.data() + keyword.size() + 1;
  const char* last = line.data() + line.size();
  // Reading into an unsigned type refuses a minus sign, and stop == last refuses anything after
  // the digits, so "-1" and "1x" both fail.
  auto [stop, error] = std::from_chars(first, last, value);
  return error == std::errc() && stop == last && first != last;
}
}



std::string parseCaseFile(const std::string& text, FuzzCase& fuzzCase)
{
  fuzzCase.notes.clear();
  fuzzCase.runs.clear();
  size_t at = 0;
  int lineNumber = 1;
  while(at < text.size() && text[at] == '#') {
    size_t end = text.find('\n', at);
    if(end == std::string::npos)
      end = text.size();
    std::string note = text.substr(at + 1, end - at - 1);
    fuzzCase.notes.push_back(note.compare(0, 1, " ") == 0 ? note.substr(1) : note);
    at = end + 1;
    ++lineNumber;
  }
  while(at < text.size()) {
    unsigned long long seed = 0;
    unsigned long long size = 0;
    if(!readNumberLine(text, at, "seed", seed) || seed > 0xFFFFFFFFull)
      return "line " + std::to_string(lineNumber) + ": expected \"seed <0 to 4294967295>\"";
    if(!readNumberLine(text, at, "answers", size))
      return "line " + std::to_string(lineNumber + 1) + ": expected \"answers <byte count>\"";
    // The first test guards the subtraction, which would wrap around when the answers line had no
    // line end and at is past the end.
    if(at > text.size() || text.size() - at < size + 1 || text[at + size] != '\n')
      return "line " + std::to_string(lineNumber + 2) + ": the answers do not hold " + std::to_string(size)
        + " bytes and a line end";
    FuzzRun run;
    run.seed = static_cast<std::uint32_t>(seed);
    run.answers = text.substr(at, size);
    fuzzCase.runs.push_back(run);
    for(char c : run.answers)
      lineNumber += c == '\n';
    lineNumber += 3;
    at += size + 1;
  }
  if(fuzzCase.runs.empty())
    return "no run in the file";
  return "";
}
