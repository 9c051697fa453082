#include "core/DataDir.h"

#include <filesystem>
#include <system_error>

#include "platform/Platform.h"

namespace fs = std::filesystem;

namespace {

constexpr int kDirsSearched = 6;  // the program's directory and five parents

// A directory holding at least one ".dat" entry. Anything that cannot be
// listed, or is not a directory, does not match.
bool holdsStageFile(const fs::path& dir) {
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return false;
    fs::directory_iterator it(dir, ec);
    for (const fs::directory_iterator end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".dat") return true;
    return false;
}

}  // namespace

std::string findDataDirFrom(const std::string& programDir) {
    fs::path dir(programDir);
    if (!dir.has_filename() && dir.has_parent_path()) dir = dir.parent_path();  // "/a/b/" -> "/a/b"
    if (dir.empty()) return "data";
    for (int i = 0; i < kDirsSearched; ++i) {
        const fs::path candidate = dir / "data";
        if (holdsStageFile(candidate)) return candidate.string();
        fs::path parent = dir.parent_path();
        if (parent.empty() || parent == dir) break;
        dir = std::move(parent);
    }
    return "data";
}

std::string findDataDir() {
    std::error_code ec;
    if (fs::is_directory("data", ec)) return "data";
    return findDataDirFrom(platformProgramDirectory());
}
