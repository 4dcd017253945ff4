// What every fuzzing harness shares: start-up (string table, a private
// drives folder), splitting one input into several files, a scratch folder
// for the readers that only take paths, and the check that stops the run.
#ifndef FARN6_FUZZ_FUZZ_SUPPORT_H_
#define FARN6_FUZZ_FUZZ_SUPPORT_H_

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace farn6::fuzz {

// Separates the files packed into one input (a sheet, then Sys.ndx, ...).
inline constexpr std::string_view kPartSeparator = "\n--part--\n";

// Registers sht's string table and points VELGRIN_ROOT at a fresh scratch
// folder of this process (removed at exit), so nothing a harness writes
// can reach a real installation. Every harness calls it once at start
// through LLVMFuzzerInitialize, defined with it.
void Initialize();

// The process's scratch folder (also $VELGRIN_ROOT).
const std::filesystem::path& ScratchDir();

// Writes `bytes` to `name` inside the scratch folder and returns its path.
std::filesystem::path WriteScratchFile(std::string_view name,
                                       std::string_view bytes);

// The whole content of a file (empty when it cannot be read).
std::string ReadScratchFile(const std::filesystem::path& path);

std::string_view AsText(const uint8_t* data, size_t size);

// The input cut at every separator; at least `min_parts` entries (missing
// ones empty).
std::vector<std::string_view> SplitParts(std::string_view input,
                                         size_t min_parts);

// Stops the run with `what` on stderr when `ok` is false, so libFuzzer
// saves the input as a crash.
void Check(bool ok, std::string_view what);

}  // namespace farn6::fuzz

#endif  // FARN6_FUZZ_FUZZ_SUPPORT_H_
