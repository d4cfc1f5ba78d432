#pragma once

// A stream buffer that swallows everything, for benchmarks that time code
// which prints as it goes.

#include <streambuf>

class NullBuffer : public std::streambuf {
protected:
  int overflow(int c) override { return c; }
  std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};
