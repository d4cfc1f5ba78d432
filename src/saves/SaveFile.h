#pragma once

// SaveFile: one connection to the saved game "kdSave.sqlite", apart from the
// reference reads (which keep their own connection to the reference file), so a load can
// restore hardpoints and installations without losing its place in the save.
//
// Writing and reading are driven by the table descriptors of SaveTables.h.
// Every step is checked: a bind, a step that does not finish, a reset, a row
// SQLite refuses, a NULL text or a step that gives neither a row nor the end
// is a failure, reported to the problem log with SQLite's message. Values are
// always bound, never written into SQL text.
//
// Report codes: "SQL Code 1" an open; "SQL Code 2" an INSERT that does not
// prepare; "SQL Code 3" any other statement that does not prepare, run or
// finalize, and a close; "SQL Code 5" a count without its row; "SQL Code 6"
// a NULL text; "SQL Code 7" columns other than a saved game's; "SQL Code 8"
// a table without rows; "SQL Code 9" rows a load refuses (a number out of
// its range, a row naming a row that does not exist, ...), with the table
// and the check in its description.

#include "saves/SaveTables.h"

#include <sqlite3.h>

#include <functional>
#include <type_traits>
#include <string>
#include <vector>

class SaveFile {
public:
  explicit SaveFile(std::string path = "kdSave.sqlite") : path(std::move(path)) {}
  SaveFile(const SaveFile&) = delete;
  SaveFile& operator=(const SaveFile&) = delete;
  // Closes a connection left open; an open transaction is rolled back.
  ~SaveFile();

  // Opens the file for reading and writing; never creates it. False (with a
  // report) when it does not open.
  bool open();
  // False (with a report) when SQLite refuses to close.
  bool close();
  // Runs one statement without values ("BEGIN IMMEDIATE", "COMMIT", ...).
  bool exec(const std::string& sql);
  bool inTransaction() const { return connection && !sqlite3_get_autocommit(connection); }
  // "Delete From T".
  bool deleteAllRows(const char* table);
  // Whether the file passes SQLite's quick check (a damaged file does not).
  bool isIntact();
  // "Select Count(*) From T" into count; false (with a report) when it fails.
  bool countRows(const char* table, int& count);
  // The number of rows holding a number outside its column's range
  // (SaveTables.h), or no number at all (NULL), counted by SQLite on the
  // values as stored, before any is narrowed to its field; false (with a
  // report) when the count fails.
  template <class Row>
  bool countOutOfRange(const SaveTable<Row>& table, int& count);
  // Whether the table has exactly the descriptor's columns, by name and in
  // order: the layout both the writer's INSERT lists and the reader rely
  // on. False with a report when it differs ("SQL Code 7", naming the
  // table) or the table cannot be read (the failed statement's report).
  template <class Row>
  bool hasLayout(const SaveTable<Row>& table);

  // Inserts every row; afterRow(n) runs after the n-th row (from 1). False at
  // the first step that fails; the rows before it stay in the open transaction.
  template <class Row>
  bool writeRows(const SaveTable<Row>& table, const std::vector<Row>& rows,
    const std::function<void(int)>& afterRow);
  // Appends every row of the table to rows. False when the table cannot be
  // read, has other columns than the descriptor, holds no row, or any step or
  // text fails; the rows read before a failure are not to be used.
  template <class Row>
  bool readRows(const SaveTable<Row>& table, std::vector<Row>& rows);

  // Writes one problem report: code, description and the place of the
  // statement that reports, its __FILE__ and __LINE__.
  void report(const std::string& code, const std::string& description, const char* file, int line);
  std::string errorMessage() const;

private:
  template <class Row>
  bool bindRow(sqlite3_stmt* statement, const SaveTable<Row>& table, const Row& row, int rowNumber);
  template <class Row>
  bool readRow(sqlite3_stmt* statement, const SaveTable<Row>& table, Row& row);
  // The helpers below report at the place their caller gives (file, line).
  // Steps a prepared count and finalizes it; false (with a report) when it
  // gives no row or fails.
  bool takeCount(sqlite3_stmt* statement, int& count, const char* file, int line);
  // Prepares sql; false with a report of code when it does not prepare.
  bool prepare(const std::string& sql, sqlite3_stmt*& statement, const char* file, int line,
    const char* code = "SQL Code 3");
  // Whether the statement's result columns are the descriptor's, by name
  // and in order; false with a "SQL Code 7" report naming the table.
  template <class Row>
  bool hasColumns(sqlite3_stmt* statement, const SaveTable<Row>& table, const char* file, int line);
  // Finalizes; a statement whose failure was reported already is finalized
  // without a second report. True when `done` and the finalize succeeded.
  bool finish(sqlite3_stmt* statement, bool done, const char* file, int line);

private:
  std::string path;
  sqlite3* connection = nullptr;
};

