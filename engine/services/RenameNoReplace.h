// RenameNoReplace: renames a file without ever replacing one that is there already.
//
// What the atomic writes of a new file (Files::WriteAtomicNew) and the moving aside of a
// damaged one rest on. Each platform has its own form of it: the desktop's kernel call, the
// browser's check and rename in its one-writer folder.
#pragma once

#include <filesystem>

namespace henna {

/// Renames `from` to `to` unless something is at `to`; false with errno set (EEXIST when `to`
/// is taken) on failure, leaving both as they were.
bool RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace henna
