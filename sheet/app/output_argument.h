// The rule every writing option of sht's command line follows for its
// output: a word that starts with "-" is an option misplaced, not a file
// (a file of that name is given as ./-x), and an existing file is replaced
// only with --force.
#ifndef FARN6_SHEET_APP_OUTPUT_ARGUMENT_H_
#define FARN6_SHEET_APP_OUTPUT_ARGUMENT_H_

#include <string>
#include <vector>

namespace farn6 {

inline constexpr char kForceOption[] = "--force";

// Takes every "--force" out of `args`; true when there was one.
bool TakeForceOption(std::vector<std::string>& args);

// Why `out` may not be written (a message for stderr), or empty when it may.
std::string OutputRefusal(const std::string& out, bool force);

}  // namespace farn6

#endif  // FARN6_SHEET_APP_OUTPUT_ARGUMENT_H_