// The first `from` of text replaced by `to` (the planet-name exchange).
std::string swapFirst(std::string text, char from, char to);



template <class Row>
bool SaveFile::bindRow(sqlite3_stmt* statement, const SaveTable<Row>& table, const Row& row, int rowNumber)
{
  int parameter = 0;
  for(const SaveColumn<Row>& column : table.columns) {
    ++parameter;
    int result = std::visit([&](const auto& field) -> int {
      using Field = std::decay_t<decltype(field)>;
      if constexpr(std::is_same_v<Field, int Row::*>)
        return sqlite3_bind_int(statement, parameter, row.*field);
      else if constexpr(std::is_same_v<Field, float Row::*>)
        return sqlite3_bind_double(statement, parameter, static_cast<double>(row.*field));
      else if constexpr(std::is_same_v<Field, std::int64_t Row::*>)
        return sqlite3_bind_int64(statement, parameter, row.*field);
      else if constexpr(std::is_same_v<Field, std::string Row::*>)
        return sqlite3_bind_text(statement, parameter, (row.*field).c_str(),
          static_cast<int>((row.*field).size()), SQLITE_TRANSIENT);
      else if constexpr(std::is_same_v<Field, QuotedText<Row>>) {
        const std::string stored = swapFirst(row.*(field.field), '\'', '"');
        return sqlite3_bind_text(statement, parameter, stored.c_str(), static_cast<int>(stored.size()),
          SQLITE_TRANSIENT);
      }
      else if constexpr(std::is_same_v<Field, RowNumber>)
        return sqlite3_bind_int(statement, parameter, rowNumber);
      else
        return sqlite3_bind_int(statement, parameter, 1);
    }, column.field);
    if(result != SQLITE_OK) {
      report("SQL Code 3", errorMessage(), __FILE__, __LINE__);
      return false;
    }
  }
  return true;
}



template <class Row>
bool SaveFile::writeRows(const SaveTable<Row>& table, const std::vector<Row>& rows,
  const std::function<void(int)>& afterRow)
{
  sqlite3_stmt* statement = nullptr;
  if(!prepare(insertSql(table), statement, __FILE__, __LINE__, "SQL Code 2"))
    return false;
  bool written = true;
  for(std::size_t i = 0; i < rows.size() && written; ++i) {
    written = bindRow(statement, table, rows[i], static_cast<int>(i));
    if(written && sqlite3_step(statement) != SQLITE_DONE) {
      report("SQL Code 3", errorMessage(), __FILE__, __LINE__);
      written = false;
    }
    if(written && sqlite3_reset(statement) != SQLITE_OK) {
      report("SQL Code 3", errorMessage(), __FILE__, __LINE__);
      written = false;
    }
    if(written)
      afterRow(static_cast<int>(i) + 1);
  }
  return finish(statement, written, __FILE__, __LINE__);
}



