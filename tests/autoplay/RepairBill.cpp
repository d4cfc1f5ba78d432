/*
 * Pulls the four costs out of a printed repair bill by searching backwards from the confirm
 * question.
 */
#include "autoplay/RepairBill.h"

#include <cstdlib>

std::optional<std::array<long long, 4>> readRepairCosts(const std::string& printed)
{
  static const char* const labels[] = {"Xarn Cost: ", "Ruby Cost: ", "Diamond Cost: ", "Draconic Cost: "};
  const std::size_t question = printed.find("Continue with Repair?");
  if(question == std::string::npos)
    return std::nullopt;
  std::array<long long, 4> costs{};
  for(std::size_t k = 0; k < costs.size(); ++k) {
    // Searching backwards from the question skips anything printed after it and meets the last
    // block first.
    const std::size_t at = printed.rfind(labels[k], question);
    if(at == std::string::npos)
      return std::nullopt;
    costs[k] = std::atoll(printed.c_str() + at + std::char_traits<char>::length(labels[k]));
  }
  return costs;
}
