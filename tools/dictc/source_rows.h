#pragma once
// The rows of a dictionary source table (data/dictionary/*.tsv) as the compiler reads them: comment
// lines (#) and empty lines skipped, the header line left out, each row split at its tabs. For the
// tools and tests that read a table beside the compiler; the compiler itself also checks each line.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace orunel {

// nullopt when the file cannot be read.
std::optional<std::vector<std::vector<std::string>>> ReadSourceRows(const std::filesystem::path& file);

}  // namespace orunel