template <class Row>
bool SaveFile::readRow(sqlite3_stmt* statement, const SaveTable<Row>& table, Row& row)
{
  int position = 0;
  for(const SaveColumn<Row>& column : table.columns) {
    bool read = std::visit([&](const auto& field) -> bool {
      using Field = std::decay_t<decltype(field)>;
      if constexpr(std::is_same_v<Field, int Row::*>)
        row.*field = sqlite3_column_int(statement, position);
      else if constexpr(std::is_same_v<Field, float Row::*>)
        row.*field = static_cast<float>(sqlite3_column_double(statement, position));
      else if constexpr(std::is_same_v<Field, std::int64_t Row::*>)
        row.*field = sqlite3_column_int64(statement, position);
      else if constexpr(std::is_same_v<Field, std::string Row::*> || std::is_same_v<Field, QuotedText<Row>>) {
        const unsigned char* text = sqlite3_column_text(statement, position);
        if(!text)
          return false;
        std::string value(reinterpret_cast<const char*>(text),
          static_cast<std::size_t>(sqlite3_column_bytes(statement, position)));
        if constexpr(std::is_same_v<Field, QuotedText<Row>>)
          row.*(field.field) = swapFirst(value, '"', '\'');
        else
          row.*field = value;
      }
      return true;
    }, column.field);
    if(!read) {
      report("SQL Code 6", "Data returned equals NULL", __FILE__, __LINE__);
      return false;
    }
    ++position;
  }
  return true;
}



template <class Row>
bool SaveFile::readRows(const SaveTable<Row>& table, std::vector<Row>& rows)
{
  sqlite3_stmt* statement = nullptr;
  if(!prepare(std::string("Select * From ") + table.name, statement, __FILE__, __LINE__))
    return false;
  bool read = hasColumns(statement, table, __FILE__, __LINE__);
  std::size_t first = rows.size();
  while(read) {
    int step = sqlite3_step(statement);
    if(step == SQLITE_DONE)
      break;
    if(step != SQLITE_ROW) {
      report("SQL Code 3", errorMessage(), __FILE__, __LINE__);
      read = false;
    }
    else
      read = readRow(statement, table, rows.emplace_back());
  }
  if(read && rows.size() == first) {
    report("SQL Code 8", "No row queried", __FILE__, __LINE__);
    read = false;
  }
  return finish(statement, read, __FILE__, __LINE__);
}



template <class Row>
bool SaveFile::countOutOfRange(const SaveTable<Row>& table, int& count)
{
  // A number column without a range counts every row: none is taken unchecked.
  std::string sql = std::string("Select Count(*) From ") + table.name + " Where 0";
  std::vector<const ColumnRange*> ranges;
  for(const SaveColumn<Row>& column : table.columns) {
    if(std::holds_alternative<int Row::*>(column.field) || std::holds_alternative<float Row::*>(column.field)
      || std::holds_alternative<std::int64_t Row::*>(column.field)) {
      const ColumnRange* range = columnRange(column.name);
      sql += range ? std::string(" Or ") + column.name + " Is Null Or " + column.name + " Not Between ? And ?"
        : std::string(" Or 1");
      if(range)
        ranges.push_back(range);
    }
  }
  sqlite3_stmt* statement = nullptr;
  if(!prepare(sql, statement, __FILE__, __LINE__))
    return false;
  int parameter = 0;
  for(const ColumnRange* range : ranges) {
    if(sqlite3_bind_double(statement, ++parameter, range->lowest) != SQLITE_OK
      || sqlite3_bind_double(statement, ++parameter, range->highest) != SQLITE_OK) {
      report("SQL Code 3", errorMessage(), __FILE__, __LINE__);
      return finish(statement, false, __FILE__, __LINE__);
    }
  }
  return takeCount(statement, count, __FILE__, __LINE__);
}



template <class Row>
bool SaveFile::hasColumns(sqlite3_stmt* statement, const SaveTable<Row>& table, const char* file, int line)
{
  bool same = sqlite3_column_count(statement) == static_cast<int>(table.columns.size());
  for(std::size_t i = 0; same && i < table.columns.size(); ++i) {
    const char* name = sqlite3_column_name(statement, static_cast<int>(i));
    same = name && std::string(name) == table.columns[i].name;
  }
  if(!same)
    report("SQL Code 7", std::string("Columns of ") + table.name + " differ from a saved game's", file, line);
  return same;
}



template <class Row>
bool SaveFile::hasLayout(const SaveTable<Row>& table)
{
  sqlite3_stmt* statement = nullptr;
  if(!prepare(std::string("Select * From ") + table.name, statement, __FILE__, __LINE__))
    return false;
  return finish(statement, hasColumns(statement, table, __FILE__, __LINE__), __FILE__, __LINE__);
}
