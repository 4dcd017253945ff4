#include "fuzz/fuzz_support.h"

#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

#include "common/text/string_table.h"
#include "resources/sht_strings.h"

namespace farn6::fuzz {

namespace {

std::filesystem::path& Scratch() {
  static std::filesystem::path dir;
  return dir;
}

void RemoveScratch() {
  std::error_code ec;
  if (!Scratch().empty()) std::filesystem::remove_all(Scratch(), ec);
}

// A crash ends the process without its exit handlers: the scratch folders
// of processes that are gone are removed by the next one.
void RemoveStaleScratch(const std::filesystem::path& parent) {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(parent, ec)) {
    const std::string name = entry.path().filename().string();
    const long pid = std::strtol(name.c_str(), nullptr, 10);
    if (pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) {
      std::filesystem::remove_all(entry.path(), ec);
    }
  }
}

}  // namespace

void Initialize() {
  RegisterStringTable(ShtStringTable());
  const std::filesystem::path parent =
      std::filesystem::temp_directory_path() / "farn6-fuzz";
  std::error_code ec;
  std::filesystem::create_directories(parent, ec);
  RemoveStaleScratch(parent);
  Scratch() = parent / std::to_string(::getpid());
  std::filesystem::remove_all(Scratch(), ec);
  if (!std::filesystem::create_directory(Scratch(), ec)) {
    std::fprintf(stderr, "cannot make %s\n", Scratch().c_str());
    std::abort();
  }
  ::setenv("VELGRIN_ROOT", Scratch().c_str(), 1);
  std::atexit(RemoveScratch);
}

const std::filesystem::path& ScratchDir() { return Scratch(); }

std::filesystem::path WriteScratchFile(std::string_view name,
                                       std::string_view bytes) {
  const std::filesystem::path path = Scratch() / name;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  Check(static_cast<bool>(out), "scratch file not written");
  return path;
}

std::string ReadScratchFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string_view AsText(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

std::vector<std::string_view> SplitParts(std::string_view input,
                                         size_t min_parts) {
  std::vector<std::string_view> parts;
  for (;;) {
    const size_t at = input.find(kPartSeparator);
    parts.push_back(input.substr(0, at));
    if (at == std::string_view::npos) break;
    input.remove_prefix(at + kPartSeparator.size());
  }
  while (parts.size() < min_parts) parts.emplace_back();
  return parts;
}

void Check(bool ok, std::string_view what) {
  if (ok) return;
  std::fprintf(stderr, "fuzz check failed: %.*s\n",
               static_cast<int>(what.size()), what.data());
  std::abort();
}

}  // namespace farn6::fuzz

// libFuzzer calls this once before the first input; every harness links it
// with the helpers it uses.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  farn6::fuzz::Initialize();
  return 0;
}
