#pragma once

// What the automatic player sets out to do in a session, and what it has
// done. A goal becomes possible when the screen that offers it has been
// seen; a required goal that was possible early enough but never done fails
// the session, so a screen that lands later brings its goal's check with it.
// A goal the game only announces (mining, bombing, trading) is done when
// later screens show that it happened (see Evidence).

#include "autoplay/Evidence.h"
#include "autoplay/Screen.h"

#include <functional>
#include <string>
#include <vector>

struct GoalDef {
  const char* name;
  bool required;
  // The screen that makes the goal possible, and the one that shows it
  // done (with what the screens so far have shown happened).
  std::function<bool(const Screen&)> enables;
  std::function<bool(const Screen&, const Evidence&)> completes;
};

// Every goal of a session, in the order the player pursues them.
const std::vector<GoalDef>& goalTable();

// Goals the session itself marks (it drives those screens).
namespace goal {
inline constexpr const char* INFO_SCREENS = "read every information screen";
inline constexpr const char* SAVE = "save the game";
inline constexpr const char* CONTINUE = "continue the saved game";
inline constexpr const char* EARN = "earn a resource";
inline constexpr const char* WIN_BATTLE = "win a battle";
inline constexpr const char* WIN_SHIP_BATTLE = "win a ship battle";
}

class GoalTracker {
public:
  GoalTracker();

  // Marks the goals this screen makes possible or shows done, at turn.
  void observe(const Screen& screen, int turn);
  // A game begins, new or continued (see Evidence::startGame).
  void startGame(bool isNew) { evidence.startGame(isNew); }
  // Whether a claim waits for the information screens to confirm it.
  bool wantsInformation() const { return evidence.wantsInformation(); }
  // Whether a sale made now could be shown paid (see Evidence).
  bool saleCouldBeShown() const { return evidence.saleCouldBeShown(); }
  void enable(const std::string& name, int turn);
  void complete(const std::string& name);

  // Whether the goal is possible and not yet done.
  bool isOpen(const std::string& name) const;
  bool isDone(const std::string& name) const;
  // The first open goal in table order, or "" when none is.
  std::string focus() const;

  // One line per required goal that was possible by turn lastTurn but
  // never done.
  std::vector<std::string> missed(int lastTurn) const;
  // A line per goal: done, possible, or not seen.
  std::string summary() const;

private:
  struct State {
    int enabledAt = -1;  // the turn it became possible; -1 = not yet
    bool done = false;
  };
  int indexOf(const std::string& name) const;

  std::vector<State> states;
  Evidence evidence;
};
