// Start-up benchmark: how long the game takes from launch to its first
// prompt, on the built databases. Run on demand:
//
//   build/bench/kd_startup_bench [runs]
//
// Each run starts build/kestrevaldine in a scratch folder with its input
// closed, so it shows the main menu and ends at once.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;

int main(int argc, char** argv)
{
  int runs = argc > 1 ? std::atoi(argv[1]) : 50;
  fs::path build(KD_BUILD_DIR);
  fs::path folder = fs::temp_directory_path() / ("kd-bench-" + std::to_string(getpid()));
  fs::create_directories(folder);
  fs::copy_file(build / "kdDatabase.sqlite", folder / "kdDatabase.sqlite");
  fs::copy_file(build / "kdSave.sqlite", folder / "kdSave.sqlite");
  std::string game = (build / "kestrevaldine").string();

  auto start = std::chrono::steady_clock::now();
  for(int i = 0; i < runs; ++i) {
    pid_t child = fork();
    if(child == 0) {
      if(chdir(folder.c_str()) != 0)
        _exit(127);
      int none = open("/dev/null", O_RDWR);
      dup2(none, 0);
      dup2(none, 1);
      execl(game.c_str(), game.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if(!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      std::fprintf(stderr, "run %d failed\n", i);
      return 1;
    }
  }
  double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  std::printf("start-up to the main menu: %.2f ms per run (%d runs)\n", ms / runs, runs);
  fs::remove_all(folder);
  return 0;
}
