// Resource lookup through search paths, whole-file reads, and the writable directory.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

class FileUtils {
  public:
    static FileUtils& getInstance();

    // The folder that relative search paths start from; "" (the root itself) is always the
    // first search path. The host sets it: the build tree or the install prefix's data folder.
    void setResourceRoot(const std::string& dir);
    const std::string& getResourceRoot() const { return resourceRoot_; }
    // Appends a search path, relative to the resource root (for example "res").
    void addSearchPath(const std::string& path);
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }

    // Full path of the first search path that holds `name`; "" when none does, or when the
    // name is absolute or climbs with "..", which could reach outside the search roots.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const { return !fullPathForFilename(name).empty(); }
    // Whole content of a resource, or nothing when it cannot be found or read.
    std::optional<std::string> getContents(const std::string& name) const;

    // Directory for the save file, always ending in '/'; created by the host.
    void setWritablePath(const std::string& dir);
    const std::string& getWritablePath() const { return writablePath_; }

    static bool isSafeRelativeName(const std::string& name);

  private:
    std::string resourceRoot_ = ".";
    std::vector<std::string> searchPaths_{""};
    std::string writablePath_ = "./";
};

}  // namespace engine
