#include "saves/SaveWriter.h"

#include "saves/SaveFile.h"

#include <iostream>
#include <type_traits>

namespace {
// One table: emptied, then written when it has rows (an optional table
// without rows is only flagged 0). The texts, dots and "Done" share a line.
template <class Row>
bool writeTable(SaveFile& file, const SaveTable<Row>& table, const std::vector<Row>& rows,
  std::vector<NameValueRow>& flags)
{
  const bool always = table.flag == nullptr;
  if(always)
    std::cout << table.savingText << std::flush;
  if(!file.deleteAllRows(table.name))
    return false;
  if(!always && rows.empty()) {
    flags.push_back({table.flag, 0});
    return true;
  }
  if(!always)
    std::cout << table.savingText << std::flush;
  bool written = file.writeRows(table, rows, [&table](int count) {
    if(dotAfterRow(table.dotMark, count))
      std::cout << '.';
  });
  if(!written)
    return false;
  if(!always)
    flags.push_back({table.flag, 1});
  // The flags' "Done" follows the commit.
  if(table.name != savetables::SAVE_FLAGS.name)
    std::cout << (table.name == savetables::PLAYER_DATA.name ? " Done" : "Done") << "\n\n" << std::flush;
  return true;
}
}



bool writeSaveRows(const SaveRows& rows, const std::string& path)
{
  SaveFile file(path);
  if(!file.open())
    return false;
  // Taken at once, so no other connection can write between the deletes
  // and the commit.
  const bool began = file.exec("BEGIN IMMEDIATE");
  bool written = began;
  // A table of another layout would take the rows and leave a file that
  // never loads again: nothing is written to a file that is not all a
  // saved game's.
  forEachTable(rows, [&](const auto& table, const auto&) { written = written && file.hasLayout(table); });
  std::vector<NameValueRow> flags;
  forEachTable(rows, [&](const auto& table, const auto& list) {
    if(!written)
      return;
    if constexpr(std::is_same_v<std::decay_t<decltype(list)>, std::vector<NameValueRow>>) {
      if(table.name == savetables::SAVE_FLAGS.name) {
        written = writeTable(file, table, flags, flags);
        return;
      }
    }
    written = writeTable(file, table, list, flags);
  });
  if(written)
    written = file.exec("COMMIT");
  if(!written) {
    std::cout << "\n";
    // Closing would roll back as well; saying so leaves no doubt.
    if(file.inTransaction())
      file.exec("ROLLBACK");
  }
  bool closed = file.close();
  if(written && closed)
    std::cout << "Done" << "\n\n";
  return written && closed;
}
