// What a gathering hands back beside the data lines it writes: the messages
// for the user, what each listed file gave, and the ranges of the values.
#ifndef FARN6_GRAPH_GATHER_GATHER_RESULT_H_
#define FARN6_GRAPH_GATHER_GATHER_RESULT_H_

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/text/message.h"
#include "graph/gather/listed_file.h"

namespace farn6 {

// Smallest and largest of the values met, none at first.
class ValueRange {
 public:
  void Add(double value);
  bool empty() const { return !any_; }
  double min() const { return min_; }
  double max() const { return max_; }
  // "%g", or `none` when no value was met.
  std::string MinText(std::string_view none) const;
  std::string MaxText(std::string_view none) const;

  friend bool operator==(const ValueRange&, const ValueRange&) = default;

 private:
  bool any_ = false;
  double min_ = 0, max_ = 0;
};

// One row in use of the file list, in list order.
struct GatheredFile {
  std::filesystem::path path;
  bool read = false;  // the file was read
  // It could not be read (missing, a folder, too large ...): a document
  // regathered without it has lost data.
  bool unreadable = false;
  int samples = 0;  // sample lines written
  ValueRange y, x;  // scatter: this file's plotted values
};

struct GatherResult {
  // The data lines were replaced (also when no sample passed).
  bool gathered = false;
  Messages messages;
  std::vector<GatheredFile> files;

  int samples() const;
};

}  // namespace farn6

#endif  // FARN6_GRAPH_GATHER_GATHER_RESULT_H_
