// ContentError: what is wrong with a content file, naming the file, the field and the problem. The
// start-up stops with this one message and a non-zero exit; nothing half-loaded is used.
#pragma once

#include <stdexcept>
#include <string>

namespace Harvest {

class ContentError : public std::runtime_error {
public:
    ContentError(const std::string& file, const std::string& field, const std::string& problem)
        : std::runtime_error(file + ": " + (field.empty() ? "" : field + ": ") + problem), file(file),
          field(field), problem(problem) {}

    std::string file;
    std::string field;
    std::string problem;
};

} // namespace Harvest
