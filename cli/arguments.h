// Reading a command's arguments. Every refusal is an ArgumentError: one line
// naming the option and what it accepts, which main prints before ending
// with exit code 2.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace qinghe::cli {

class ArgumentError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class Arguments {
  public:
    explicit Arguments(std::vector<std::string> args) : args_(std::move(args)) {}

    // Takes "--name value" out. Nothing when absent; refused when the option
    // has no value after it or is given twice.
    std::optional<std::string> Take(std::string_view name);
    // Takes a flag without a value; true when it was there.
    bool TakeFlag(std::string_view name);
    // Takes the remaining arguments as exactly `count` positional values;
    // refused when an unknown option or a different count is left.
    std::vector<std::string> TakePositionals(size_t count, std::string_view usage);
    // Refused when anything is left.
    void ExpectNothingLeft() const;

  private:
    std::vector<std::string> args_;
};

// The value read as a whole number in [min, max]: decimal digits only, so
// "-1", "3abc", "" and "99999999999" (beyond the range) are refused.
std::int64_t WholeNumber(std::string_view option, const std::string& value, std::int64_t min,
                         std::int64_t max);

// The value when it is one of `choices`, refused otherwise.
std::string Choice(std::string_view option, const std::string& value,
                   std::initializer_list<std::string_view> choices);

// A value as a refusal shows it: quoted, control characters escaped, cut
// when very long.
std::string Shown(std::string_view value);

}  // namespace qinghe::cli
