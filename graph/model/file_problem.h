// Why a file the graph program was asked to read could not be read, as the
// user is told it, for a document and for a listed data sheet alike: not
// there (4014), a folder, not a regular file (a device, a pipe, a link that
// loops), larger than any file the program reads (with the limit), or
// refused by the system.
#ifndef FARN6_GRAPH_MODEL_FILE_PROBLEM_H_
#define FARN6_GRAPH_MODEL_FILE_PROBLEM_H_

#include <filesystem>

#include "common/text/message.h"

namespace farn6 {

Message UnreadableFileMessage(const std::filesystem::path& path);

}  // namespace farn6

#endif  // FARN6_GRAPH_MODEL_FILE_PROBLEM_H_
