/*
 * Turns the arguments into launch options in one pass, then fills in the folders that were not
 * named. The generated flag table decides whether an argument is a switch or takes a value, and
 * readSwitch or readValue stores it. Folders are resolved after the pass, so the order of flags
 * does not matter to them. Failures go through refuse(), which records the message and gives back
 * the false that parse() returns. The environment arrives as a plain struct, filled separately
 * from the process.
 */
#include "app/CommandLine.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "gillcrest_config/BuildConfig.h"
#include "gillcrest_generated/CommandLineFlags.h"

namespace {

constexpr long kMinWidth = 320;   // the window's minimum size
constexpr long kMinHeight = 180;
// A side up to this is accepted and shrunk to the largest window; a longer one makes --size fail.
constexpr long kMaxSide = 16384;
// The largest window the game opens: a bigger one takes seconds a frame and gigabytes.
constexpr long kLargestWidth = 3840;
constexpr long kLargestHeight = 2160;
constexpr long kMaxFrames = 1000000000;

// An empty value name in the table marks a switch. An unknown flag also gives false, which sends
// it to readSwitch to be refused there.
bool takesValue(const std::string& flag) {
    for (const gillcrest_generated::CommandLineFlag& known : gillcrest_generated::kCommandLineFlags)
        if (flag == known.name) return *known.value != '\0';
    return false;
}

// stat follows symbolic links, so a link to a folder counts as one.
bool isFolder(const std::string& path) {
    struct stat info {};
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// A plain decimal number within 0..max, nothing before or after it.
bool parseWhole(const std::string& text, long max, long& out) {
    // Ten digits are enough for kMaxFrames and keep std::stol from overflowing a 64-bit long.
    // Leading zeros count towards the ten.
    if (text.empty() || text.size() > 10) return false;
    if (!std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); })) return false;
    out = std::stol(text);
    return out <= max;
}

std::string variable(const char* name) {
    // getenv gives null for an unset variable, which std::string must not be built from; unset and
    // empty look the same from here on.
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

bool CommandLine::parse(const std::vector<std::string>& arguments, const LaunchEnvironment& environment) {
    // Starting from fresh options lets the same object parse again with nothing left over.
    m_options = LaunchOptions();
    m_error.clear();
    m_warning.clear();
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string flag = arguments[i];
        std::size_t equals = flag.find('=');
        // "--size=1366x768" splits into "--size" and "1366x768". A single-dash argument is never
        // split, so "-h=1" is refused as an unknown option.
        bool inlineValue = flag.compare(0, 2, "--") == 0 && equals != std::string::npos;
        std::string value = inlineValue ? flag.substr(equals + 1) : "";
        if (inlineValue) flag.resize(equals);
        if (!takesValue(flag)) {
            // Tried before the inline value is refused, so "--foo=1" is reported as unknown rather
            // than as taking no value.
            if (!readSwitch(flag)) return false;
            if (inlineValue) return refuse(flag + " takes no value");
            continue;
        }
        if (!inlineValue) {
            // "--data-dir --headless" is a forgotten value, not a folder called "--headless".
            if (i + 1 >= arguments.size() || arguments[i + 1].compare(0, 2, "--") == 0)
                return refuse(flag + " needs a value");
            // Steps over the value so the loop does not read it as a flag. A value that begins
            // with "--" has to be written inline, as in "--data-dir=--odd".
            value = arguments[++i];
        }
        if (!readValue(flag, value)) return false;
    }
    // Help and version are answered before any folder is looked for, so they work without
    // Resources or a home folder. A bad flag anywhere on the line has been refused by now.
    if (m_options.showHelp || m_options.showVersion) return true;
    if (m_options.run.headless && !m_options.run.screenshotPath.empty())
        return refuse("--screenshot draws a picture, so it cannot be combined with --headless");
    return resolveResources(environment) && resolveDataFolders(environment);
}

bool CommandLine::readSwitch(const std::string& flag) {
    if (flag == "--headless") m_options.run.headless = true;
    else if (flag == "--fullscreen") m_options.run.fullscreen = true;
    else if (flag == "--showcase") m_options.showcase = true;
    else if (flag == "--help" || flag == "-h") m_options.showHelp = true;
    else if (flag == "--version") m_options.showVersion = true;
    else return refuse("unknown option \"" + flag + "\"");
    return true;
}

bool CommandLine::readValue(const std::string& flag, const std::string& value) {
    // These two come before the empty check because their own messages cover an empty value.
    if (flag == "--frames") return readFrames(value);
    if (flag == "--size") return readSize(value);
    // Catches the inline form with nothing after the sign, such as "--data-dir=".
    if (value.empty()) return refuse(flag + " needs a value");
    if (flag == "--screenshot") m_options.run.screenshotPath = value;
    else if (flag == "--data-dir") m_options.dataFolder = value;
    else if (flag == "--cloud-dir") m_options.cloudFolder = value;
    else m_options.resourcesFolder = value;
    return true;
}

bool CommandLine::readFrames(const std::string& value) {
    long frames = 0;
    // parseWhole lets 0 through, so the lower bound is tested here.
    if (!parseWhole(value, kMaxFrames, frames) || frames < 1)
        return refuse("--frames needs a whole number of frames from 1, not \"" + value + "\"");
    m_options.run.frames = frames;
    return true;
}

