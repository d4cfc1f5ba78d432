// kd_balance: plays the real game for a range of seeds and prints how ship
// battles, planetary battles and their pay come out.
//
//   kd_balance [--ships FIRST-LAST] [--planets FIRST-LAST] [--economy FIRST-LAST] [--jobs N]
//
// Ship battles: each seed's first battle for each starting ship, with the
// first pick of each weapon list, with the weapons turning with the seed,
// and with the strongest of each list (Picks). Planetary battles: the smallest, median
// and largest planet of each seed's universe, for the strongest and the
// weakest start, attacking, and for the weakest cautious (three attempts,
// repairs between). Economy: for each seed a trip of mining, a bounty and
// an Earth Alliance mission carried out and handed in, and a new captain's
// first 150 turns. A range of 0-0 leaves that part out. Trials run in N
// processes at once (6).

#include "balance/Economy.h"
#include "balance/Report.h"
#include "balance/Trials.h"

#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {
const Start WEAKEST{1, 4, 33, 102};
const Start STRONGEST = startFor(5, 0, Picks::Strongest);

struct Range {
  unsigned first = 0;
  unsigned last = 0;
};

Range parseRange(const std::string& text)
{
  std::size_t dash = text.find('-');
  Range range;
  range.first = static_cast<unsigned>(std::stoul(text.substr(0, dash)));
  range.last = dash == std::string::npos ? range.first : static_cast<unsigned>(std::stoul(text.substr(dash + 1)));
  return range;
}

using Task = std::function<std::vector<TrialLine>()>;

std::vector<Task> makeTasks(Range ships, Range planets, Range economy)
{
  std::vector<Task> tasks;
  // The long planetary trials first, so the processes end together.
  for(unsigned seed = planets.first; seed != 0 && seed <= planets.last; ++seed)
    for(PlanetPick pick : {PlanetPick::Largest, PlanetPick::Median, PlanetPick::Smallest})
      for(int kind = 0; kind < 3; ++kind) {
        PlanetTrial trial;
        trial.seed = seed;
        trial.pick = pick;
        trial.start = kind == 1 ? STRONGEST : WEAKEST;
        trial.cautious = kind == 2;
        trial.attempts = trial.cautious ? 3 : 1;
        tasks.push_back([trial] { return std::vector<TrialLine>{runPlanetTrial(trial)}; });
      }
  for(unsigned seed = economy.first; seed != 0 && seed <= economy.last; ++seed) {
    tasks.push_back([seed] { return std::vector<TrialLine>{runCareerTrial(seed)}; });
    tasks.push_back([seed] { return std::vector<TrialLine>{runMiningTrial(seed)}; });
    for(bool alliance : {false, true})
      tasks.push_back([seed, alliance] { return std::vector<TrialLine>{runMissionTrial(seed, alliance)}; });
  }
  for(unsigned seed = ships.first; seed != 0 && seed <= ships.last; ++seed)
    for(int ship = 1; ship <= 5; ++ship) {
      for(Picks picks : {Picks::First, Picks::Rotating, Picks::Strongest}) {
        Start start = startFor(ship, seed, picks);
        tasks.push_back([seed, start, picks] { return runShipTrial(seed, start, picks); });
      }
    }
  return tasks;
}

// Runs every jobs-th task from first in this process, a line per result.
void work(const std::vector<Task>& tasks, std::size_t first, std::size_t jobs, const std::string& file)
{
  std::ofstream out(file);
  for(std::size_t i = first; i < tasks.size(); i += jobs) {
    for(const TrialLine& line : tasks[i]())
      out << toText(line) << "\n";
    out.flush();
  }
}
}



int main(int argc, char** argv)
{
  Range ships{1, 300};
  Range planets{1, 30};
  Range economy{1, 30};
  std::size_t jobs = 6;
  try {
    for(int i = 1; i + 1 < argc; i += 2) {
      std::string flag = argv[i];
      if(flag == "--ships")
        ships = parseRange(argv[i + 1]);
      else if(flag == "--planets")
        planets = parseRange(argv[i + 1]);
      else if(flag == "--economy")
        economy = parseRange(argv[i + 1]);
      else if(flag == "--jobs")
        jobs = std::max<std::size_t>(1, std::stoul(argv[i + 1]));
      else
        throw std::invalid_argument(flag);
    }
    if(argc % 2 == 0)
      throw std::invalid_argument(argv[argc - 1]);
  }
  catch(const std::exception&) {
    std::cerr << "usage: kd_balance [--ships FIRST-LAST] [--planets FIRST-LAST] [--economy FIRST-LAST] [--jobs N]\n";
    return 2;
  }

  std::vector<Task> tasks = makeTasks(ships, planets, economy);
  std::string folder = "/tmp/kd_balance.XXXXXX";
  if(!mkdtemp(folder.data())) {
    std::cerr << "no temporary folder\n";
    return 1;
  }
  std::vector<pid_t> workers;
  for(std::size_t w = 0; w < jobs; ++w) {
    pid_t pid = fork();
    if(pid == 0) {
      work(tasks, w, jobs, folder + "/" + std::to_string(w));
      _exit(0);
    }
    workers.push_back(pid);
  }
  for(pid_t pid : workers)
    waitpid(pid, nullptr, 0);

  std::vector<TrialLine> lines;
  for(std::size_t w = 0; w < jobs; ++w) {
    std::string file = folder + "/" + std::to_string(w);
    std::ifstream in(file);
    for(std::string text; std::getline(in, text);)
      lines.push_back(fromText(text));
    std::remove(file.c_str());
  }
  rmdir(folder.c_str());
  std::cout << "Seeds: ships " << ships.first << "-" << ships.last << ", planets " << planets.first << "-"
            << planets.last << ", economy " << economy.first << "-" << economy.last << "\n";
  printReport(std::cout, lines);
  return 0;
}
