// kd_fuzz: plays one fuzz case on the built game; CTest runs one per case.
//
//   kd_fuzz --case N        the generated case N
//   kd_fuzz --replay FILE   a kept case file
//   kd_fuzz --print N       writes the generated case N as a case file
//
// A generated case that fails is written as a case file to $KD_FUZZ_KEEP
// (the build's fuzz-failures folder when unset); put it in tests/fuzz/cases/
// and every test run replays it. KD_FUZZ_TIMEOUT sets the seconds a run may
// take (180).

#include "fuzz/CaseRunner.h"
#include "fuzz/ScriptGenerator.h"

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>

namespace fs = std::filesystem;

namespace {
int usage()
{
  std::cerr << "usage: kd_fuzz --case N | --replay FILE | --print N\n";
  return 2;
}



bool parseNumber(const char* text, std::uint64_t& value)
{
  const char* end = text + std::strlen(text);
  auto [stop, error] = std::from_chars(text, end, value);
  return error == std::errc() && stop == end && text != end;
}



RunnerSettings settingsFromEnvironment()
{
  RunnerSettings settings;
  settings.buildFolder = KD_BUILD_DIR;
  std::uint64_t timeout = 0;
  const char* text = std::getenv("KD_FUZZ_TIMEOUT");
  if(text && parseNumber(text, timeout) && timeout > 0 && timeout < 100000)
    settings.timeoutSeconds = static_cast<int>(timeout);
  return settings;
}



void printOutcome(const std::string& name, const CaseOutcome& outcome)
{
  std::cout << name << " failed:\n";
  for(const std::string& fault : outcome.faults)
    std::cout << "  " << fault << "\n";
  std::cout << "The last of the game's output:\n" << outcome.lastOutput << "\n";
}



// Keeps a failing generated case as a file that replays it.
void keepCase(FuzzCase fuzzCase, const std::vector<std::string>& faults)
{
  const char* keep = std::getenv("KD_FUZZ_KEEP");
  fs::path folder = keep && *keep ? fs::path(keep) : fs::path(KD_BUILD_DIR) / "fuzz-failures";
  std::error_code error;
  fs::create_directories(folder, error);
  for(const std::string& fault : faults)
    fuzzCase.notes.push_back(fault.substr(0, fault.find('\n')));
  fs::path file = folder / (fuzzCase.name + ".txt");
  std::ofstream out(file, std::ios::binary);
  out << formatCaseFile(fuzzCase);
  if(out.flush())
    std::cout << "Replay file: " << file.string()
      << "\n(copy it to tests/fuzz/cases/ and every test run replays it)\n";
  else
    std::cout << "Cannot write the replay file " << file.string() << "\n";
}
}



int main(int argc, char** argv)
{
  if(argc != 3)
    return usage();
  std::string mode = argv[1];
  std::uint64_t number = 0;
  if(mode == "--print" && parseNumber(argv[2], number)) {
    std::cout << formatCaseFile(generateCase(number));
    return 0;
  }
  if(mode == "--case" && parseNumber(argv[2], number)) {
    FuzzCase fuzzCase = generateCase(number);
    CaseOutcome outcome = playCase(fuzzCase, settingsFromEnvironment());
    if(outcome.faults.empty())
      return 0;
    printOutcome(fuzzCase.name, outcome);
    keepCase(fuzzCase, outcome.faults);
    return 1;
  }
  if(mode == "--replay") {
    std::ifstream in(argv[2], std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    FuzzCase fuzzCase;
    fuzzCase.name = fs::path(argv[2]).stem().string();
    std::string problem = in ? parseCaseFile(text.str(), fuzzCase) : "cannot be read";
    if(!problem.empty()) {
      std::cout << argv[2] << ": " << problem << "\n";
      return 1;
    }
    CaseOutcome outcome = playCase(fuzzCase, settingsFromEnvironment());
    if(outcome.faults.empty())
      return 0;
    printOutcome(fuzzCase.name, outcome);
    return 1;
  }
  return usage();
}
