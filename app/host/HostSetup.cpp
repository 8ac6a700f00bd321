// The launch steps both hosts share: seed, clock, resource root, language and save folder.
#include "host/HostSetup.h"

#include <sys/stat.h>
#include <unistd.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <random>
#include <utility>
#include <vector>

#include "engine/i18n/Translate.h"

namespace host {
namespace {

bool isDirectory(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// mkdir -p, private to the user: the folder holds the player's records.
bool makeDirectories(const std::string& path, std::string& error) {
    for (size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string prefix = path.substr(0, slash);
        // EEXIST from a file at the name is no folder made: saving there would fail for ever.
        if (!prefix.empty() && !isDirectory(prefix) && ::mkdir(prefix.c_str(), 0700) != 0 &&
            (errno != EEXIST || !isDirectory(prefix))) {
            error = "cannot create " + prefix + ": " + std::strerror(errno);
            return false;
        }
        if (slash == std::string::npos) return true;
    }
}

std::string executableDir() {
    char buffer[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (length <= 0) return ".";
    std::string path(buffer, static_cast<size_t>(length));
    return path.substr(0, path.rfind('/'));
}

// The build tree's root or the install prefix, and whether it is the build tree.
std::pair<std::string, bool> installRoot() {
    const std::string bin = executableDir();
    const size_t slash = bin.rfind('/');
    const std::string parent = bin.substr(0, slash);
    // Only build/<preset>/app/ is the build tree: an installed <prefix>/games/ beside a stray
    // <prefix>/res must still read the installed resources.
    const bool inBuildTree = bin.compare(slash + 1, std::string::npos, "app") == 0;
    return {parent, inBuildTree && isDirectory(parent + "/res")};
}

}  // namespace

void returnBigBlocksToTheSystem() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

void seedRandom(const CommandLine& options) {
    if (options.seed) {
        srand48(*options.seed);
        return;
    }
    std::random_device device;
    srand48((static_cast<long>(device()) << 16) ^ static_cast<long>(device()));
}

std::string findResourceRoot() {
    const auto [root, inBuildTree] = installRoot();
    return inBuildTree ? root : root + "/share/games/klondike";
}

void chooseLanguage() {
    const auto [root, inBuildTree] = installRoot();
    std::vector<std::string> folders{inBuildTree ? root + "/res/locale" : root + "/share/locale"};
    // Catalogs of one's own (a translator's work in progress, the tests' marked words) first.
    if (const char* own = std::getenv("KLONDIKE_LOCALE_DIR"); own && *own) {
        folders.insert(folders.begin(), own);
    }
    engine::i18n::setCatalogFolders(std::move(folders), KLONDIKE_TEXT_DOMAIN);
    engine::i18n::setHostLanguages(
        engine::i18n::languagesFromEnvironment(std::getenv("LANGUAGE"), std::getenv("LC_ALL"),
                                               std::getenv("LC_MESSAGES"), std::getenv("LANG")));
    engine::i18n::useLanguage(engine::i18n::hostLanguages());
}

std::string prepareDataDir(const CommandLine& options, std::string& error) {
    std::string dir = options.dataDir;
    if (dir.empty()) {
        const char* xdg = std::getenv("XDG_DATA_HOME");
        const char* home = std::getenv("HOME");
        if (xdg && xdg[0] == '/') {
            dir = std::string(xdg) + "/klondike";
        } else if (home && home[0] == '/') {
            dir = std::string(home) + "/.local/share/klondike";
        } else {
            error = "no save folder: set HOME or pass --data-dir";
            return "";
        }
    }
    if (!makeDirectories(dir, error)) return "";
    return dir;
}

}  // namespace host
