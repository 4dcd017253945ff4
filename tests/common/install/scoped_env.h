// Tests that move the drives folder or the current directory restore both,
// so that the cases of one test binary cannot leak into each other.
#ifndef FARN6_TESTS_COMMON_INSTALL_SCOPED_ENV_H_
#define FARN6_TESTS_COMMON_INSTALL_SCOPED_ENV_H_

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace farn6::testing {

// Sets (or with nullopt unsets) one environment variable for a scope.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      ::setenv(name, value->c_str(), 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

class ScopedCurrentPath {
 public:
  explicit ScopedCurrentPath(const std::filesystem::path& path)
      : old_(std::filesystem::current_path()) {
    std::filesystem::current_path(path);
  }
  ~ScopedCurrentPath() {
    std::error_code ec;
    std::filesystem::current_path(old_, ec);
  }
  ScopedCurrentPath(const ScopedCurrentPath&) = delete;
  ScopedCurrentPath& operator=(const ScopedCurrentPath&) = delete;

 private:
  std::filesystem::path old_;
};

}  // namespace farn6::testing

#endif  // FARN6_TESTS_COMMON_INSTALL_SCOPED_ENV_H_