bool CommandLine::readSize(const std::string& value) {
    std::size_t cross = value.find_first_of("xX");
    long width = 0, height = 0;
    // The split is at the first x, so in "800x600x2" the height part "600x2" fails as a number.
    // The tests run left to right, and the minimums are compared once both sides have parsed.
    bool ok = cross != std::string::npos && parseWhole(value.substr(0, cross), kMaxSide, width) &&
              parseWhole(value.substr(cross + 1), kMaxSide, height) && width >= kMinWidth && height >= kMinHeight;
    if (!ok)
        return refuse("--size needs WIDTHxHEIGHT in pixels, from 320x180 to 16384x16384 (e.g. 1366x768), not \"" +
                      value + "\"");
    // Too large is a warning, not an error: 7680x4320 gets scale 0.5 and opens as 3840x2160.
    if (width > kLargestWidth || height > kLargestHeight) {
        // Shrunk as a whole, so the window keeps the shape asked for.
        double scale = std::min(double(kLargestWidth) / double(width), double(kLargestHeight) / double(height));
        // The minimum wins over the shape: 16384x180 scales to 3840x42, and the height is raised
        // back to 180.
        long fitWidth = std::max(kMinWidth, long(double(width) * scale));
        long fitHeight = std::max(kMinHeight, long(double(height) * scale));
        m_warning = "--size " + value + " is larger than the largest window (" + std::to_string(kLargestWidth) + "x" +
                    std::to_string(kLargestHeight) + "); using " + std::to_string(fitWidth) + "x" +
                    std::to_string(fitHeight);
        width = fitWidth;
        height = fitHeight;
    }
    m_options.run.windowWidth = int(width);
    m_options.run.windowHeight = int(height);
    m_options.run.windowSizeGiven = true;
    return true;
}

// A folder named on purpose must exist; only the defaults are searched.
bool CommandLine::resolveResources(const LaunchEnvironment& environment) {
    std::string& folder = m_options.resourcesFolder;
    // refuse() returns false, so the whole expression is false with the error set when the folder
    // is missing.
    if (!folder.empty())
        return isFolder(folder) || refuse("the Resources folder \"" + folder + "\" (--resources) does not exist");
    // A variable that names a missing folder is an error too; the search below is not tried in its
    // place.
    if (!environment.resourcesVariable.empty()) {
        folder = environment.resourcesVariable;
        return isFolder(folder) || refuse("the Resources folder \"" + folder + "\" (GILLCREST_RESOURCES) does not exist");
    }
    // Beside the program in the build tree, where an installed game keeps them, then here.
    std::vector<std::string> candidates;
    // An empty program folder is skipped, since joining it would test "/Resources" at the root of
    // the file system.
    if (!environment.executableFolder.empty()) {
        candidates.push_back(environment.executableFolder + "/Resources");
        candidates.push_back(environment.executableFolder + "/" + gillcrest_config::kResourcesFromProgram);
    }
    if (!environment.workingFolder.empty()) candidates.push_back(environment.workingFolder + "/Resources");
    for (const std::string& candidate : candidates) {
        if (isFolder(candidate)) {
            folder = candidate;
            return true;
        }
    }
    return refuse("no Resources folder next to the program (" + environment.executableFolder + "), in " +
                  gillcrest_config::kResourcesFromProgram + " from it, or in the working folder (" +
                  environment.workingFolder + "); name one with --resources DIR");
}

// Picks names without testing that the folders exist, unlike Resources. With HOME=/home/player and
// no XDG folder, saves go to /home/player/.local/share/gillcrest.
bool CommandLine::resolveDataFolders(const LaunchEnvironment& environment) {
    std::string& data = m_options.dataFolder;
    if (data.empty()) {
        // XDG asks to ignore a relative XDG_DATA_HOME.
        if (!environment.xdgDataHome.empty() && environment.xdgDataHome.front() == '/')
            data = environment.xdgDataHome + "/gillcrest";
        else if (!environment.home.empty())
            data = environment.home + "/.local/share/gillcrest";
        else
            return refuse("there is no home folder to keep saves in; name one with --data-dir DIR");
    }
    // Follows the data folder wherever it came from, so --data-dir alone moves the cloud folder as
    // well.
    if (m_options.cloudFolder.empty()) m_options.cloudFolder = data + "/cloud";
    return true;
}

bool CommandLine::refuse(const std::string& why) {
    m_error = why;
    return false;
}

std::string CommandLine::usage() {
    return std::string("Usage: gillcrest [options]\n") + gillcrest_generated::kCommandLineHelp +
           "Mouse or arrow keys steer, Escape is back.\n";
}

LaunchEnvironment CommandLine::environmentOfThisProcess() {
    LaunchEnvironment environment;
    environment.resourcesVariable = variable("GILLCREST_RESOURCES");
    environment.xdgDataHome = variable("XDG_DATA_HOME");
    environment.home = variable("HOME");
    if (environment.home.empty()) {
        // Used when HOME is unset or empty; with no entry or no folder in it, home stays empty.
        if (const passwd* user = ::getpwuid(::getuid())) environment.home = user->pw_dir ? user->pw_dir : "";
    }
    char path[4096];
    // readlink does not end the text with a zero, so its length is needed to build the string. On
    // failure the program's folder stays empty.
    ssize_t length = ::readlink("/proc/self/exe", path, sizeof(path) - 1);
    if (length > 0) {
        std::string executable(path, std::size_t(length));
        environment.executableFolder = executable.substr(0, executable.find_last_of('/'));
    }
    // The buffer can be reused because the program's path has already been copied out.
    if (::getcwd(path, sizeof(path))) environment.workingFolder = path;
    return environment;
}
